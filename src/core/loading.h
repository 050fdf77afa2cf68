#pragma once

#include "runtime/scene/Component.h"

// The start-up loading sequence of the main scene. For now only a component that the frame-rate
// governor can find, switch off and whose hierarchy it can remove.
// FIXME: the sequence itself (open the panel, settle the carousel, show the default board).
class loading : public rt::ComponentOf<loading> { };

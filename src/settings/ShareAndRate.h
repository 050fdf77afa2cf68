#pragma once

#include "runtime/scene/Component.h"

// Score sharing and the rating and social links. For now only a component that the frame-rate
// governor switches off while the app is idle.
// FIXME: the sharing operations.
class ShareAndRate : public rt::ComponentOf<ShareAndRate> { };

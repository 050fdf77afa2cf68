#pragma once

#include "runtime/scene/Component.h"

// Switches off the animator on its own object when the scene calls DisableMe, so the values the
// animator's clip last wrote stay and nothing overwrites them any more.
class disabler : public rt::ComponentOf<disabler> {
public:
    void DisableMe();
};

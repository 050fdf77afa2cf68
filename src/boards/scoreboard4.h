#pragma once

#include "runtime/scene/Component.h"

// On board 4's view: each time the view is shown, the labels show the stored scores and the name
// fields the stored names, and the settings panel's layout without a timer is hidden, since this
// board has one.
class scoreboard4 : public rt::ComponentOf<scoreboard4> {
protected:
    void on_enable() override;
};

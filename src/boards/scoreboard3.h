#pragma once

#include "runtime/scene/Component.h"

// On board 3's view: each time the view is shown, the labels show the stored scores and the name
// fields the stored names.
class scoreboard3 : public rt::ComponentOf<scoreboard3> {
protected:
    void on_enable() override;
};

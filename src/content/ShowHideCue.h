#pragma once

#include "runtime/scene/Component.h"

#include <functional>

namespace content {

// Calls the scene's bindings when its object appears (becomes active in the hierarchy) and when it
// goes. Board 5's third tiles carry one, bound to SB5OnOff3Score, so the tile's "0" is played by
// the time the tile shows, on an animator that is already running. It should come after the
// object's animator, which restarts at its default state as it is enabled.
class ShowHideCue : public rt::ComponentOf<ShowHideCue> {
public:
    std::function<void()> on_shown;
    std::function<void()> on_hidden;

protected:
    void on_enable() override
    {
        if (on_shown)
            on_shown();
    }
    void on_disable() override
    {
        if (on_hidden)
            on_hidden();
    }
};

}

#pragma once

#include "runtime/scene/Component.h"

#include <functional>

namespace content {

// Runs on_active and on_inactive each time its object becomes active or inactive in the hierarchy
// (appears or goes) while the scene is live, not while it is torn down, so content can follow an
// object's activity without a check every frame. A hook that plays its object's animator should be
// added after that animator, which restarts at its default state as it is enabled: board 5's third
// tiles carry one, bound to SB5OnOff3Score, so the tile's "0" is played by the time the tile shows.
class ActivityHook : public rt::ComponentOf<ActivityHook> {
public:
    std::function<void()> on_active;
    std::function<void()> on_inactive;

protected:
    void on_enable() override;
    void on_disable() override;
};

}

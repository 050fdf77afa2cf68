#pragma once

#include "runtime/scene/Component.h"

#include <functional>

namespace content {

// Runs on_active and on_inactive each time its object becomes active or inactive in the hierarchy while the scene
// is live (not while it is torn down), so content can follow an object's activity without a check
// every frame.
class ActivityHook : public rt::ComponentOf<ActivityHook> {
public:
    std::function<void()> on_active;
    std::function<void()> on_inactive;

protected:
    void on_enable() override;
    void on_disable() override;
};

}

#pragma once

#include "runtime/scene/Component.h"
#include "runtime/ui/PointerReceiver.h"

#include <functional>

namespace rt {

// Pointer callbacks for an area (touch areas): down when pressed over it, up when the press that
// began over it ends, click when it also ends over it.
class PointerHandler
    : public ComponentOf<PointerHandler>
    , public PointerReceiver {
public:
    std::function<void()> on_down;
    std::function<void()> on_up;
    std::function<void()> on_click;

    void pointer_down() override;
    void pointer_up() override;
    void pointer_click() override;
};

}

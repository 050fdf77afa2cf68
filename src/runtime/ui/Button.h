#pragma once

#include "runtime/scene/Component.h"
#include "runtime/ui/PointerReceiver.h"

#include <functional>

namespace rt {

// Runs on_click when the pointer is pressed and released over it while it is interactable.
class Button
    : public ComponentOf<Button>
    , public PointerReceiver {
public:
    std::function<void()> on_click;

    bool interactable() const { return m_interactable; }
    void set_interactable(bool on) { m_interactable = on; }
    void click();

    void pointer_click() override { click(); }

private:
    bool m_interactable { true };
};

}

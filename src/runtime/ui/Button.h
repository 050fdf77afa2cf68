#pragma once

#include "runtime/scene/Component.h"
#include "runtime/ui/PointerReceiver.h"
#include "runtime/ui/PressLook.h"

#include <functional>

namespace rt {

// Runs on_click when the pointer is pressed and released over it while it is interactable. Its
// visual state follows the event system (highlighted under a hovering pointer, pressed while held
// over it) and shows as a shade over its face (PressLook).
class Button
    : public ComponentOf<Button>
    , public PointerReceiver {
public:
    std::function<void()> on_click;

    bool interactable() const { return m_interactable; }
    void set_interactable(bool on);
    void click();
    ControlState state() const { return m_look.state(m_interactable); }

    void pointer_down() override;
    void pointer_up() override;
    void pointer_click() override { click(); }
    void pointer_enter() override;
    void pointer_exit() override;

protected:
    void on_disable() override;

private:
    void show();

    bool m_interactable { true };
    PressLook m_look;
};

}

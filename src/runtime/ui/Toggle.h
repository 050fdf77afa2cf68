#pragma once

#include "runtime/scene/Component.h"
#include "runtime/scene/Ref.h"
#include "runtime/ui/PointerReceiver.h"
#include "runtime/ui/PressLook.h"

#include <functional>

namespace rt {

class SceneObject;

enum class Notify { No, Yes };
// Whether a click may switch off the one toggle of a group that is on, leaving none on.
enum class SwitchOff { Refused, Allowed };

// An on/off switch. A click flips it (a toggle in a group that does not allow switching off stays
// on); the graphic object is shown while it is on. Its visual state follows the event system as a
// button's does (PressLook).
class Toggle
    : public ComponentOf<Toggle>
    , public PointerReceiver {
public:
    std::function<void(bool)> on_value_changed;
    Ref<SceneObject> graphic { "graphic" };

    bool is_on() const { return m_on; }
    void set_is_on(bool on, Notify = Notify::Yes);
    bool interactable() const { return m_interactable; }
    void set_interactable(bool on);
    ControlState state() const { return m_look.state(m_interactable); }
    // Toggles sharing a group id (not 0) are exclusive: switching one on switches the others off.
    int group() const { return m_group; }
    void set_group(int group, SwitchOff switch_off = SwitchOff::Refused)
    {
        m_group = group;
        m_switch_off = switch_off;
    }
    void click();

    void pointer_down() override;
    void pointer_up() override;
    void pointer_click() override { click(); }
    void pointer_enter() override;
    void pointer_exit() override;

protected:
    void on_enable() override;
    void on_disable() override;

private:
    void show_graphic();
    void show_state();

    bool m_on { false };
    bool m_interactable { true };
    int m_group { 0 };
    SwitchOff m_switch_off { SwitchOff::Allowed };
    PressLook m_look;
};

}

#pragma once

#include "runtime/scene/Component.h"
#include "runtime/scene/Ref.h"
#include "runtime/ui/PointerReceiver.h"

#include <functional>

namespace rt {

class SceneObject;

enum class Notify { No, Yes };
// Whether a click may switch off the one toggle of a group that is on, leaving none on.
enum class SwitchOff { Refused, Allowed };

// An on/off switch. A click flips it (a toggle in a group that does not allow switching off stays
// on); the graphic object is shown while it is on.
class Toggle
    : public ComponentOf<Toggle>
    , public PointerReceiver {
public:
    std::function<void(bool)> on_value_changed;
    Ref<SceneObject> graphic { "graphic" };

    bool is_on() const { return m_on; }
    void set_is_on(bool on, Notify = Notify::Yes);
    bool interactable() const { return m_interactable; }
    void set_interactable(bool on) { m_interactable = on; }
    // Toggles sharing a group id (not 0) are exclusive: switching one on switches the others off.
    int group() const { return m_group; }
    void set_group(int group, SwitchOff switch_off = SwitchOff::Refused)
    {
        m_group = group;
        m_switch_off = switch_off;
    }
    void click();

    void pointer_click() override { click(); }

protected:
    void on_enable() override;

private:
    void show_graphic();

    bool m_on { false };
    bool m_interactable { true };
    int m_group { 0 };
    SwitchOff m_switch_off { SwitchOff::Allowed };
};

}

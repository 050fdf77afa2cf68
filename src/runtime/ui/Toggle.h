#pragma once

#include "runtime/scene/Component.h"
#include "runtime/scene/Ref.h"

#include <functional>

namespace rt {

class SceneObject;

enum class Notify { No, Yes };

// An on/off switch. A click flips it (a toggle in a group that does not allow switching off stays
// on); the graphic object is shown while it is on.
class Toggle : public ComponentOf<Toggle> {
public:
    std::function<void(bool)> on_value_changed;
    Ref<SceneObject> graphic { "graphic" };

    bool is_on() const { return m_on; }
    void set_is_on(bool on, Notify = Notify::Yes);
    bool interactable() const { return m_interactable; }
    void set_interactable(bool on) { m_interactable = on; }
    // Toggles sharing a group id are exclusive: switching one on switches the others off.
    int group() const { return m_group; }
    void set_group(int group, bool allow_switch_off = false)
    {
        m_group = group;
        m_allow_switch_off = allow_switch_off;
    }
    void click();

protected:
    void on_enable() override;

private:
    void show_graphic();

    bool m_on { false };
    bool m_interactable { true };
    int m_group { 0 };
    bool m_allow_switch_off { true };
};

}

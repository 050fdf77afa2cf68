/*
 * Keeps an on/off value, its graphic and its group consistent, and passes pointer events to the
 * press shade. Clicks go through click(), which applies the interactable and group rules, and then
 * set_is_on(), which applies the value without those checks.
 */
#include "runtime/ui/Toggle.h"

#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"

namespace rt {

void Toggle::on_enable() { show_graphic(); }

// Forgets hover and press, so neither is still showing when the toggle is enabled again.
void Toggle::on_disable()
{
    m_look.clear();
    show_state();
}

void Toggle::set_interactable(bool on)
{
    m_interactable = on;
    show_state();
}

void Toggle::show_state() { m_look.show(object(), state()); }

void Toggle::pointer_down()
{
    m_look.set_held(true);
    show_state();
}

void Toggle::pointer_up()
{
    m_look.set_held(false);
    show_state();
}

void Toggle::pointer_enter()
{
    m_look.set_hovered(true);
    show_state();
}

void Toggle::pointer_exit()
{
    m_look.set_hovered(false);
    show_state();
}

void Toggle::show_graphic()
{
    if (auto* g = graphic.try_get())
        g->set_active(m_on);
}

void Toggle::set_is_on(bool on, Notify notify)
{
    if (on == m_on)
        return;
    // Stored before the group and the callbacks run, so a nested call with the same value returns
    // at once.
    m_on = on;
    show_graphic();
    if (on && m_group != 0) {
        // Exclusive within the group: every other toggle of the group in this scene goes off.
        scene().visit_active([&](SceneObject& o) {
            for (auto& c : o.components()) {
                auto* t = dynamic_cast<Toggle*>(c.get());
                // Switching off skips the group step, so this recursion goes one level deep.
                if (t && t != this && t->m_group == m_group && t->m_on)
                    t->set_is_on(false, notify);
            }
            return true;
        });
    }
    if (notify == Notify::Yes && on_value_changed) {
        // Read from m_on, as callbacks of the toggles switched off above may have changed it.
        bool value = m_on;
        Scene::guarded(*this, "on_value_changed", [&] { on_value_changed(value); });
    }
}

void Toggle::click()
{
    if (!m_interactable)
        return;
    if (m_on && m_group != 0 && m_switch_off == SwitchOff::Refused)
        return;
    set_is_on(!m_on);
}

}

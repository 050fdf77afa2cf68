#include "runtime/ui/Button.h"

#include "runtime/scene/Scene.h"

namespace rt {

void Button::click()
{
    if (!m_interactable || !on_click)
        return;
    Scene::guarded(*this, "on_click", on_click);
}

void Button::set_interactable(bool on)
{
    m_interactable = on;
    show();
}

void Button::show() { m_look.show(object(), state()); }

void Button::pointer_down()
{
    m_look.set_held(true);
    show();
}

void Button::pointer_up()
{
    m_look.set_held(false);
    show();
}

void Button::pointer_enter()
{
    m_look.set_hovered(true);
    show();
}

void Button::pointer_exit()
{
    m_look.set_hovered(false);
    show();
}

// A button that goes away mid-press or under the pointer comes back at rest.
void Button::on_disable()
{
    m_look.clear();
    show();
}

}

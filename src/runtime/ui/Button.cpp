/*
 * Runs on_click through Scene::guarded, provided the button is interactable and a handler is set.
 */
#include "runtime/ui/Button.h"

#include "runtime/scene/Scene.h"

namespace rt {

void Button::click()
{
    if (!m_interactable || !on_click)
        return;
    Scene::guarded(*this, "on_click", on_click);
}

}

/*
 * Runs the matching callback through Scene::guarded when a pointer event arrives, and does nothing
 * if that callback is empty.
 */
#include "runtime/ui/PointerHandler.h"

#include "runtime/scene/Scene.h"

namespace rt {

void PointerHandler::pointer_down()
{
    if (on_down)
        Scene::guarded(*this, "on_down", on_down);
}

void PointerHandler::pointer_up()
{
    if (on_up)
        Scene::guarded(*this, "on_up", on_up);
}

void PointerHandler::pointer_click()
{
    if (on_click)
        Scene::guarded(*this, "on_click", on_click);
}

}

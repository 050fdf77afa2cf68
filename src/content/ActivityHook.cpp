/*
 * Passes activity changes to two optional callbacks; an unset one is skipped.
 */
#include "content/ActivityHook.h"

#include "runtime/scene/Scene.h"

namespace content {

void ActivityHook::on_enable()
{
    if (scene().live() && on_active)
        on_active();
}

void ActivityHook::on_disable()
{
    if (scene().live() && on_inactive)
        on_inactive();
}

}

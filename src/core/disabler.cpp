/*
 * Stops the Animator beside it on request; an object without one raises rt::MissingReference
 * instead.
 */
#include "core/disabler.h"

#include "runtime/anim/Animator.h"
#include "runtime/scene/SceneObject.h"

void disabler::DisableMe()
{
    auto* animator = object().get_component<rt::Animator>();
    if (!animator)
        throw rt::MissingReference("Animator on " + object().name());
    animator->set_enabled(false);
}

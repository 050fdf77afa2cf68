/*
 * Recomputes an object's world x every frame from its own y and z.
 */
#include "core/positionStoper.h"

#include "runtime/scene/SceneObject.h"

namespace {

// Not std::clamp, which requires lo <= hi.
float clamp_low_first(float v, float lo, float hi)
{
    // Returns at once, so with crossed bounds the low one wins: lo 3 and hi 2 turn 1 into 3.
    if (v < lo)
        return lo;
    if (v > hi)
        return hi;
    return v;
}

}

void positionStoper::update()
{
    auto& transform = object().transform();
    rt::Vec3 p = transform.position();
    transform.set_position({ clamp_low_first(1.0f, p.y, p.z), p.y, p.z });
}

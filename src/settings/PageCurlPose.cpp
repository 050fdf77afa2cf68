/*
 * Turns the front's position relative to the corner into a page fold: the corner is pinned, the
 * angle is measured, then front, mask and shadow are posed from it in that order, as the shadow is
 * placed from the mask.
 */
#include "settings/PageCurlPose.h"

#include <cmath>

namespace {

constexpr float kPi = 3.1415927f;

rt::Quat about_z(float degrees) { return rt::Quat::from_euler_degrees({ 0, 0, degrees }); }

void pin(rt::Transform& corner, rt::Vec3 position)
{
    corner.set_position(position);
    corner.set_rotation(rt::Quat::identity());
}

}

void PageCurlPose::curl_step(rt::SceneObject& corner)
{
    auto& o = corner.transform();
    rt::Vec3 found = o.position();
    _Pos = { found.x, found.y, _Pos.z };
    pin(o, _Pos);

    auto& front = _Front->transform();
    rt::Vec3 local = front.local_position();
    if (!std::isfinite(local.x) || !std::isfinite(local.y))
        return;
    theta = std::atan2(local.y, local.x) * 180.0f / kPi;
    if (!(theta > 0 && theta < 90))
        return;

    // With the front at local (10, 10), theta is 45 and deg is -90; the mask then turns by -45 and
    // the shadow by -45 + 85 = 40.
    deg = (90 - theta) * -2;
    front.set_rotation(about_z(deg));

    auto& mask = _Mask->transform();
    mask.set_position((o.position() + front.position()) * 0.5f);
    mask.set_rotation(about_z(deg * 0.5f));

    auto& shadow = _GradOutter->transform();
    rt::Vec3 fold = mask.position();
    shadow.set_position({ fold.x, fold.y - kShadowDrop, fold.z });
    shadow.set_rotation(about_z(deg * 0.5f + kShadowTurn));

    pin(o, _Pos);
}

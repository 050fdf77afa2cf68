/*
 * Moves the handle of a curled page corner, runs whole runtime frames and checks the world poses
 * the curl component leaves on the front, the mask and the shadow. The expected numbers all come
 * from theta, the angle of the handle's local position from the corner's x axis: the front turns
 * to 2 * theta - 180, the mask to theta - 90 and the shadow to theta - 5. Angles outside the open
 * quarter from 0 to 90, and coordinates that are not finite, must leave those rotations alone. A
 * test places the handle before it runs the frame, because the step happens inside the frame.
 */
#include "runtime/anim/Animator.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/testing/TestRuntime.h"
#include "settings/CurlEf2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kPi = 3.14159265f;

// The difference of two angles in degrees, folded into -180..180.
float angle_between(float a, float b)
{
    // fmod keeps the sign of its first argument, so d lies between -360 and 360 and one correction
    // is enough. With 270 and -90 the difference is 360, which folds to 0: both name the same
    // rotation. A NaN fails both comparisons below and comes out as NaN, which EXPECT_NEAR then
    // rejects.
    float d = std::fmod(a - b, 360.0f);
    if (d > 180)
        d -= 360;
    if (d < -180)
        d += 360;
    return d;
}

float z_angle(rt::SceneObject const& o) { return o.transform().euler_angles().z; }

// A macro rather than a function, so that a failure is reported at the line of the test that used
// it.
#define EXPECT_ANGLE(actual, expected) EXPECT_NEAR(angle_between((actual), (expected)), 0.0f, 1e-3f) << "angle " << (actual)
void expect_vec(rt::Vec3 actual, rt::Vec3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// A page corner at world (300, 200) inside a moved parent, the front and the handle its children,
// the mask and the shadow elsewhere in the tree. The curl step is seen through the handle, which
// the front follows (place()).
struct Page {
    rt::TestRuntime t;
    rt::SceneObject* corner { nullptr };
    rt::SceneObject* front { nullptr };
    rt::SceneObject* handle { nullptr };
    rt::SceneObject* mask { nullptr };
    rt::SceneObject* shadow { nullptr };
    CurlEf2* curl { nullptr };

    Page()
    {
        auto& root = t.scene().add_root("Canvas");
        auto& holder = root.add_child("Holder");
        // The two offsets add up to the corner's world place: 100 + 200 and 50 + 150 give (300,
        // 200).
        holder.transform().set_local_position({ 100, 50, 0 });
        corner = &holder.add_child("Corner");
        corner->transform().set_local_position({ 200, 150, 0 });
        front = &corner->add_child("Front");
        handle = &corner->add_child("Handle");
        mask = &root.add_child("Mask");
        shadow = &root.add_child("Shadow");
        curl = &corner->add_component<CurlEf2>();
        curl->_Front = *front;
        curl->_Mask = *mask;
        curl->_GradOutter = *shadow;
        curl->_mypoint = *handle;
    }

    // Where the next frame's step finds the front, relative to the corner.
    void place(rt::Vec3 local) { handle->transform().set_local_position(local); }

    // World values, so that objects under different parents can be compared directly.
    struct Poses {
        rt::Vec3 front, mask, shadow;
        float front_angle, mask_angle, shadow_angle;
    };
    Poses poses() const
    {
        return { front->transform().position(), mask->transform().position(), shadow->transform().position(), z_angle(*front),
            z_angle(*mask), z_angle(*shadow) };
    }
};


}

TEST(CurlEf2, WorkedAnglesPoseFrontMaskAndShadow)
{
    struct Case {
        float theta;
        float front, mask, shadow;
    };
    // Theta 60 gives 2 * 60 - 180 = -60 for the front, 60 - 90 = -30 for the mask and 60 - 5 = 55
    // for the shadow. The rows for 89 and 1 stay just inside the two ends of the accepted range.
    Case const cases[] = {
        { 45, -90, -45, 40 },
        { 60, -60, -30, 55 },
        { 89, -2, -1, 84 },
        { 1, -178, -89, -4 },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.theta);
        Page p;
        float r = 160;
        // For theta 60 this is about (80, 138.56), which puts the front at (380, 338.56), the
        // fold's midpoint at (340, 269.28) and the shadow 25 lower, at (340, 244.28).
        rt::Vec3 local { r * std::cos(c.theta * kPi / 180), r * std::sin(c.theta * kPi / 180), 0 };
        p.place(local);
        p.t.frame();

        EXPECT_NEAR(p.curl->theta, c.theta, 1e-3f);
        EXPECT_NEAR(p.curl->deg, c.front, 1e-3f);
        rt::Vec3 corner { 300, 200, 0 };
        rt::Vec3 midpoint = (corner + (corner + local)) * 0.5f;
        auto poses = p.poses();
        expect_vec(poses.front, corner + local);
        expect_vec(poses.mask, midpoint);
        expect_vec(poses.shadow, midpoint - rt::Vec3 { 0, 25, 0 });
        EXPECT_ANGLE(poses.front_angle, c.front);
        EXPECT_ANGLE(poses.mask_angle, c.mask);
        EXPECT_ANGLE(poses.shadow_angle, c.shadow);
    }
}

TEST(CurlEf2, FrontOutsideTheQuarterOrNotANumberLeavesThePoses)
{
    struct Case {
        char const* name;
        float x, y;
    };
    // Both ends, 0 and 90, count as outside. The row with both coordinates infinite has an angle
    // of 45, so a check of the angle alone would let it through; the coordinates themselves have
    // to be tested.
    Case const cases[] = {
        { "straight above (90)", 0, 50 },
        { "on the x axis (0)", 50, 0 },
        { "below", 30, -20 },
        { "to the left, above (above 90)", -30, 20 },
        { "to the left, below", -30, -20 },
        { "on the corner", 0, 0 },
        { "NaN x", kNaN, 20 },
        { "NaN y", 20, kNaN },
        { "NaN both", kNaN, kNaN },
        { "infinite x", kInf, 20 },
        { "infinite y", 20, kInf },
        { "infinite both (atan2 gives 45)", kInf, kInf },
        { "minus infinity", -kInf, kInf },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        Page p;
        // A pose from a good frame first.
        p.place({ 40, 70, 0 });
        // Theta is about 60.3 here, so the poses to be kept differ from those the objects start
        // with, and a reset would show.
        p.t.frame();
        auto before = p.poses();
        float theta_before = p.curl->theta;
        float deg_before = p.curl->deg;

        p.place({ c.x, c.y, 0 });
        // Turned by hand to show that the corner is set back to zero rotation even in frames whose
        // handle position is refused.
        p.corner->transform().set_local_euler_angles({ 0, 0, 30 });
        p.t.frame();
        p.t.frame();

        auto after = p.poses();
        // The front goes to the handle; its rotation, the mask and the shadow stay as before.
        EXPECT_ANGLE(after.front_angle, before.front_angle);
        expect_vec(after.mask, before.mask);
        expect_vec(after.shadow, before.shadow);
        EXPECT_ANGLE(after.mask_angle, before.mask_angle);
        EXPECT_ANGLE(after.shadow_angle, before.shadow_angle);
        // Theta may follow a finite handle position out of the quarter, while deg may not change.
        // For a position that is not finite, theta keeps its earlier value too.
        EXPECT_FALSE(std::isnan(p.curl->theta));
        EXPECT_EQ(p.curl->deg, deg_before);
        if (!std::isfinite(c.x) || !std::isfinite(c.y)) {
            EXPECT_EQ(p.curl->theta, theta_before);
        }
        // O still pinned: no rotation.
        EXPECT_ANGLE(z_angle(*p.corner), 0);
        for (float v : { after.mask.x, after.mask.y, after.shadow.x, after.shadow.y })
            EXPECT_TRUE(std::isfinite(v));
    }
}

TEST(CurlEf2, CornerMovedByOthersKeepsItsPlaceButTakesBackItsDepthAndRotation)
{
    Page p;
    // Only the depth of _Pos reaches the corner: its x and y of 0 do not pull the corner away from
    // (300, 200).
    p.curl->_Pos = { 0, 0, -3 };
    p.t.frame();
    expect_vec(p.corner->transform().position(), (rt::Vec3 { 300, 200, -3 }));

    p.corner->transform().set_position({ 420, 90, 12 });
    p.corner->transform().set_rotation(rt::Quat::from_euler_degrees({ 10, 20, 30 }));
    p.t.frame();
    expect_vec(p.corner->transform().position(), (rt::Vec3 { 420, 90, -3 }));
    // The step writes the corner's x and y back into _Pos, so _Pos follows a corner that something
    // else moved.
    expect_vec(p.curl->_Pos, (rt::Vec3 { 420, 90, -3 }));
    rt::Vec3 angles = p.corner->transform().euler_angles();
    EXPECT_ANGLE(angles.x, 0);
    EXPECT_ANGLE(angles.y, 0);
    EXPECT_ANGLE(angles.z, 0);
}

TEST(CurlEf2, StartsPinnedAtItsDefaultDepth)
{
    Page p;
    // No frame has run yet, so these are the values the component is created with.
    expect_vec(p.curl->_Pos, (rt::Vec3 { -2.4f, -4.7f, 0 }));
    EXPECT_EQ(p.curl->theta, 0);
    EXPECT_EQ(p.curl->deg, 0);
}

TEST(CurlEf2, FrontFollowsTheHandle)
{
    Page p;
    auto& handle = *p.handle;
    // A handle one unit out on each axis is already at 45 degrees: the angle decides the fold, not
    // the distance.
    handle.transform().set_local_position({ 1, 1, 0 });
    p.t.frame();
    expect_vec(p.front->transform().local_position(), (rt::Vec3 { 1, 1, 0 }));
    EXPECT_ANGLE(z_angle(*p.front), -90);

    // Dragged on: the front and the fold go with the handle in the same frame.
    handle.transform().set_local_position({ 80, 80 * std::tan(60 * kPi / 180), 0 });
    p.t.frame();
    EXPECT_ANGLE(z_angle(*p.front), -60);
    EXPECT_ANGLE(z_angle(*p.mask), -30);
    EXPECT_ANGLE(z_angle(*p.shadow), 55);
}

TEST(CurlEf2, SeesTheHandleWhereTheAnimatorLeftIt)
{
    Page p;
    auto& animator = p.corner->add_component<rt::Animator>();
    auto clip = std::make_shared<rt::AnimationClip>();
    clip->length = 1;
    rt::Track track { .path = "Handle", .property = rt::TrackProperty::Position, .ease = rt::Ease::Linear, .keys = {} };
    // Both keys hold the same place, so the result does not depend on how much time the frame
    // adds.
    track.keys.push_back({ .time = 0, .vec = { 50, 50, 0 } });
    track.keys.push_back({ .time = 1, .vec = { 50, 50, 0 } });
    clip->tracks.push_back(track);
    animator.add_state("Peel", clip);
    animator.play("Peel");
    p.t.frame();
    // The handle starts on the corner, where the step turns nothing. An angle of -90 therefore
    // needs the animator's (50, 50) to be in place before the curl step of the same frame.
    EXPECT_ANGLE(z_angle(*p.front), -90);
}

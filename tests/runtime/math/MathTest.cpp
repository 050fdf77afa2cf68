/*
 * Pins down the conventions of the math types and the transforms built on them: the order of Euler
 * turns in degrees, the reading back of angles, the order of affine products and their inverses,
 * and world setters under a turned and scaled parent. Results are compared within a tolerance
 * because they pass through float trigonometry, and angles by their distance on the circle.
 */
#include "runtime/math/Math.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <cmath>

using rt::Affine;
using rt::Quat;
using rt::Vec3;

namespace {

// Degrees apart on the circle, so 359.9999 and 0 compare equal.
float angle_apart(float a, float b)
{
    // For 350 against 10 the difference is 340 and the shorter way round is 20.
    float d = std::fmod(std::abs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
}

// The tolerance is absolute and applies to each component separately, not to the distance.
void expect_near(Vec3 actual, Vec3 expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}

TEST(Quat, EulerRoundTripsForXAndZRotations)
{
    // y is 0 throughout. At x 90 and 270 the y and z turns share an axis, so many splits describe
    // the same rotation, and the result has to be the one with y at 0.
    Vec3 const cases[] = {
        { 0, 0, 0 },
        { 30, 0, 0 },
        { 89.5f, 0, 0 },
        { 90, 0, 0 },
        { 270, 0, 0 },
        { 359, 0, 0 },
        { 0, 0, 45 },
        { 0, 0, 180 },
        { 0, 0, 270 },
        { 40, 0, 120 },
        { 300, 0, 350 },
    };
    for (Vec3 degrees : cases) {
        SCOPED_TRACE(testing::Message() << degrees.x << "," << degrees.z);
        Vec3 back = Quat::from_euler_degrees(degrees).euler_degrees();
        EXPECT_LT(angle_apart(back.x, degrees.x), 1e-3f);
        EXPECT_LT(angle_apart(back.y, 0), 1e-3f);
        EXPECT_LT(angle_apart(back.z, degrees.z), 1e-3f);
        // x must come back in the range from 0 up to but not including 360, so 270 may not return
        // as -90.
        EXPECT_GE(back.x, 0);
        EXPECT_LT(back.x, 360);
    }
}

// The vectors are chosen so that the order shows. In the first check, turning about x before z
// would end on y instead of z; in the second, y before x would end on z instead of x.
TEST(Quat, EulerAnglesApplyZThenXThenY)
{
    // z turns x onto y, then x turns y onto z.
    expect_near(Quat::from_euler_degrees({ 90, 0, 90 }).rotate({ 1, 0, 0 }), { 0, 0, 1 });
    // x turns y onto z, then y turns z onto x.
    expect_near(Quat::from_euler_degrees({ 90, 90, 0 }).rotate({ 0, 1, 0 }), { 1, 0, 0 });
}

TEST(Affine, InverseUndoesTranslationRotationAndScale)
{
    struct Case {
        Vec3 translation;
        Vec3 euler;
        Vec3 scale;
    };
    // The cases run from the identity through uneven scale under a rotation to a mirrored x axis.
    // No scale is 0, since such a transform has no inverse.
    Case const cases[] = {
        { { 0, 0, 0 }, { 0, 0, 0 }, { 1, 1, 1 } },
        { { 640, 360, 0 }, { 0, 0, 90 }, { 2, 2, 1 } },
        { { -5, 12, 3 }, { 30, 60, 10 }, { 0.5f, 3, 1 } },
        { { 100, 0, -20 }, { 90, 0, 0 }, { -1, 1, 1 } },
    };
    Vec3 const points[] = { { 0, 0, 0 }, { 1, 2, 3 }, { -200, 50, 7 } };
    for (auto const& c : cases) {
        SCOPED_TRACE(testing::Message() << c.translation.x << "," << c.euler.x << "," << c.scale.x);
        Affine a = Affine::trs(c.translation, Quat::from_euler_degrees(c.euler), c.scale);
        // A turn and an uneven scale keep b from commuting with a, so a product in the wrong order
        // would be noticed.
        Affine b = Affine::trs({ 3, -4, 5 }, Quat::from_euler_degrees({ 0, 0, 30 }), { 1, 2, 1 });
        for (Vec3 p : points) {
            expect_near(a.inverse().apply(a.apply(p)), p);
            expect_near(a.apply(a.inverse().apply(p)), p);
            // The right-hand factor acts first.
            expect_near((a * b).apply(p), a.apply(b.apply(p)));
        }
    }
}

TEST(Transform, WorldSettersRoundTripUnderATransformedParent)
{
    rt::TestRuntime t;
    auto& parent = t.scene().add_root("Parent");
    parent.transform().set_local_position({ 100, 50, 0 });
    parent.transform().set_local_euler_angles({ 0, 0, 90 });
    parent.transform().set_local_scale({ 2, 2, 1 });
    auto& child = parent.add_child("Child");

    child.transform().set_position({ 300, 200, 0 });
    expect_near(child.transform().position(), { 300, 200, 0 });
    // 200 right and 150 up of the parent, turned back a quarter turn and halved.
    expect_near(child.transform().local_position(), { 75, -100, 0 });

    Quat world = Quat::from_euler_degrees({ 30, 0, 0 });
    // The child must end at this world rotation although the parent is turned a quarter about z,
    // so the stored local rotation has to cancel that turn.
    child.transform().set_rotation(world);
    Quat back = child.transform().rotation();
    // A quaternion and its negative describe the same rotation, so the test is that the dot
    // product has magnitude 1, whatever its sign.
    float dot = back.w * world.w + back.x * world.x + back.y * world.y + back.z * world.z;
    EXPECT_NEAR(std::abs(dot), 1, 1e-5f);
}

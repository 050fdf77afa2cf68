/*
 * Turns and places vectors, with quaternions for rotation and a 3x3 matrix plus translation for
 * whole transforms. In products of either kind the right operand acts first. Affine::trs() relies
 * on Quat::rotate(), which in turn expects a unit quaternion, and the two Euler conversions must
 * keep the same axis order.
 */
#include "runtime/math/Math.h"

#include <algorithm>
#include <numbers>

namespace rt {

static constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
static constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

Quat operator*(Quat a, Quat b)
{
    return {
        a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z,
        a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
        a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
        a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
    };
}

// The axis must have length 1. Half the angle is used because rotate() multiplies by the
// quaternion on both sides: 180 degrees about z gives w = 0, z = 1.
Quat Quat::axis_angle(Vec3 axis, float degrees)
{
    float half = degrees * kDegToRad * 0.5f;
    float s = std::sin(half);
    return { std::cos(half), axis.x * s, axis.y * s, axis.z * s };
}

Quat Quat::from_euler_degrees(Vec3 d)
{
    // Applied to a vector: z first, then x, then y.
    return (axis_angle({ 0, 1, 0 }, d.y) * axis_angle({ 1, 0, 0 }, d.x) * axis_angle({ 0, 0, 1 }, d.z)).normalized();
}

Vec3 Quat::euler_degrees() const
{
    // Inverse of from_euler_degrees (R = Ry * Rx * Rz).
    float sin_x = 2.0f * (w * x - y * z);
    // Rounding can push the value just past 1, where asin gives NaN.
    sin_x = std::clamp(sin_x, -1.0f, 1.0f);
    float ex = std::asin(sin_x);
    float ey, ez;
    if (std::abs(sin_x) < 0.9999f) {
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
    } else {
        // With x near 90 or -90 degrees, y and z turn about the same line and cannot be told
        // apart, so y takes the whole turn: (90, 30, 10) comes back as (90, 20, 0).
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
        ez = 0;
    }
    auto wrap = [](float deg) { return deg < 0 ? deg + 360.0f : deg; };
    return { wrap(ex * kRadToDeg), wrap(ey * kRadToDeg), wrap(ez * kRadToDeg) };
}

Vec3 Quat::rotate(Vec3 v) const
{
    Quat p { 0, v.x, v.y, v.z };
    // The conjugate is the inverse only at unit length; otherwise the result is also scaled by the
    // squared length.
    Quat conj { w, -x, -y, -z };
    Quat r = (*this) * p * conj;
    return { r.x, r.y, r.z };
}

Quat Quat::normalized() const
{
    float n = std::sqrt(w * w + x * x + y * y + z * z);
    if (n == 0)
        return identity();
    return { w / n, x / n, y / n, z / n };
}

}

namespace rt {

Affine Affine::trs(Vec3 translation, Quat q, Vec3 s)
{
    // The matrix columns are the scaled axes after rotation, so a point is scaled, then rotated,
    // then moved.
    Affine a;
    Vec3 cx = q.rotate({ s.x, 0, 0 });
    Vec3 cy = q.rotate({ 0, s.y, 0 });
    Vec3 cz = q.rotate({ 0, 0, s.z });
    a.m[0][0] = cx.x; a.m[1][0] = cx.y; a.m[2][0] = cx.z;
    a.m[0][1] = cy.x; a.m[1][1] = cy.y; a.m[2][1] = cy.z;
    a.m[0][2] = cz.x; a.m[1][2] = cz.y; a.m[2][2] = cz.z;
    a.t = translation;
    return a;
}

Vec3 Affine::apply_vector(Vec3 v) const
{
    return {
        m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
        m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
        m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z,
    };
}

Vec3 Affine::apply(Vec3 p) const { return apply_vector(p) + t; }

Affine operator*(Affine const& a, Affine const& b)
{
    Affine r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j];
    // b's translation is a point in a's space, so it takes a's matrix and translation.
    r.t = a.apply(b.t);
    return r;
}

Affine Affine::inverse() const
{
    float const(&a)[3][3] = m;
    float det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1])
        - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0])
        + a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    Affine r;
    if (std::abs(det) < 1e-12f) {
        // A zero scale collapses the space; map everything onto the origin of the frame.
        for (auto& row : r.m)
            for (auto& v : row)
                v = 0;
        r.t = {};
        return r;
    }
    // Each entry is a cofactor with row and column swapped, over the determinant.
    float inv = 1.0f / det;
    r.m[0][0] = (a[1][1] * a[2][2] - a[1][2] * a[2][1]) * inv;
    r.m[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) * inv;
    r.m[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) * inv;
    r.m[1][0] = (a[1][2] * a[2][0] - a[1][0] * a[2][2]) * inv;
    r.m[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) * inv;
    r.m[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) * inv;
    r.m[2][0] = (a[1][0] * a[2][1] - a[1][1] * a[2][0]) * inv;
    r.m[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) * inv;
    r.m[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) * inv;
    // Undoes the move in the inverse's own space: scale 2 with translation 6 inverts to scale 0.5
    // with translation -3, taking 10 back to 2.
    Vec3 it = r.apply_vector(t);
    r.t = { -it.x, -it.y, -it.z };
    return r;
}

}

#pragma once

#include <cmath>

namespace rt {

struct Vec2 {
    float x { 0 };
    float y { 0 };

    friend Vec2 operator+(Vec2 a, Vec2 b) { return { a.x + b.x, a.y + b.y }; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return { a.x - b.x, a.y - b.y }; }
    friend Vec2 operator*(Vec2 a, float s) { return { a.x * s, a.y * s }; }
    bool operator==(Vec2 const&) const = default;
};

struct Vec3 {
    float x { 0 };
    float y { 0 };
    float z { 0 };

    friend Vec3 operator+(Vec3 a, Vec3 b) { return { a.x + b.x, a.y + b.y, a.z + b.z }; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return { a.x - b.x, a.y - b.y, a.z - b.z }; }
    friend Vec3 operator*(Vec3 a, float s) { return { a.x * s, a.y * s, a.z * s }; }
    friend Vec3 scale(Vec3 a, Vec3 b) { return { a.x * b.x, a.y * b.y, a.z * b.z }; }
    bool operator==(Vec3 const&) const = default;
};

inline Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
inline float lerp(float a, float b, float t) { return a + (b - a) * t; }

// A unit quaternion. Euler helpers use degrees and apply z, then x, then y (the order in which
// a scene's authoring tool composes them), so a pure x or z rotation round-trips exactly.
struct Quat {
    float w { 1 };
    float x { 0 };
    float y { 0 };
    float z { 0 };

    static Quat identity() { return {}; }
    static Quat axis_angle(Vec3 axis, float degrees);
    static Quat from_euler_degrees(Vec3 degrees);
    Vec3 euler_degrees() const;
    Vec3 rotate(Vec3 v) const;
    Quat normalized() const;

    friend Quat operator*(Quat a, Quat b);
    bool operator==(Quat const&) const = default;
};

struct Color {
    float r { 1 };
    float g { 1 };
    float b { 1 };
    float a { 1 };

    static constexpr Color rgba8(unsigned r, unsigned g, unsigned b, unsigned a = 255)
    {
        return { r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f };
    }
    Color with_alpha(float alpha) const { return { r, g, b, alpha }; }
    bool operator==(Color const&) const = default;
};

inline Color lerp(Color a, Color b, float t)
{
    return { lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t) };
}

}

namespace rt {

// An affine map of 3D points: p' = m * p + t. Built from translation, rotation and scale.
struct Affine {
    float m[3][3] { { 1, 0, 0 }, { 0, 1, 0 }, { 0, 0, 1 } };
    Vec3 t {};

    static Affine trs(Vec3 translation, Quat rotation, Vec3 scale);
    Vec3 apply(Vec3 p) const;
    Vec3 apply_vector(Vec3 v) const;
    Affine inverse() const;
    friend Affine operator*(Affine const& a, Affine const& b);
};

}

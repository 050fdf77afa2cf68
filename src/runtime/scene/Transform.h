#pragma once

#include "runtime/math/Math.h"

namespace rt {

class SceneObject;

// Size and pivot of a UI rectangle. The object's position is where its pivot sits in the parent's
// space; (0.5, 0.5) centres the rectangle on it.
struct RectData {
    float width { 0 };
    float height { 0 };
    Vec2 pivot { 0.5f, 0.5f };
    bool operator==(RectData const&) const = default;
};

// Position, rotation and scale of a scene object relative to its parent. Canvas units: pixels of
// the 1280x720 reference canvas, origin at the bottom left, y up, z towards the viewer.
class Transform {
public:
    explicit Transform(SceneObject& owner)
        : m_owner(owner)
    {
    }

    Vec3 local_position() const { return m_position; }
    void set_local_position(Vec3);
    Quat local_rotation() const { return m_rotation; }
    void set_local_rotation(Quat);
    Vec3 local_euler_angles() const { return m_rotation.euler_degrees(); }
    void set_local_euler_angles(Vec3 degrees) { set_local_rotation(Quat::from_euler_degrees(degrees)); }
    Vec3 local_scale() const { return m_scale; }
    void set_local_scale(Vec3);

    Vec3 position() const;
    void set_position(Vec3 world);
    Quat rotation() const;
    void set_rotation(Quat world);
    Vec3 euler_angles() const { return rotation().euler_degrees(); }

    Affine local_matrix() const { return Affine::trs(m_position, m_rotation, m_scale); }
    Affine world_matrix() const;

private:
    void changed();

    SceneObject& m_owner;
    Vec3 m_position {};
    Quat m_rotation {};
    Vec3 m_scale { 1, 1, 1 };
};

}

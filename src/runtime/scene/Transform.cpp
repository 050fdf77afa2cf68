/*
 * Stores an object's placement relative to its parent and derives world values by recursing up the
 * parent chain. Nothing in world space is cached, so moving an ancestor needs no update here.
 * World setters convert to local values and end in the local setters, which mark the scene changed
 * only when a value differs.
 */
#include "runtime/scene/Transform.h"

#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"

namespace rt {

void Transform::changed() { m_owner.scene().mark_changed(); }

void Transform::set_local_position(Vec3 p)
{
    if (p == m_position)
        return;
    m_position = p;
    changed();
}

void Transform::set_local_rotation(Quat q)
{
    q = q.normalized();
    if (q == m_rotation)
        return;
    m_rotation = q;
    changed();
}

void Transform::set_local_scale(Vec3 s)
{
    if (s == m_scale)
        return;
    m_scale = s;
    changed();
}

Affine Transform::world_matrix() const
{
    Affine local = local_matrix();
    if (auto* parent = m_owner.parent())
        return parent->transform().world_matrix() * local;
    return local;
}

Vec3 Transform::position() const
{
    // The parent's matrix is enough, as an object's own rotation and scale do not move its origin.
    if (auto* parent = m_owner.parent())
        return parent->transform().world_matrix().apply(m_position);
    return m_position;
}

void Transform::set_position(Vec3 world)
{
    if (auto* parent = m_owner.parent())
        set_local_position(parent->transform().world_matrix().inverse().apply(world));
    else
        set_local_position(world);
}

Quat Transform::rotation() const
{
    if (auto* parent = m_owner.parent())
        return (parent->transform().rotation() * m_rotation).normalized();
    return m_rotation;
}

void Transform::set_rotation(Quat world)
{
    if (auto* parent = m_owner.parent()) {
        Quat p = parent->transform().rotation();
        // For a unit quaternion the conjugate is the inverse. World is parent times local, so the
        // inverse goes on the left: a parent at 30 degrees about z and a world target of 90 give a
        // local 60.
        Quat inverse { p.w, -p.x, -p.y, -p.z };
        set_local_rotation(inverse * world);
    } else {
        set_local_rotation(world);
    }
}

}

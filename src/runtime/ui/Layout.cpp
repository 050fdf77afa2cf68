/*
 * Runs the layout rules of a scene by walking from each root down, calling an object's own rules
 * before those of its children.
 */
#include "runtime/ui/Layout.h"

#include "runtime/Runtime.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"

namespace rt {

namespace {

void lay_out_tree(SceneObject const& object, Shape const& shape)
{
    for (auto const& component : object.components())
        if (auto* layout = dynamic_cast<Layout*>(component.get()))
            layout->apply(shape);
    for (auto const& child : object.children())
        lay_out_tree(*child, shape);
}

}

void Layout::set_rule(Rule rule)
{
    m_rule = std::move(rule);
    apply(runtime().canvas().shape());
}

void Layout::apply(Shape const& shape)
{
    // A Layout may be reached before set_rule() has given it a rule, and calling an empty
    // std::function throws.
    if (m_rule)
        m_rule(shape);
}

void Layout::lay_out(Scene const& scene, Shape const& shape)
{
    for (auto const& root : scene.roots())
        lay_out_tree(*root, shape);
}

}

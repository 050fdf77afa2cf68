/*
 * Maintains one node of the scene tree: its links to parent and children, its place in the draw
 * order and its activity. Whether a node is active in the hierarchy is cached, so set_active()
 * refreshes the cache down the subtree before it hands over to the scene, which runs the component
 * callbacks. New children and changes of child order, rect or activity bump the scene's revision.
 */
#include "runtime/scene/SceneObject.h"

#include "runtime/scene/Component.h"
#include "runtime/scene/Scene.h"

#include <algorithm>

namespace rt {

SceneObject::SceneObject(Scene& scene, SceneObject* parent, std::string name)
    : m_scene(scene)
    , m_parent(parent)
    , m_name(std::move(name))
{
    // The own flag starts true, so a new object's state depends on its parent alone; a root starts
    // active.
    m_active_in_hierarchy = parent ? parent->m_active_in_hierarchy : true;
}

SceneObject::~SceneObject()
{
    // Children first, then components, so that nothing outlives what it points at.
    m_children.clear();
    m_components.clear();
}

void SceneObject::set_name(std::string name)
{
    m_name = std::move(name);
}

SceneObject& SceneObject::root()
{
    SceneObject* o = this;
    while (o->m_parent)
        o = o->m_parent;
    return *o;
}

SceneObject& SceneObject::add_child(std::string name)
{
    m_children.push_back(std::make_unique<SceneObject>(m_scene, this, std::move(name)));
    m_scene.mark_changed();
    return *m_children.back();
}

SceneObject* SceneObject::find(std::string_view path) const
{
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (auto& child : m_children) {
        if (child->m_name == head) {
            if (slash == std::string_view::npos)
                return child.get();
            // Siblings may share a name, so a failed descent moves on to the next match: for "A/B"
            // with two children A, B is found even if only the second A has it.
            if (auto* found = child->find(path.substr(slash + 1)))
                return found;
        }
    }
    return nullptr;
}

std::size_t SceneObject::sibling_index() const
{
    auto const& siblings = m_parent ? m_parent->m_children : m_scene.roots();
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this)
            return i;
    }
    return 0;
}

void SceneObject::set_child_order(ChildOrder order)
{
    if (order == m_child_order)
        return;
    m_child_order = order;
    m_scene.mark_changed();
}

std::vector<SceneObject*> SceneObject::children_in_draw_order() const
{
    std::vector<SceneObject*> ordered;
    ordered.reserve(m_children.size());
    for (auto const& child : m_children)
        ordered.push_back(child.get());
    if (m_child_order == ChildOrder::FarthestFirst) {
        // Local z of 1, 3, 3 in tree order gives the children 1, 2, 0, so child 0 is drawn last,
        // on top.
        std::stable_sort(ordered.begin(), ordered.end(), [](SceneObject const* a, SceneObject const* b) {
            return a->transform().local_position().z > b->transform().local_position().z;
        });
    }
    return ordered;
}

void SceneObject::set_rect(RectData rect)
{
    if (rect == m_rect)
        return;
    m_rect = rect;
    m_scene.mark_changed();
}

void SceneObject::set_active(bool active)
{
    if (active == m_active_self)
        return;
    m_active_self = active;
    m_scene.mark_changed();
    bool parent_active = m_parent ? m_parent->m_active_in_hierarchy : true;
    bool now = parent_active && active;
    // Under an inactive parent only the own flag changes; it takes effect when an ancestor's
    // activation runs update_hierarchy_state() down to here.
    if (now == m_active_in_hierarchy)
        return;
    // The whole subtree is updated before any callback runs, so callbacks read final states.
    // Before the scene is live no callbacks are due, as Scene::wake() handles the active objects
    // later.
    update_hierarchy_state(parent_active);
    if (!m_scene.live())
        return;
    if (now)
        m_scene.hierarchy_activated({}, *this);
    else
        m_scene.hierarchy_deactivated({}, *this);
}

void SceneObject::update_hierarchy_state(bool parent_active)
{
    m_active_in_hierarchy = parent_active && m_active_self;
    for (auto& child : m_children)
        child->update_hierarchy_state(m_active_in_hierarchy);
}

void SceneObject::attach(std::unique_ptr<Component> component)
{
    component->m_object = this;
    Component& c = *component;
    m_components.push_back(std::move(component));
    // The scene may wake the component inside this call, so its object link and its place in
    // m_components must be set first.
    m_scene.attach_component({}, c);
}

void SceneObject::destroy()
{
    m_scene.destroy(*this);
}

}

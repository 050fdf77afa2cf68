#pragma once

#include "runtime/scene/Ref.h"
#include "runtime/scene/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace rt {

class Component;
class Scene;

// The order in which the renderer draws an object's children and the hit test finds them: in tree
// order (a later sibling on top), or farthest first by local z (the child with the largest local z
// drawn first, the smallest last and on top; equal depths keep tree order). The second is for
// controls that give their children a depth, as a carousel does, so that the nearest one covers
// the others wherever they overlap.
enum class ChildOrder { Tree, FarthestFirst };

// A node of the scene tree: a name, a tag, an own active flag, owned children and components, and
// a transform. Objects are created through their parent or scene and destroyed by the scene at the
// end of a frame; they are neither copied nor moved.
//
// Activation is synchronous: set_active(true) wakes and enables the components of every object that
// becomes active in the hierarchy, depth first, before it returns; set_active(false) disables them
// the same way and stops their step sequences.
class SceneObject : public Trackable {
public:
    SceneObject(Scene&, SceneObject* parent, std::string name);
    ~SceneObject() override;

    std::string const& name() const { return m_name; }
    void set_name(std::string name);
    std::string const& tag() const { return m_tag; }
    void set_tag(std::string tag) { m_tag = std::move(tag); }

    bool active_self() const { return m_active_self; }
    bool active_in_hierarchy() const { return m_active_in_hierarchy; }
    void set_active(bool);

    SceneObject* parent() const { return m_parent; }
    SceneObject& root();
    Scene& scene() const { return m_scene; }

    SceneObject& add_child(std::string name);
    std::vector<std::unique_ptr<SceneObject>> const& children() const { return m_children; }
    // A direct child by name, or a descendant by a path of names separated by '/'.
    SceneObject* find(std::string_view path) const;
    // Index among the parent's children (in tree order).
    std::size_t sibling_index() const;
    ChildOrder child_order() const { return m_child_order; }
    void set_child_order(ChildOrder);
    // The children in the order they are drawn, the topmost last.
    std::vector<SceneObject*> children_in_draw_order() const;

    template<typename T, typename... Args>
    T& add_component(Args&&... args)
    {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        attach(std::move(component));
        return ref;
    }
    // The first component of class T on this object (enabled or not), or nullptr.
    template<typename T>
    T* get_component() const
    {
        for (auto& c : m_components) {
            if (auto* t = dynamic_cast<T*>(c.get()))
                return t;
        }
        return nullptr;
    }
    std::vector<std::unique_ptr<Component>> const& components() const { return m_components; }

    Transform& transform() { return m_transform; }
    Transform const& transform() const { return m_transform; }
    RectData& rect() { return m_rect; }
    RectData const& rect() const { return m_rect; }
    void set_rect(RectData);

    bool pending_destroy() const { return m_pending_destroy; }
    // Asks the scene to destroy this object and everything under it at the end of the frame.
    void destroy();

private:
    friend class Scene;
    void attach(std::unique_ptr<Component>);
    void update_hierarchy_state(bool parent_active);

    Scene& m_scene;
    SceneObject* m_parent;
    std::string m_name;
    std::string m_tag;
    bool m_active_self { true };
    bool m_active_in_hierarchy { false };
    bool m_pending_destroy { false };
    ChildOrder m_child_order { ChildOrder::Tree };
    Transform m_transform { *this };
    RectData m_rect {};
    std::vector<std::unique_ptr<SceneObject>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
};

}

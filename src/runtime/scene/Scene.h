#pragma once

#include "runtime/scene/Component.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/time/StepSequence.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class Animator;
class Runtime;

// One loaded scene: the root objects, the components in creation order, and the scene's timed
// work (deferred calls and step sequences), which dies with it.
//
// A frame visits the scene in this order (driven by Runtime::tick): pending start() calls, then
// update(); due deferred calls in due order, ties in request order, then sequences whose wait has
// elapsed; animators; late_update(); drawing; sequences waiting for the end of the frame; release
// of destroyed objects. Every pass iterates over a snapshot, so callbacks may add, remove,
// activate or destroy objects.
class Scene {
public:
    Scene(Runtime&, std::string name);
    ~Scene();
    Scene(Scene const&) = delete;
    Scene& operator=(Scene const&) = delete;

    std::string const& name() const { return m_name; }
    Runtime& runtime() const { return m_runtime; }

    SceneObject& add_root(std::string name);
    std::vector<std::unique_ptr<SceneObject>> const& roots() const { return m_roots; }

    // Lookups see active objects only (components found may be disabled).
    SceneObject* find_with_tag(std::string_view tag) const;
    std::vector<SceneObject*> find_all_with_tag(std::string_view tag) const;
    // An object by path from a root ("Canvas/Board1/Blue"), active or not.
    SceneObject* find(std::string_view path) const;
    // The first active object with this name, in tree order.
    SceneObject* find_active_named(std::string_view name) const;
    template<typename T>
    T* find_first() const
    {
        T* found = nullptr;
        visit_active([&](SceneObject& o) {
            if (!found)
                found = o.get_component<T>();
            return found == nullptr;
        });
        return found;
    }

    // Depth-first over active objects in draw order; the visitor returns false to stop.
    void visit_active(std::function<bool(SceneObject&)> const&) const;

    void destroy(SceneObject&);
    void destroy(Component&);

    // Wakes and enables every component of the active objects, in tree order (for a scene load).
    void wake();
    bool live() const { return m_live; }

    // Bumped whenever something that is drawn changes, so the back end can skip identical frames.
    std::uint64_t revision() const { return m_revision; }
    void mark_changed() { ++m_revision; }

    // Frame passes, in the order Runtime::tick() calls them.
    void run_starts_and_updates();
    void run_due_invokes(float now);
    void run_due_sequences(float now);
    void run_animators(float dt);
    void run_late_updates();
    void run_end_of_frame_sequences();
    void release_destroyed();

    // Timed work on behalf of components.
    void schedule_invoke(Component&, std::string_view method, float due);
    void cancel_invoke(Component&, std::string_view method);
    void cancel_all_invokes(Component&);
    bool has_invoke(Component const&, std::string_view method) const;
    std::size_t pending_invoke_count() const { return m_invokes.size(); }
    // The deferred calls still to run for a component, in request order: what tests read to see
    // which method was asked for and when it falls due.
    struct PendingInvoke {
        std::string method;
        float due;
    };
    std::vector<PendingInvoke> pending_invokes(Component const&) const;
    SequenceHandle start_sequence(Component&, StepSequence);
    void stop_sequence(SequenceHandle);
    void stop_sequences_of(Component&);
    std::size_t running_sequence_count() const;

    // Registration of components as they are attached (SceneObject) and activation callbacks.
    void register_component(Component&);
    void activate_component(Component&);
    void deactivate_component(Component&);
    void on_hierarchy_activated(SceneObject&);
    void on_hierarchy_deactivated(SceneObject&);

    // Runs a callback, logging a MissingReference with the component and what was running.
    static void guarded(Component&, char const* what, std::function<void()> const&);

private:
    struct Invoke {
        float due;
        std::uint64_t order;
        Component* target;
        std::shared_ptr<bool const> alive;
        std::string method;
    };
    struct Sequence {
        std::uint64_t id;
        Component* owner;
        std::shared_ptr<bool const> alive;
        StepSequence::Handle handle;
        float resume_at { 0 };
        unsigned long resume_at_frame { 0 };
        bool stopped { false };
    };

    void resume(Sequence&);
    void resume_waiting(StepSequence::WaitKind, std::function<bool(Sequence const&)> const& due);
    void after_resume(Sequence&);
    void release_sequences();
    void release_object(SceneObject&);
    void collect_components(SceneObject&, std::vector<Component*>&) const;

    Runtime& m_runtime;
    std::string m_name;
    std::vector<std::unique_ptr<SceneObject>> m_roots;
    std::vector<Component*> m_components;
    std::vector<Animator*> m_animators;
    std::vector<Invoke> m_invokes;
    std::vector<std::unique_ptr<Sequence>> m_sequences;
    std::vector<SceneObject*> m_destroy_objects;
    std::vector<Component*> m_destroy_components;
    std::uint64_t m_next_invoke_order { 1 };
    std::uint64_t m_next_sequence_id { 1 };
    std::uint64_t m_revision { 1 };
    Sequence* m_resuming { nullptr };
    bool m_live { false };
    bool m_tearing_down { false };
};

}

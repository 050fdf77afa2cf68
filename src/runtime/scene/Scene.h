#pragma once

#include "runtime/scene/Badge.h"
#include "runtime/scene/Component.h"
#include "runtime/scene/LiveList.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/time/StepSequence.h"

#include <cstdint>
#include <deque>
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
// Runtime::tick() states the frame order and runs the passes below in it. Due deferred calls run
// in due order, ties in request order. Every pass iterates as over a snapshot, so callbacks may add,
// remove, activate or destroy objects; destroyed objects are released only by the last pass.
//
// The start, update, late-update and animator passes walk lists of the components that live: a
// component joins them when its on_enable() is due and leaves them when its on_disable() is, so a
// pass costs nothing for inactive objects and disabled components (see LiveList).
class Scene {
public:
    Scene(Runtime&, std::string name);
    ~Scene();
    Scene(Scene const&) = delete;
    Scene& operator=(Scene const&) = delete;

    std::string const& name() const { return m_name; }
    Runtime& runtime() const { return m_runtime; }

    SceneObject& add_root(std::string name);

    // Building in steps. A builder may leave parts of its scene to later steps, each a function of
    // the scene run in the order they were added (a step may add more). The runtime runs them all
    // before the scene wakes: at once, or one a frame while it draws what is built so far (see
    // Runtime::SceneBuild). Nothing wakes until the last step has run, so every object of a scene
    // built in steps wakes in the same tree order as if it had been built at once.
    using BuildStep = std::function<void(Scene&)>;
    void build_later(BuildStep);
    std::size_t build_steps_left() const { return m_build_steps.size(); }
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

    bool live() const { return m_live; }

    // Bumped whenever something that is drawn changes, so the back end can skip identical frames.
    std::uint64_t revision() const { return m_revision; }
    void mark_changed() { ++m_revision; }

    std::size_t pending_invoke_count() const { return m_invokes.size(); }
    // The deferred calls still to run for a component, in request order: what tests read to see
    // which method was asked for and when it falls due.
    struct PendingInvoke {
        std::string method;
        float due;
    };
    std::vector<PendingInvoke> pending_invokes(Component const&) const;
    std::size_t running_sequence_count() const;

    // Runs a callback, logging a MissingReference with the component and what was running.
    static void guarded(Component&, char const* what, std::function<void()> const&);

    // The scene's internals, each open to the one class that drives it (see Badge). Runtime runs a
    // frame: wake() after a load, then the frame passes in the order Runtime::tick() calls them.
    // wake() wakes and enables every component of the active objects, in tree order.
    void wake(Badge<Runtime>);
    // Runs the next build step; false when none was left.
    bool run_build_step(Badge<Runtime>);
    void run_starts_and_updates(Badge<Runtime>);
    void run_due_invokes(Badge<Runtime>, float now);
    void run_due_sequences(Badge<Runtime>, float now);
    void run_animators(Badge<Runtime>, float dt);
    void run_late_updates(Badge<Runtime>);
    void run_end_of_frame_sequences(Badge<Runtime>);
    void release_destroyed(Badge<Runtime>);

    // SceneObject reports components as they are attached (they wake at once on an active object
    // of a live scene) and its activity changes.
    void attach_component(Badge<SceneObject>, Component&);
    void hierarchy_activated(Badge<SceneObject>, SceneObject& root) { on_hierarchy_activated(root); }
    void hierarchy_deactivated(Badge<SceneObject>, SceneObject& root) { on_hierarchy_deactivated(root); }

    // Component reports its enabled flag changing on an active object, and hands over its timed work.
    void component_enabled(Badge<Component>, Component& c) { activate_component(c); }
    void component_disabled(Badge<Component>, Component& c) { deactivate_component(c); }
    void schedule_invoke(Badge<Component>, Component&, std::string_view method, float due);
    void cancel_invoke(Badge<Component>, Component&, std::string_view method);
    void cancel_all_invokes(Badge<Component>, Component&);
    bool has_invoke(Badge<Component>, Component const&, std::string_view method) const;
    SequenceHandle start_sequence(Badge<Component>, Component&, StepSequence);
    void stop_sequence(Badge<Component>, SequenceHandle);
    void stop_sequences_of(Badge<Component>, Component& c) { stop_sequences_of(c); }

private:
    // A deferred call holds its target by handle: a destroyed target is skipped, and a component
    // created later at the same address is not mistaken for it.
    struct Invoke {
        float due;
        std::uint64_t order;
        Ref<Component> target;
        std::string method;
    };
    // A running sequence: the record owns the StepSequence, so the coroutine frame goes with it.
    struct Sequence {
        std::uint64_t id;
        Ref<Component> owner;
        StepSequence routine;
        float resume_at { 0 };
        unsigned long resume_at_frame { 0 };
        bool stopped { false };
    };

    void join_passes(Component&);
    void leave_passes(Component&);
    void activate_component(Component&);
    void deactivate_component(Component&);
    void on_hierarchy_activated(SceneObject&);
    void on_hierarchy_deactivated(SceneObject&);
    void stop_sequences_of(Component&);
    void resume(Sequence&);
    void resume_waiting(StepSequence::WaitKind, std::function<bool(Sequence const&)> const& due);
    void after_resume(Sequence&);
    void release_sequences();
    void release_object(SceneObject&);
    void collect_components(SceneObject&, std::vector<Component*>&) const;

    Runtime& m_runtime;
    std::string m_name;
    std::vector<std::unique_ptr<SceneObject>> m_roots;
    std::deque<BuildStep> m_build_steps;
    std::vector<Component*> m_components;
    LiveList<Component> m_starting;
    LiveList<Component> m_updating;
    LiveList<Component> m_late_updating;
    LiveList<Animator> m_advancing;
    std::uint64_t m_next_creation_number { 1 };
    std::vector<Invoke> m_invokes;
    std::vector<std::unique_ptr<Sequence>> m_sequences;
    std::vector<SceneObject*> m_destroy_objects;
    std::vector<Component*> m_destroy_components;
    std::uint64_t m_next_invoke_order { 1 };
    std::uint64_t m_next_sequence_id { 1 };
    std::uint64_t m_revision { 1 };
    bool m_live { false };
    bool m_tearing_down { false };
};

}

/*
 * Owns a tree of objects and drives the life of their components: waking, frame passes, deferred
 * calls, sequences and destruction. Attaching numbers a component, activation puts it in the pass
 * lists, and each pass walks its list in number order. App callbacks run through guarded(), which
 * makes each a store step and logs missing references. Destroying and stopping only mark or queue;
 * release_destroyed() later frees the objects, components and sequences, so raw pointers held
 * during a pass stay valid. wake() must come first, since nothing activates before the scene is
 * live.
 */
#include "runtime/scene/Scene.h"

#include "runtime/Runtime.h"
#include "runtime/anim/Animator.h"
#include "runtime/log/Log.h"
#include "runtime/store/PrefStore.h"

#include <algorithm>

namespace rt {

Scene::Scene(Runtime& runtime, std::string name)
    : m_runtime(runtime)
    , m_name(std::move(name))
{
}

Scene::~Scene()
{
    m_tearing_down = true;
    if (m_live) {
        // Nothing wakes while the scene goes: what the callbacks below attach stays asleep.
        m_live = false;
        // Copied because an on_disable() callback may add roots, which would upset a walk over
        // m_roots itself. The component list below is copied for the same reason.
        std::vector<SceneObject*> roots;
        for (auto& root : m_roots)
            roots.push_back(root.get());
        for (auto* root : roots) {
            if (root->active_in_hierarchy()) {
                root->update_hierarchy_state(false);
                on_hierarchy_deactivated(*root);
            }
        }
        std::vector<Component*> components = m_components;
        for (auto* c : components) {
            // A component that never became active had no awake(), so it gets no on_destroy()
            // either.
            if (c->m_awoken)
                guarded(*c, "on_destroy", [c] { c->on_destroy(); });
        }
    }
    // The sequences' frames go first: their locals may point into the objects.
    m_sequences.clear();
    m_invokes.clear();
    m_roots.clear();
}

void Scene::guarded(Component& component, char const* what, std::function<void()> const& callback)
{
    // Every callback is one step of the app in the store: what it writes commits when it returns,
    // also when it ends by a MissingReference; a callback run from inside another joins its step.
    PrefStore::StepScope step(component.runtime().prefs());
    try {
        // Only MissingReference stops here. Anything else, such as the ProgrammingError for an
        // unknown method name, passes through to the caller.
        callback();
    } catch (MissingReference const& e) {
        Log::warning(component.class_name() + "." + what + ": " + e.what() + "; the rest of this step was skipped");
    }
}

SceneObject& Scene::add_root(std::string name)
{
    // Objects are held by unique_ptr, so the returned reference stays valid when the vector grows.
    m_roots.push_back(std::make_unique<SceneObject>(*this, nullptr, std::move(name)));
    mark_changed();
    return *m_roots.back();
}

void Scene::build_later(BuildStep step) { m_build_steps.push_back(std::move(step)); }

bool Scene::run_build_step(Badge<Runtime>)
{
    if (m_build_steps.empty())
        return false;
    // Taken off the queue before it runs, so a step may itself call build_later() without
    // disturbing the one in progress.
    BuildStep step = std::move(m_build_steps.front());
    m_build_steps.pop_front();
    step(*this);
    // What a step builds may show where nothing covers it.
    mark_changed();
    return true;
}

void Scene::visit_active(std::function<bool(SceneObject&)> const& visitor) const
{
    // Iterative depth-first walk; returns early when the visitor says so.
    std::vector<SceneObject*> stack;
    // Pushed in reverse because the stack pops from the back: roots A, B go on as B, A, so A and
    // its whole subtree are visited before B.
    for (auto it = m_roots.rbegin(); it != m_roots.rend(); ++it)
        stack.push_back(it->get());
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        // Skipping an object here also skips its descendants, since they are pushed only after
        // this check.
        if (!o->active_self() || o->pending_destroy())
            continue;
        if (!visitor(*o))
            return;
        if (o->child_order() == ChildOrder::Tree) {
            auto const& children = o->children();
            for (auto it = children.rbegin(); it != children.rend(); ++it)
                stack.push_back(it->get());
        } else {
            auto children = o->children_in_draw_order();
            stack.insert(stack.end(), children.rbegin(), children.rend());
        }
    }
}

SceneObject* Scene::find_with_tag(std::string_view tag) const
{
    SceneObject* found = nullptr;
    visit_active([&](SceneObject& o) {
        if (o.tag() == tag)
            found = &o;
        // Returning false ends the walk, so the result is the first match in visiting order.
        return found == nullptr;
    });
    return found;
}

std::vector<SceneObject*> Scene::find_all_with_tag(std::string_view tag) const
{
    std::vector<SceneObject*> found;
    visit_active([&](SceneObject& o) {
        if (o.tag() == tag)
            found.push_back(&o);
        return true;
    });
    return found;
}

SceneObject* Scene::find(std::string_view path) const
{
    // For "Menu/Panel/Title" the head is "Menu" and the root searches for "Panel/Title". Without a
    // slash the head is the whole path. Unlike the tag searches, this also returns inactive roots.
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (auto& root : m_roots) {
        if (root->name() != head)
            continue;
        if (slash == std::string_view::npos)
            return root.get();
        // Several roots may share a name, so a miss under one moves on to the next.
        if (auto* found = root->find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

SceneObject* Scene::find_active_named(std::string_view name) const
{
    SceneObject* found = nullptr;
    visit_active([&](SceneObject& o) {
        if (o.name() == name)
            found = &o;
        return found == nullptr;
    });
    return found;
}

// ---- activation -------------------------------------------------------------------------------

void Scene::attach_component(Badge<SceneObject>, Component& c)
{
    // Numbers only grow, so appending keeps m_components in creation order, and the pass lists can
    // find their members by number.
    c.m_creation_number = m_next_creation_number++;
    m_components.push_back(&c);
    // Before wake() the component is only recorded; wake() activates it with the rest.
    if (m_live && c.object().active_in_hierarchy())
        activate_component(c);
}

void Scene::activate_component(Component& c)
{
    if (c.m_pending_destroy)
        return;
    if (!c.m_awoken) {
        // Set before the callback, so that an activation triggered from inside awake() cannot run
        // it a second time.
        c.m_awoken = true;
        guarded(c, "awake", [&c] { c.awake(); });
    }
    // Checked after awake(), which may have disabled the component or deactivated its object.
    if (c.m_enabled && !c.m_enabled_seen && c.object().active_in_hierarchy()) {
        c.m_enabled_seen = true;
        // Joins before on_enable() runs: if that callback disables the component, leave_passes()
        // then has the last word. The other way round, a disabled component would end up in the
        // lists.
        join_passes(c);
        guarded(c, "on_enable", [&c] { c.on_enable(); });
    }
}

void Scene::deactivate_component(Component& c)
{
    // Pairs each on_disable() with an earlier on_enable(); a component that was never enabled
    // while active gets neither.
    if (!c.m_enabled_seen)
        return;
    c.m_enabled_seen = false;
    leave_passes(c);
    guarded(c, "on_disable", [&c] { c.on_disable(); });
}

void Scene::join_passes(Component& c)
{
    // start() runs once in a lifetime, so a component enabled again after it has started skips
    // this list.
    if (!c.m_started)
        m_starting.insert(&c);
    if (c.m_has_update)
        m_updating.insert(&c);
    if (c.m_has_late_update)
        m_late_updating.insert(&c);
    if (auto* animator = dynamic_cast<Animator*>(&c))
        m_advancing.insert(animator);
}

void Scene::leave_passes(Component& c)
{
    // Erasing from a list the component is not in does nothing, so there is no need to know which
    // ones it joined.
    m_starting.erase(&c);
    m_updating.erase(&c);
    m_late_updating.erase(&c);
    if (auto* animator = dynamic_cast<Animator*>(&c))
        m_advancing.erase(animator);
}

void Scene::collect_components(SceneObject& root, std::vector<Component*>& out) const
{
    // The root's own active flag is not checked, because deactivation needs the components of an
    // object that has just been switched off. Parents come before children, and a child switched
    // off by itself is left out with its subtree.
    for (auto& c : root.components())
        out.push_back(c.get());
    for (auto& child : root.children()) {
        if (child->active_self())
            collect_components(*child, out);
    }
}

void Scene::on_hierarchy_activated(SceneObject& root)
{
    std::vector<Component*> components;
    collect_components(root, components);
    for (auto* c : components) {
        // An earlier callback in this loop may have switched part of the hierarchy off again.
        if (c->object().active_in_hierarchy())
            activate_component(*c);
    }
}

void Scene::on_hierarchy_deactivated(SceneObject& root)
{
    std::vector<Component*> components;
    collect_components(root, components);
    for (auto* c : components) {
        if (!c->object().active_in_hierarchy()) {
            deactivate_component(*c);
            // Done even for disabled components, for which deactivate_component() returns early:
            // their sequences must stop too when the object goes inactive.
            stop_sequences_of(*c);
        }
    }
}

void Scene::wake(Badge<Runtime>)
{
    // Set before any callback, so that components attached during an awake() are activated at once
    // by attach_component(); they are not in the list collected below.
    m_live = true;
    std::vector<Component*> components;
    for (auto& root : m_roots) {
        if (root->active_self())
            collect_components(*root, components);
    }
    // Each component gets awake() and then on_enable() before the next one wakes; every start()
    // comes later, in the first frame's start pass.
    for (auto* c : components) {
        if (c->object().active_in_hierarchy())
            activate_component(*c);
    }
}

// ---- frame passes -----------------------------------------------------------------------------

void Scene::run_starts_and_updates(Badge<Runtime>)
{
    // Each pass sees the components that exist when it begins, as a snapshot would.
    m_starting.for_each_until(m_next_creation_number, [this](Component& c) {
        if (!c.m_started && c.m_awoken && c.is_active_and_enabled()) {
            // Marked and removed before start() runs. A start() cut short by a missing reference
            // therefore still counts as done, and updates follow.
            c.m_started = true;
            m_starting.erase(&c);
            guarded(c, "start", [&c] { c.start(); });
        }
    });
    m_updating.for_each_until(m_next_creation_number, [this](Component& c) {
        // A component enabled during this pass has not had its start() yet, so it waits for the
        // next frame's start pass.
        if (c.m_started && c.is_active_and_enabled()) {
            guarded(c, "update", [&c] { c.update(); });
            // The inherited empty update() clears this flag. Erasing during the walk is fine,
            // since the list looks up its next member by number.
            if (!c.m_has_update)
                m_updating.erase(&c);
        }
    });
}

void Scene::run_late_updates(Badge<Runtime>)
{
    m_late_updating.for_each_until(m_next_creation_number, [this](Component& c) {
        if (c.m_started && c.is_active_and_enabled()) {
            guarded(c, "late_update", [&c] { c.late_update(); });
            if (!c.m_has_late_update)
                m_late_updating.erase(&c);
        }
    });
}

void Scene::run_animators(Badge<Runtime>, float dt)
{
    m_advancing.for_each_until(m_next_creation_number, [dt](Animator& a) {
        // There is no check of m_started here, so an animator may advance before its own start()
        // has run.
        if (a.is_active_and_enabled())
            guarded(a, "advance", [&a, dt] { a.advance({}, dt); });
    });
}

// ---- deferred calls ---------------------------------------------------------------------------

void Scene::schedule_invoke(Badge<Component>, Component& c, std::string_view method, float due)
{
    // The order number breaks ties between equal due times, and the Ref lets a call outlive its
    // target without dangling.
    m_invokes.push_back({ due, m_next_invoke_order++, Ref<Component>(c), std::string(method) });
}

void Scene::cancel_invoke(Badge<Component>, Component& c, std::string_view method)
{
    // Removes every pending call of this method on the component, however many times it was
    // requested.
    std::erase_if(m_invokes, [&](Invoke const& i) { return i.target.try_get() == &c && i.method == method; });
}

void Scene::cancel_all_invokes(Badge<Component>, Component& c)
{
    std::erase_if(m_invokes, [&](Invoke const& i) { return i.target.try_get() == &c; });
}

bool Scene::has_invoke(Badge<Component>, Component const& c, std::string_view method) const
{
    return std::any_of(m_invokes.begin(), m_invokes.end(), [&](Invoke const& i) {
        return i.target.try_get() == &c && i.method == method;
    });
}

std::vector<Scene::PendingInvoke> Scene::pending_invokes(Component const& c) const
{
    // Listed in the order they were requested, not by due time.
    std::vector<PendingInvoke> pending;
    for (auto const& i : m_invokes) {
        if (i.target.try_get() == &c)
            pending.push_back({ i.method, i.due });
    }
    return pending;
}

void Scene::run_due_invokes(Badge<Runtime>, float now)
{
    // Calls requested while this pass runs wait for the next frame, even with no delay.
    std::uint64_t limit = m_next_invoke_order;
    for (;;) {
        // The list is scanned afresh for each call, because the previous one may have added or
        // cancelled others. Earliest due goes first, then earliest requested: with now at 2, calls
        // due 1.5 (order 3), 1.5 (order 4) and 1 (order 7) run as 7, 3, 4.
        auto best = m_invokes.end();
        for (auto it = m_invokes.begin(); it != m_invokes.end(); ++it) {
            if (it->due > now || it->order >= limit)
                continue;
            if (best == m_invokes.end() || it->due < best->due || (it->due == best->due && it->order < best->order))
                best = it;
        }
        if (best == m_invokes.end())
            return;
        // Moved out and erased before running, since the method may change m_invokes.
        // is_invoking() is thus already false for this call while it runs.
        Invoke call = std::move(*best);
        m_invokes.erase(best);
        Component* target = call.target.try_get();
        if (!target || target->m_pending_destroy)
            continue;
        guarded(*target, call.method.c_str(), [&] { target->call_method(call.method); });
    }
}

// ---- step sequences ---------------------------------------------------------------------------

SequenceHandle Scene::start_sequence(Badge<Component>, Component& owner, StepSequence routine)
{
    if (!routine)
        return {};
    // Each sequence has its own allocation, so references and the pointers in resume_waiting()
    // survive when a resumed sequence starts another and the vector grows.
    auto s = std::make_unique<Sequence>(Sequence { m_next_sequence_id++, Ref<Component>(owner), std::move(routine) });
    Sequence& ref = *s;
    m_sequences.push_back(std::move(s));
    if (!owner.object().active_in_hierarchy() || owner.m_pending_destroy) {
        // A sequence cannot start on an inactive object.
        ref.stopped = true;
        return {};
    }
    // The first stretch runs inside this call, so the sequence may already be finished when the
    // caller gets its handle.
    resume(ref);
    return { ref.id };
}

void Scene::resume(Sequence& s)
{
    // A sequence's run up to its next wait is one step in the store, as a callback is.
    {
        PrefStore::StepScope step(m_runtime.prefs());
        // The inner block closes the store step before after_resume() deals with the outcome.
        s.routine.resume({});
    }
    after_resume(s);
}

void Scene::after_resume(Sequence& s)
{
    if (s.routine.done()) {
        s.stopped = true;
        // Releases wait for the frame's end, so the owner is alive here unless the scene is going.
        auto e = s.routine.take_exception({});
        // The exception is thrown again inside guarded() so that a missing reference is logged
        // like one from a callback; other exceptions carry on to the caller.
        if (auto* owner = s.owner.try_get(); e && owner)
            guarded(*owner, "step sequence", [&] { std::rethrow_exception(e); });
        return;
    }
    if (s.routine.wait_kind() == StepSequence::WaitKind::Seconds)
        s.resume_at = m_runtime.clock().time() + s.routine.wait_duration();
    // Remembers the frame so that even a wait of zero seconds resumes in a later frame: one that
    // waits in frame 12 is due from frame 13 on.
    s.resume_at_frame = m_runtime.clock().frame_count();
}

void Scene::stop_sequence(Badge<Component>, SequenceHandle handle)
{
    for (auto& s : m_sequences) {
        // Only marked, because a sequence may stop itself while running and its frame must not be
        // destroyed under it. release_sequences() erases it later.
        if (s->id == handle.id)
            s->stopped = true;
    }
}

void Scene::stop_sequences_of(Component& c)
{
    for (auto& s : m_sequences) {
        if (s->owner.try_get() == &c)
            s->stopped = true;
    }
}

std::size_t Scene::running_sequence_count() const
{
    return static_cast<std::size_t>(std::count_if(m_sequences.begin(), m_sequences.end(), [](auto& s) { return !s->stopped; }));
}

void Scene::resume_waiting(StepSequence::WaitKind kind, std::function<bool(Sequence const&)> const& due)
{
    // Snapshot first: a resumed sequence may start, stop or finish others.
    std::vector<Sequence*> ready;
    for (auto& s : m_sequences) {
        if (!s->stopped && !s->routine.done() && s->routine.wait_kind() == kind && due(*s))
            ready.push_back(s.get());
    }
    for (auto* s : ready) {
        // One resumed earlier in this loop may have stopped this one. Since the snapshot is fixed,
        // a sequence that waits again for the same thing is not resumed twice in a pass.
        if (s->stopped)
            continue;
        if (!s->owner) {
            s->stopped = true;
            continue;
        }
        resume(*s);
    }
}

void Scene::run_due_sequences(Badge<Runtime>, float now)
{
    auto frame = m_runtime.clock().frame_count();
    resume_waiting(StepSequence::WaitKind::Seconds, [&](Sequence const& s) { return s.resume_at <= now && s.resume_at_frame < frame; });
}

void Scene::run_end_of_frame_sequences(Badge<Runtime>)
{
    resume_waiting(StepSequence::WaitKind::EndOfFrame, [](Sequence const&) { return true; });
}

void Scene::release_sequences()
{
    std::erase_if(m_sequences, [](std::unique_ptr<Sequence> const& s) { return s->stopped; });
}

// ---- destruction ------------------------------------------------------------------------------

static void mark_pending(SceneObject& o, void (*mark)(SceneObject&))
{
    // Marks objects only. Their components stay unmarked until release_object() has run their
    // callbacks, and it relies on that to tell which are still to be done.
    mark(o);
    for (auto& child : o.children())
        mark_pending(*child, mark);
}

void Scene::destroy(SceneObject& o)
{
    // Also covers a descendant of an object already destroyed, as marking reaches the whole
    // subtree.
    if (o.m_pending_destroy)
        return;
    mark_pending(o, [](SceneObject& x) {
        x.m_pending_destroy = true;
    });
    m_destroy_objects.push_back(&o);
    mark_changed();
}

void Scene::destroy(Component& c)
{
    // The component is queued but not marked, so it keeps getting its callbacks until release.
    // Repeats are therefore found by searching the queue.
    if (c.m_pending_destroy || std::find(m_destroy_components.begin(), m_destroy_components.end(), &c) != m_destroy_components.end())
        return;
    m_destroy_components.push_back(&c);
    mark_changed();
}

void Scene::release_object(SceneObject& o)
{
    // The callbacks of a dying hierarchy may attach components or children to it. Those go with
    // it too, so the hierarchy is collected again until a pass finds nothing new (a component
    // still in the hierarchy is marked pending once this loop has released it).
    using Components = std::vector<Component*>;
    std::function<void(SceneObject&, Components&)> collect = [&](SceneObject& x, Components& out) {
        for (auto& c : x.components()) {
            if (!c->m_pending_destroy)
                out.push_back(c.get());
        }
        for (auto& child : x.children())
            collect(*child, out);
    };
    for (;;) {
        Components fresh;
        collect(o, fresh);
        if (fresh.empty())
            break;
        for (auto* c : fresh) {
            // All on_disable() calls in the batch come before the first on_destroy(), so no
            // component is told of its destruction while another still counts as enabled.
            deactivate_component(*c);
            stop_sequences_of(*c);
        }
        for (auto* c : fresh) {
            if (c->m_awoken)
                guarded(*c, "on_destroy", [c] { c->on_destroy(); });
            // Set after on_destroy(), so the next round collects only what the callbacks have
            // added.
            c->m_pending_destroy = true;
        }
    }
    // Every component released above is marked pending, and components destroyed on their own are
    // taken out of the lists as they are released, so the mark alone tells what goes.
    auto released = [this](Component* c) {
        if (!c->m_pending_destroy)
            return false;
        // The pass lists hold raw pointers and read creation numbers through them, so a component
        // must leave before it is freed.
        leave_passes(*c);
        return true;
    };
    std::erase_if(m_components, released);
    std::erase_if(m_destroy_components, [](Component const* c) { return c->m_pending_destroy; });
    auto& siblings = o.m_parent ? o.m_parent->m_children : m_roots;
    // Frees the object with its whole subtree, so it comes last; `o` dangles from here on.
    std::erase_if(siblings, [&](std::unique_ptr<SceneObject>& x) { return x.get() == &o; });
}

void Scene::release_destroyed(Badge<Runtime>)
{
    // Callbacks run during release may destroy more, so this repeats until both queues stay empty.
    while (!m_destroy_objects.empty() || !m_destroy_components.empty()) {
        // The queue is taken over whole, leaving an empty one for requests made by the callbacks
        // below.
        auto components = std::move(m_destroy_components);
        m_destroy_components.clear();
        for (auto* c : components) {
            if (c->m_pending_destroy)
                continue; // went with its object
            deactivate_component(*c);
            stop_sequences_of(*c);
            if (c->m_awoken)
                guarded(*c, "on_destroy", [c] { c->on_destroy(); });
            c->m_pending_destroy = true;
            std::erase(m_components, c);
            leave_passes(*c);
            auto& owned = c->object().m_components;
            // Frees the component, so every list that points to it has to be cleared first.
            std::erase_if(owned, [c](std::unique_ptr<Component>& x) { return x.get() == c; });
        }
        auto objects = std::move(m_destroy_objects);
        m_destroy_objects.clear();
        // An object whose ancestor is also destroyed goes with the ancestor.
        std::vector<SceneObject*> tops;
        for (auto* o : objects) {
            bool covered = false;
            // If a child was destroyed first and its parent after, both are queued. Only the
            // parent becomes a top, because releasing it already frees the child.
            for (auto* p = o->parent(); p; p = p->parent()) {
                if (std::find(objects.begin(), objects.end(), p) != objects.end())
                    covered = true;
            }
            if (!covered)
                tops.push_back(o);
        }
        for (auto* o : tops) {
            release_object(*o);
        }
    }
    // Destroying a stopped sequence runs none of its code, only the destructors of its frame's
    // locals, so it can go after the objects.
    release_sequences();
}

}

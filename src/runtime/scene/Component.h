#pragma once

#include "runtime/scene/Ref.h"
#include "runtime/time/StepSequence.h"

#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace rt {

class Clock;
class Input;
class PrefStore;
class Runtime;
class Scene;
class SceneObject;
class SystemServices;
class AudioSource;
class TextCase;

// Thrown for programming errors that tests must catch: an unknown deferred-call name, an animator
// state that does not exist, an animation track whose path or component is missing.
class ProgrammingError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Behaviour attached to a scene object. Callbacks, in order:
// - awake() once, when the object is first active in the hierarchy (on a scene load, for every
//   active object before any start());
// - on_enable() each time the component becomes enabled and active, right after awake() the first
//   time;
// - start() once, before the first update(), in the frame's start pass;
// - update() every frame, then late_update() every frame after all updates, while enabled and
//   active;
// - on_disable() when the component or its object stops being active;
// - on_destroy() when the scene releases it.
// Adding a component to an active object runs awake() and on_enable() at once. A disabled
// component gets no update()/late_update(), but its methods can still be called.
//
// The scene's frame passes hold only the components that live (enabled on an active object), so
// an inactive object costs nothing per frame; a class without update() or late_update() of its
// own leaves that pass after the empty body here has run once.
class Component : public Trackable {
public:
    ~Component() override = default;

    SceneObject& object() const { return *m_object; }
    Scene& scene() const;
    Runtime& runtime() const;

    // Numbers components in the order they were attached, across the scene: the frame passes
    // run in this order.
    std::uint64_t creation_number() const { return m_creation_number; }

    bool enabled() const { return m_enabled; }
    void set_enabled(bool);
    bool is_active_and_enabled() const;

    // The class name, for logs.
    std::string class_name() const;

    // Runs this component's method registered under `method` after `delay` seconds. The call
    // survives deactivation and disabling, and is dropped if the component is destroyed.
    void invoke(std::string_view method, float delay);
    void cancel_invoke(std::string_view method);
    void cancel_all_invokes();
    bool is_invoking(std::string_view method) const;

    // Starts a sequence owned by this component: it runs at once until its first wait. It stops
    // when stopped by handle, or when this component is destroyed or its object deactivated.
    SequenceHandle start_sequence(StepSequence);
    void stop_sequence(SequenceHandle);
    void stop_all_sequences();

    // Calls a registered method by name at once.
    void call_method(std::string_view method);

protected:
    Component() = default;

    virtual void awake() { }
    virtual void on_enable() { }
    virtual void start() { }
    virtual void update() { m_has_update = false; }
    virtual void late_update() { m_has_late_update = false; }
    virtual void on_disable() { }
    virtual void on_destroy() { }

    // Services of the runtime that runs this component.
    PrefStore& prefs() const;
    Clock& clock() const;
    Input& input() const;
    SystemServices& system() const;
    AudioSource& audio() const;
    TextCase& text_case() const;

    using Method = std::function<void(Component&)>;
    virtual Method const* find_method(std::string_view name) const = 0;

private:
    friend class SceneObject;
    friend class Scene;

    SceneObject* m_object { nullptr };
    std::uint64_t m_creation_number { 0 };
    bool m_enabled { true };
    // Cleared by the base update() and late_update(): the class has none of its own.
    bool m_has_update { true };
    bool m_has_late_update { true };
    bool m_awoken { false };
    bool m_started { false };
    bool m_enabled_seen { false }; // on_enable ran and on_disable has not yet
    bool m_pending_destroy { false };
};

// The table of methods a component class can run by name (deferred calls, scene bindings).
template<typename Self>
class MethodTable {
public:
    void add(std::string name, void (Self::*method)())
    {
        m_methods.emplace(std::move(name), [method](Component& c) { (static_cast<Self&>(c).*method)(); });
    }
    std::function<void(Component&)> const* find(std::string_view name) const
    {
        auto it = m_methods.find(name);
        return it == m_methods.end() ? nullptr : &it->second;
    }
    std::size_t size() const { return m_methods.size(); }

private:
    std::map<std::string, std::function<void(Component&)>, std::less<>> m_methods;
};

// Base of every concrete component. A class that has methods callable by name declares
// `static void register_methods(rt::MethodTable<Self>&)`; the table is built once per class.
template<typename Self>
class ComponentOf : public Component {
public:
    static MethodTable<Self> const& methods()
    {
        static MethodTable<Self> const s_table = [] {
            MethodTable<Self> table;
            if constexpr (requires { Self::register_methods(table); })
                Self::register_methods(table);
            return table;
        }();
        return s_table;
    }

protected:
    Method const* find_method(std::string_view name) const override { return methods().find(name); }
};

}

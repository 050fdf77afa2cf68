/*
 * Gives a component its way to the rest of the runtime: each call goes through m_object to the
 * owning scene, and from there to the runtime's services. The scene keeps the deferred calls and
 * sequences; the methods here check names, work out due times and forward with a Badge. m_object
 * starts null, so none of this can be used in a component's constructor.
 */
#include "runtime/scene/Component.h"

#include "runtime/Runtime.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace rt {

Scene& Component::scene() const { return m_object->scene(); }
Runtime& Component::runtime() const { return scene().runtime(); }

PrefStore& Component::prefs() const { return runtime().prefs(); }
Clock& Component::clock() const { return runtime().clock(); }
Input& Component::input() const { return runtime().input(); }
SystemServices& Component::system() const { return runtime().system(); }
AudioSource& Component::audio() const { return runtime().audio(); }
TextCase& Component::text_case() const { return runtime().text_case(); }

bool Component::is_active_and_enabled() const
{
    // A component queued by Scene::destroy(Component&) is marked pending only when it is released,
    // so until then it still counts as active.
    return m_enabled && !m_pending_destroy && m_object->active_in_hierarchy();
}

void Component::set_enabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    // Stored before the scene is told, because activate_component() reads this flag. While the
    // scene is not live or the object is inactive, storing it is all that happens.
    m_enabled = enabled;
    // Whether an Image or Text component is enabled decides whether it is drawn.
    scene().mark_changed();
    if (!scene().live() || !m_object->active_in_hierarchy())
        return;
    if (enabled)
        scene().component_enabled({}, *this);
    else
        scene().component_disabled({}, *this);
}

std::string Component::class_name() const
{
    char const* mangled = typeid(*this).name();
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    if (name.rfind("rt::", 0) == 0)
        name.erase(0, 4);
    return name;
}

void Component::invoke(std::string_view method, float delay)
{
    if (!find_method(method))
        throw ProgrammingError(class_name() + " has no method \"" + std::string(method) + "\" to invoke");
    // With the clock at 10 and a delay of 0.5, the call is due at 10.5.
    scene().schedule_invoke({}, *this, method, clock().time() + delay);
}

void Component::cancel_invoke(std::string_view method) { scene().cancel_invoke({}, *this, method); }
void Component::cancel_all_invokes() { scene().cancel_all_invokes({}, *this); }
bool Component::is_invoking(std::string_view method) const { return scene().has_invoke({}, *this, method); }

SequenceHandle Component::start_sequence(StepSequence sequence) { return scene().start_sequence({}, *this, std::move(sequence)); }
void Component::stop_sequence(SequenceHandle handle) { scene().stop_sequence({}, handle); }
void Component::stop_all_sequences() { scene().stop_sequences_of({}, *this); }

void Component::call_method(std::string_view method)
{
    auto const* m = find_method(method);
    if (!m)
        throw ProgrammingError(class_name() + " has no method \"" + std::string(method) + "\"");
    (*m)(*this);
}

}

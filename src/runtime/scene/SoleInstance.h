#pragma once

#include "runtime/scene/Ref.h"

namespace rt {

// The static `instance` of a component of which a scene holds one: other parts reach that one
// through it. A component claims the slot when it registers (in awake() or start(), or when content
// builds it) and releases it from on_destroy(). Releasing clears the slot only while it still
// names this component, so a copy destroyed after a newer one claimed the slot (a scene reloaded,
// a test's second fixture) leaves the newer one reachable.
template<typename T>
void claim_instance(Ref<T>& slot, T& self)
{
    slot = self;
}

template<typename T>
void release_instance(Ref<T>& slot, T const& self)
{
    if (slot.try_get() == &self)
        slot = nullptr;
}

}

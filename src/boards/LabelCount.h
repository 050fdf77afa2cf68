#pragma once

#include "runtime/scene/Ref.h"
#include "runtime/ui/Text.h"

#include <cstdint>
#include <string_view>

namespace rt {
class PrefStore;
}

// A label count of boards 1 and 2: a number that lives only in the store (every step reads it,
// moves it and writes it back) and is shown in a text label. Nothing else reads it. A stored value
// outside low..high counts as the nearest bound.
struct LabelCount {
    std::string_view key;
    rt::Ref<rt::Text> const& label;
    std::int32_t low;
    std::int32_t high;

    std::int32_t read(rt::PrefStore&) const;
    // Moves the count by one unless it is at the bound in that direction, in which case nothing
    // changes. The label is set before the store is written, so a missing label leaves the stored
    // count as it was.
    void count_up(rt::PrefStore&) const;
    void count_down(rt::PrefStore&) const;
    // Shows the stored count in the label, as a view does when it is shown again.
    void show(rt::PrefStore&) const;
};

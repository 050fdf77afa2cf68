/*
 * Moves a stored count by one within its bounds and mirrors it in a label, starting each call from
 * a fresh bounded read.
 */
#include "boards/LabelCount.h"

#include "core/StoredInt.h"
#include "runtime/store/PrefStore.h"

#include <string>

std::int32_t LabelCount::read(rt::PrefStore& store) const { return stored_int_within(store, key, low, high); }

void LabelCount::count_up(rt::PrefStore& store) const
{
    std::int32_t v = read(store);
    // Equality is enough after the bounded read: with high 99, a stored 150 reads as 99 and stops
    // here.
    if (v == high)
        return;
    label->set_text(std::to_string(v + 1));
    store.set_int(key, v + 1);
}

void LabelCount::count_down(rt::PrefStore& store) const
{
    std::int32_t v = read(store);
    if (v == low)
        return;
    label->set_text(std::to_string(v - 1));
    store.set_int(key, v - 1);
}

void LabelCount::show(rt::PrefStore& store) const { label->set_text(std::to_string(read(store))); }

/*
 * Limits a stored integer as it is read: 250 read within 0..99 gives 99.
 */
#include "core/StoredInt.h"

#include "runtime/store/PrefStore.h"

#include <algorithm>

std::int32_t stored_int_within(rt::PrefStore& store, std::string_view key, std::int32_t low, std::int32_t high)
{
    return std::clamp(store.get_int(key), low, high);
}

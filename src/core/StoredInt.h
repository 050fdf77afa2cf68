#pragma once

#include <cstdint>
#include <string_view>

namespace rt {
class PrefStore;
}

// Reads the integer under `key` as a value in low..high: a value outside counts as the nearest
// bound. The store is not rewritten. Every stored number that a step or a replay computes with is
// read this way, so a damaged store (INT32_MIN, INT32_MAX, anything a step can never have written)
// cannot take the arithmetic past the ends of a 32-bit integer. Expects low <= high.
std::int32_t stored_int_within(rt::PrefStore&, std::string_view key, std::int32_t low, std::int32_t high);

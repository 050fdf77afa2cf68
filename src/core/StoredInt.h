#pragma once

#include <cstdint>
#include <string_view>

namespace rt {
class PrefStore;
}

// Reads the integer under `key` as a value in low..high: a value outside counts as the nearest
// bound. The store is not rewritten. The flip counters, board 5's totals and digits and the
// other stored numbers that a step or a replay computes with are read this way, so a damaged store
// (INT32_MIN, INT32_MAX, anything a step can never have written) cannot take the arithmetic past
// the ends of a 32-bit integer. Boards 3 and 4 read their stored scores as they are (so do the
// match seam's readers of those boards): their labels show the stored value, and each step compares
// it with its bound before it adds or takes one (numeric_steps), so no value overflows there
// either. Expects low <= high.
std::int32_t stored_int_within(rt::PrefStore&, std::string_view key, std::int32_t low, std::int32_t high);

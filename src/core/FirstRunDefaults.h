#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

namespace rt {
class PrefStore;
}

// The values a fresh store starts with, written when GameController wakes on a store whose
// "HasPlayed" reads 0. Board 2's cards 13 and 15 are hidden between the direction markers and the
// stored flip counters.
//
// "HasPlayed" is written last: a first run cut short anywhere leaves it at 0, and the next start
// writes every default again instead of living with a half-written store.
namespace first_run {

struct Default {
    std::string_view key;
    std::variant<std::int32_t, std::string_view> value;
};

// Every default, in the order written.
std::span<Default const> defaults();
// The defaults written before board 2's cards are hidden, and those written after them.
std::span<Default const> before_cards();
std::span<Default const> after_cards();

void write(rt::PrefStore&, std::span<Default const>);

}

#pragma once

#include "core/GameController.h"

#include <cstdint>
#include <string_view>

namespace rt {
class PrefStore;
}

// What the two sides of the digit-tile board 5 share. A side keeps its total T and the ones and
// tens digits N and M of what its tiles show: T = 10 M + N below 100 and T = 100 + 10 M + N from
// 100, where the first tile shows the hundreds "1" and the digits move one tile to the right. A
// step changes only the tiles whose digit changes.
namespace tile_steps {

inline constexpr std::int32_t kTop = 199;
inline constexpr std::int32_t kThreeDigits = 100;

struct TileSide {
    std::int32_t GameController::*total;
    std::int32_t GameController::*ones;
    std::int32_t GameController::*tens;
    // Tens (or the hundreds "1" from 100), ones (or tens from 100), and ones from 100.
    rt::Ref<rt::Animator> GameController::*first;
    rt::Ref<rt::Animator> GameController::*second;
    rt::Ref<rt::Animator> GameController::*third;
    rt::Ref<rt::Animator> GameController::*holder;
    char const* holder_open;
    char const* holder_close;
    std::string_view total_key;
    std::string_view ones_key;
    std::string_view tens_key;
    std::string_view name_key;
    rt::Ref<rt::InputField> GameController::*name_field;
    // The ScoreBoard5 method that shows the third tile's digit once the tile is in.
    char const* finish_call;
};

// The state that rolls a tile to `digit`, and the one that rolls it down from `digit`. Only a
// damaged store gives a digit outside 0..9; such a digit shows as 0 rather than naming a state
// that does not exist.
char const* digit_state(std::int32_t digit);
char const* digit_down_state(std::int32_t digit);
bool is_digit(std::int32_t value);

// The side's stored total as a value in 0..199, the totals a step can leave: a damaged store's
// total outside them reads as the nearest bound, so a step from it neither overflows nor goes past
// 199, and the tiles show no more than three digits.
std::int32_t stored_total(rt::PrefStore&, TileSide const&);

// Up step: refused at T = 199. At 100 the holder opens and the tiles read "1" "0" (the third tile
// gets its "0" when it comes in); otherwise the ones digit rolls on and carries into the tens.
void up(GameController&, rt::PrefStore&, TileSide const&);
// Down step: refused at T = 0. At 99 the holder closes and the tiles read "9" "9"; otherwise the
// ones tile rolls down from its digit and borrows from the tens.
void down(GameController&, rt::PrefStore&, TileSide const&);

}

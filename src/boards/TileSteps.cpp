/*
 * Moves one side's total on the tile board by one, plays the matching tile animations and saves
 * the result. The step functions reach the controller's live counters and animators through the
 * member pointers of a TileSide, so one body serves both sides. Neither derives the digits from
 * the total, so all three counters must agree before a step.
 */
#include "boards/TileSteps.h"

#include "core/Names.h"
#include "core/StoredInt.h"
#include "runtime/store/PrefStore.h"

namespace tile_steps {

bool is_digit(std::int32_t value) { return value >= 0 && value <= 9; }

char const* digit_state(std::int32_t digit) { return states::TileDigit[is_digit(digit) ? digit : 0]; }

char const* digit_down_state(std::int32_t digit) { return states::TileDigitDown[is_digit(digit) ? digit : 0]; }

std::int32_t stored_total(rt::PrefStore& store, TileSide const& side)
{
    return stored_int_within(store, side.total_key, 0, kTop);
}

namespace {

void store_side(GameController& c, rt::PrefStore& store, TileSide const& side)
{
    // Total and digits are saved together, so a later reload finds digits that fit the total.
    store.set_int(side.ones_key, c.*side.ones);
    store.set_int(side.tens_key, c.*side.tens);
    store.set_int(side.total_key, c.*side.total);
}

}

void up(GameController& c, rt::PrefStore& store, TileSide const& side)
{
    std::int32_t& total = c.*side.total;
    std::int32_t& ones = c.*side.ones;
    std::int32_t& tens = c.*side.tens;
    // A refused step returns before anything is played or stored.
    if (total == kTop)
        return;
    ++total;
    if (total == kThreeDigits) {
        ones = 0;
        tens = 0;
        (c.*side.holder)->play(side.holder_open);
        (c.*side.first)->play(digit_state(1));
        (c.*side.second)->play(digit_state(0));
    } else {
        // From 101 the ones are on the third tile and the tens on the second; below 100 they are
        // one tile further left.
        bool three = total > kThreeDigits;
        auto const& ones_tile = three ? side.third : side.second;
        auto const& tens_tile = three ? side.second : side.first;
        ++ones;
        // From 109 the ones reach 10, so the tens go from 0 to 1 and the ones tile plays 0: 110.
        if (ones == 10) {
            ++tens;
            (c.*tens_tile)->play(digit_state(tens));
            ones = 0;
        }
        (c.*ones_tile)->play(digit_state(ones));
    }
    store_side(c, store, side);
}

void down(GameController& c, rt::PrefStore& store, TileSide const& side)
{
    std::int32_t& total = c.*side.total;
    std::int32_t& ones = c.*side.ones;
    std::int32_t& tens = c.*side.tens;
    if (total == 0)
        return;
    --total;
    if (total == kThreeDigits - 1) {
        (c.*side.holder)->play(side.holder_close);
        ones = 9;
        tens = 9;
        (c.*side.first)->play(digit_state(9));
        (c.*side.second)->play(digit_state(9));
    } else {
        // The total is already lowered here, so 101 arrives as 100 and must still roll the third
        // tile.
        bool three = total >= kThreeDigits;
        auto const& ones_tile = three ? side.third : side.second;
        auto const& tens_tile = three ? side.second : side.first;
        (c.*ones_tile)->play(digit_down_state(ones));
        // The roll above needs the old digit, so the ones change only now; 110 borrows to tens 0,
        // ones 9.
        if (ones == 0) {
            --tens;
            (c.*tens_tile)->play(digit_state(tens));
            ones = 9;
        } else {
            --ones;
        }
    }
    store_side(c, store, side);
}

}

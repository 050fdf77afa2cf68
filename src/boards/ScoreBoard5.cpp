/*
 * Rebuilds board 5's tiles, live digits and name fields from the store when the view is enabled.
 * Each side's stored total decides whether its holder opens for three tiles or closes to two, and
 * a three-digit total gets its last tile from a deferred call. An out-of-range digit or total is
 * replaced in memory and logged once per key.
 */
#include "boards/ScoreBoard5.h"

#include "boards/TileSides.h"
#include "core/GameController.h"
#include "core/Names.h"
#include "runtime/log/Log.h"
#include "runtime/store/PrefStore.h"

#include <string>

using tile_steps::kLeft;
using tile_steps::kRight;
using tile_steps::TileSide;

void ScoreBoard5::register_methods(rt::MethodTable<ScoreBoard5>& table)
{
    // The deferred call that rebuild requests by name finds its method through this table.
    table.add(calls::UpdateBoard, &ScoreBoard5::UpdateBoard);
    table.add(calls::UpdateBoardRightSide, &ScoreBoard5::UpdateBoardRightSide);
}

int ScoreBoard5::stored_digit(std::string_view key)
{
    std::int32_t value = prefs().get_int(key);
    if (tile_steps::is_digit(value))
        return value;
    // Each showing of the view loads a side's digits twice, so without this set one bad key would
    // be logged again and again.
    if (!m_reported.contains(key)) {
        m_reported.emplace(key);
        rt::Log::warning("board 5: the stored digit " + std::string(key) + " is " + std::to_string(value)
            + ", not 0..9; the tile shows 0 and the next step starts from 0");
    }
    return 0;
}

void ScoreBoard5::load_digits(TileSide const& side)
{
    GameController& c = *GameController::instance;
    std::int32_t stored = prefs().get_int(side.total_key);
    std::int32_t total = tile_steps::stored_total(prefs(), side);
    if (stored == total) {
        c.*side.ones = stored_digit(side.ones_key);
        c.*side.tens = stored_digit(side.tens_key);
        return;
    }
    // No step leaves such a total, so its digits cannot be trusted either: the side is at the
    // bound, with the bound's digits, and its next step starts from there.
    c.*side.ones = total % 10;
    // Only the last two digits are kept: 199 leaves 99, so tens becomes 9 and the hundred is
    // dropped.
    c.*side.tens = total % 100 / 10;
    if (!m_reported.contains(side.total_key)) {
        m_reported.emplace(side.total_key);
        rt::Log::warning("board 5: the stored total " + std::string(side.total_key) + " is " + std::to_string(stored)
            + ", not 0..199; the side shows " + std::to_string(total) + " and steps from there");
    }
}

// The totals in memory are left alone: they come from start-up and the steps.
void ScoreBoard5::on_enable()
{
    rebuild(kRight);
    rebuild(kLeft);
    GameController& c = *GameController::instance;
    load_digits(kLeft);
    load_digits(kRight);
    (c.*kLeft.name_field)->set_text(prefs().get_string(kLeft.name_key));
    (c.*kRight.name_field)->set_text(prefs().get_string(kRight.name_key));
}

void ScoreBoard5::rebuild(TileSide const& side)
{
    GameController& c = *GameController::instance;
    std::int32_t a = tile_steps::stored_total(prefs(), side);
    bool three = a >= tile_steps::kThreeDigits;
    (c.*side.holder)->play(three ? side.holder_open : side.holder_close);
    // Has to run before the tiles are played, because below 100 they show the tens and ones loaded
    // here.
    load_digits(side);
    // A total of 137 shows 1 and 3 at once, and the 7 follows 0.1 s later.
    if (three) {
        invoke(side.finish_call, 0.1f);
        std::string text = std::to_string(a);
        (c.*side.first)->play_from_start(tile_steps::digit_state(text[0] - '0'));
        (c.*side.second)->play_from_start(tile_steps::digit_state(text[1] - '0'));
    } else {
        (c.*side.first)->play_from_start(tile_steps::digit_state(c.*side.tens));
        (c.*side.second)->play_from_start(tile_steps::digit_state(c.*side.ones));
    }
}

void ScoreBoard5::finish(TileSide const& side)
{
    // Read afresh, since a step may have changed the total during the wait; one that fell to 99
    // has no third digit to take from the text.
    std::int32_t a = tile_steps::stored_total(prefs(), side);
    if (a < tile_steps::kThreeDigits)
        return;
    std::string text = std::to_string(a);
    ((*GameController::instance).*side.third)->play_from_start(tile_steps::digit_state(text[2] - '0'));
}

void ScoreBoard5::UpdateBoard() { finish(kLeft); }
void ScoreBoard5::UpdateBoardRightSide() { finish(kRight); }

// Board 2: two flip-card sides that work like board 1's with board 2's own cards, keys and label
// rules, and a centre counter that counts from 0. The centre's stored value is the number of centre
// steps, which its restore replays one second after start.

#include "boards/FlipSide.h"
#include "boards/LabelCount.h"
#include "chooser/all_teams_names.h"
#include "core/GameController.h"
#include "core/Keys.h"
#include "core/MatchSeam.h"
#include "core/Names.h"
#include "core/StoredInt.h"
#include "runtime/store/PrefStore.h"

#include <algorithm>
#include <cstdint>
#include <limits>

// Unlike the red side, the blue down step leaves the blue label count where it is; the red label
// count goes down to 0, not to the -15 of board 1.
FlipSide GameController::board2_blue()
{
    return { SB2BlueFlips, SB2BlueAnimCounter, keys::SB2BlueAnimCounter, keys::SB2lastDown, keys::BlueScoreText, BlueScoreText,
        LabelRule::UpOnly };
}

FlipSide GameController::board2_red()
{
    return { SB2RedFlips, SB2RedAnimCounter, keys::SB2RedAnimCounter, keys::SB2lastDownRed, keys::RedScoreText, RedSCoreText,
        LabelRule::DownToZero };
}

// The centre label count goes down to -15 and has no upper bound of its own; it stops at the
// largest 32-bit value rather than wrap.
LabelCount GameController::board2_centre_label()
{
    return { keys::B2CenterScoreText, B2RedBlueCenterText, -15, std::numeric_limits<std::int32_t>::max() };
}

void GameController::BlueScoreTextClick() { board2_blue().up(prefs()); }
void GameController::BlueScoreTextClickDown() { board2_blue().down(prefs()); }
void GameController::RedScoreTextClick() { board2_red().up(prefs()); }
void GameController::RedScoreTextClickDown() { board2_red().down(prefs()); }

// Expects both side counters at 0.
void GameController::ScoreBoard2Startup()
{
    board2_blue().replay(prefs());
    board2_red().replay(prefs());
}

// The score reset has set both counters to 0 and stored 14 and "s" for both sides.
void GameController::Scoreboard2Reset() { ScoreBoard2Startup(); }

// Ignored until the centre restore has read "SB2CenterScore", which this step would overwrite. An
// up step with no next card to uncover is refused before anything is written, so the stored count
// always names a card that can show it.
void GameController::ScoreBoard2CenterClick()
{
    if (!centerRestored || centerCounter + 1 >= centerFlips.length())
        return;
    ++SB2CenterScore;
    prefs().set_int(keys::SB2CenterScore, SB2CenterScore);
    flip_cards::show_only(centerFlips, centerCounter, centerCounter + 1);
    centerFlips.at(centerCounter).play_from_start(states::sSmall);
    ++centerCounter;
    board2_centre_label().count_up(prefs());
}

void GameController::ScoreBoard2CenterClickDown()
{
    if (!centerRestored)
        return;
    flip_cards::show_only(centerFlips, centerCounter - 1, centerCounter);
    if (centerCounter == 0)
        return;
    --SB2CenterScore;
    prefs().set_int(keys::SB2CenterScore, SB2CenterScore);
    --centerCounter;
    centerFlips.at(centerCounter).play_from_start(states::ss);
    board2_centre_label().count_down(prefs());
}

// Expects the centre counter and SB2CenterScore at 0; replays the stored number of up steps and
// hides the card the last of them turned away. The stored count is read into 0..the last centre
// card, the counts an up step can reach.
void GameController::ScoreBoard2_Center_Startup()
{
    std::int32_t last_card = static_cast<std::int32_t>(std::max(centerFlips.length() - 1, 0L));
    std::int32_t a = stored_int_within(prefs(), keys::SB2CenterScore, 0, last_card);
    centerRestored = true;
    if (a == 0)
        return;
    for (std::int32_t i = 0; i < a; ++i)
        ScoreBoard2CenterClick();
    centerFlips.at(a - 1).object().set_active(false);
}

void all_teams_names::ResetB2Score()
{
    GameController& controller = *GameController::instance;
    flip_cards::reset_to_zero(prefs(), controller.board2_blue(), controller.board2_red());
    controller.centerCounter = 0;
    flip_cards::show_only(controller.centerFlips, 0, 0);
    controller.centerFlips.at(0).play_from_start(states::s);
    controller.Scoreboard2Reset();
    controller.match_seam().expect_later(keys::SB2CenterScore, std::int32_t { 0 });
    start_sequence(waitforsomeSB2());
}

// The centre's stored count goes to 0 only now, 0.1 s after the reset.
rt::StepSequence all_teams_names::waitforsomeSB2()
{
    co_await rt::wait_seconds(0.1f);
    GameController& controller = *GameController::instance;
    controller.SB2BlueFlips.at(FlipSide::kBelowZero).object().set_active(false);
    prefs().set_int(keys::SB2CenterScore, 0);
    controller.SB2CenterScore = 0;
}

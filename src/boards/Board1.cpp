// Board 1: two stacks of flip cards. The store holds, per side, the flip counter as it stood before
// the side's last step and a marker of that step's direction; the restore rebuilds the counter by
// replaying steps from 0, so a restart ends with the same cards shown and the same last animation.
// Both sides run the one flip-side routine of boards/FlipSide.h.

#include "boards/FlipSide.h"
#include "chooser/all_teams_names.h"
#include "core/GameController.h"
#include "core/Keys.h"
#include "runtime/store/PrefStore.h"

FlipSide GameController::board1_blue()
{
    return { BlueFlips, BlueAnimCounter, keys::BlueAnimCounter, keys::lastDown, keys::B1BlueScoreText, B1BlueScoreText,
        LabelRule::DownToMinus15 };
}

FlipSide GameController::board1_red()
{
    return { RedFlips, RedAnimCounter, keys::RedAnimCounter, keys::lastDownRed, keys::B1RedScoreText, B1RedSCoreText,
        LabelRule::DownToMinus15 };
}

void GameController::B1BlueScoreTextClick() { board1_blue().up(prefs()); }
void GameController::B1BlueScoreTextClickDown() { board1_blue().down(prefs()); }
void GameController::B1RedScoreTextClick() { board1_red().up(prefs()); }
void GameController::B1RedScoreTextClickDown() { board1_red().down(prefs()); }

// Expects both counters at 0. SB1Bscore keeps the blue counter as stored, which start writes back
// once both boards are restored.
void GameController::ScoreBoard1Startup()
{
    SB1Bscore = prefs().get_int(keys::BlueAnimCounter);
    board1_blue().replay(prefs());
    board1_red().replay(prefs());
}

void all_teams_names::ResetB1Score()
{
    GameController& controller = *GameController::instance;
    flip_cards::reset_to_zero(prefs(), controller.board1_blue(), controller.board1_red());
    controller.ScoreBoard1Startup();
    start_sequence(waitforsome());
}

// Hides the blue card that the replay left turned away; the red one stays as it is.
rt::StepSequence all_teams_names::waitforsome()
{
    co_await rt::wait_seconds(0.01f);
    GameController::instance->BlueFlips.at(FlipSide::kBelowZero).object().set_active(false);
}

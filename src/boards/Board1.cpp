// Board 1: two stacks of flip cards. The store holds, per side, the flip counter as it stood before
// the side's last step and a marker of that step's direction; the restore rebuilds the counter by
// replaying steps from 0, so a restart ends with the same cards shown and the same last animation.

#include "boards/FlipSteps.h"
#include "chooser/all_teams_names.h"
#include "core/GameController.h"
#include "core/Keys.h"
#include "runtime/store/PrefStore.h"

#include <cstdint>
#include <string>

using flip_steps::count_down;
using flip_steps::count_up;
using flip_steps::kLastUpFrom;
using flip_steps::show_only;
using flip_steps::turn_back;

namespace {

constexpr std::int32_t kLabelTop = 99;
constexpr std::int32_t kLabelBottom = -15;

}

void GameController::B1BlueScoreTextClick()
{
    if (BlueAnimCounter > kLastUpFrom)
        return;
    prefs().set_string(keys::lastDown, stored::MarkerUp);
    show_only(BlueFlips, BlueAnimCounter, BlueAnimCounter + 1);
    prefs().set_int(keys::BlueAnimCounter, BlueAnimCounter);
    BlueFlips.at(BlueAnimCounter).play("w");
    ++BlueAnimCounter;
    count_up(prefs(), keys::B1BlueScoreText, B1BlueScoreText, kLabelTop);
}

void GameController::B1BlueScoreTextClickDown()
{
    prefs().set_string(keys::lastDown, stored::MarkerDown);
    prefs().set_int(keys::BlueAnimCounter, BlueAnimCounter);
    turn_back(BlueFlips, BlueAnimCounter);
    if (BlueAnimCounter == 0)
        return;
    --BlueAnimCounter;
    // Replaces the "w" that turn_back asked of this card in the same frame.
    BlueFlips.at(BlueAnimCounter).play("ss");
    count_down(prefs(), keys::B1BlueScoreText, B1BlueScoreText, kLabelBottom);
}

void GameController::B1RedScoreTextClick()
{
    if (RedAnimCounter > kLastUpFrom)
        return;
    prefs().set_string(keys::lastDownRed, stored::MarkerUp);
    show_only(RedFlips, RedAnimCounter, RedAnimCounter + 1);
    prefs().set_int(keys::RedAnimCounter, RedAnimCounter);
    RedFlips.at(RedAnimCounter).play("w");
    ++RedAnimCounter;
    count_up(prefs(), keys::B1RedScoreText, B1RedSCoreText, kLabelTop);
}

void GameController::B1RedScoreTextClickDown()
{
    prefs().set_string(keys::lastDownRed, stored::MarkerDown);
    prefs().set_int(keys::RedAnimCounter, RedAnimCounter);
    turn_back(RedFlips, RedAnimCounter);
    if (RedAnimCounter == 0)
        return;
    --RedAnimCounter;
    RedFlips.at(RedAnimCounter).play("ss");
    count_down(prefs(), keys::B1RedScoreText, B1RedSCoreText, kLabelBottom);
}

// Expects both counters at 0. After an up step the store holds c - 1 and "s", so c up steps
// rebuild c; after a down step it holds c + 1 and the down marker, so c + 2 up steps and two down
// steps end at c with "ss" on card c. After a down step from the top card (stored 214) the last up
// step is refused, so one step back already gets there and a second would lose a point: the replay
// steps back only while the counter is above the stored counter - 1. The last replayed step writes
// the store back as it was.
void GameController::ScoreBoard1Startup()
{
    SB1Bscore = prefs().get_int(keys::BlueAnimCounter);
    std::int32_t n = prefs().get_int(keys::BlueAnimCounter);
    std::string m = prefs().get_string(keys::lastDown);
    // Up steps past the top are refused and change nothing, so the replay stops there.
    for (std::int64_t i = 0; i <= n && BlueAnimCounter <= kLastUpFrom; ++i)
        B1BlueScoreTextClick();
    if (m != stored::MarkerUp) {
        B1BlueScoreTextClickDown();
        if (BlueAnimCounter > n - 1)
            B1BlueScoreTextClickDown();
    }

    n = prefs().get_int(keys::RedAnimCounter);
    m = prefs().get_string(keys::lastDownRed);
    for (std::int64_t i = 0; i <= n && RedAnimCounter <= kLastUpFrom; ++i)
        B1RedScoreTextClick();
    if (m != stored::MarkerUp) {
        B1RedScoreTextClickDown();
        if (RedAnimCounter > n - 1)
            B1RedScoreTextClickDown();
    }
}

void all_teams_names::ResetB1Score()
{
    GameController& controller = *GameController::instance;
    controller.BlueAnimCounter = 0;
    controller.RedAnimCounter = 0;
    prefs().set_int(keys::BlueAnimCounter, flip_steps::kStoredZero);
    prefs().set_int(keys::RedAnimCounter, flip_steps::kStoredZero);
    prefs().set_string(keys::lastDownRed, stored::MarkerUp);
    prefs().set_string(keys::lastDown, stored::MarkerUp);
    controller.ScoreBoard1Startup();
    start_sequence(waitforsome());
}

// Hides the blue card that the replay left turned away; the red one stays as it is.
rt::StepSequence all_teams_names::waitforsome()
{
    co_await rt::wait_seconds(0.01f);
    GameController::instance->BlueFlips.at(flip_steps::kBelowZero).object().set_active(false);
}

// Board 2: two flip-card sides that work like board 1's with board 2's own cards and keys, and a
// centre counter that counts from 0. The centre's stored value is the number of centre steps, which
// its restore replays one second after start.

#include "boards/FlipSteps.h"
#include "chooser/all_teams_names.h"
#include "core/GameController.h"
#include "core/Keys.h"
#include "runtime/store/PrefStore.h"

#include <cstdint>
#include <string>

using flip_steps::count_up;
using flip_steps::kLastUpFrom;
using flip_steps::show_only;
using flip_steps::turn_back;

namespace {

constexpr std::int32_t kLabelTop = 99;
constexpr std::int32_t kCenterLabelBottom = -15;

}

void GameController::BlueScoreTextClick()
{
    if (SB2BlueAnimCounter > kLastUpFrom)
        return;
    prefs().set_string(keys::SB2lastDown, stored::MarkerUp);
    show_only(SB2BlueFlips, SB2BlueAnimCounter, SB2BlueAnimCounter + 1);
    prefs().set_int(keys::SB2BlueAnimCounter, SB2BlueAnimCounter);
    SB2BlueFlips.at(SB2BlueAnimCounter).play("w");
    ++SB2BlueAnimCounter;
    count_up(prefs(), keys::BlueScoreText, BlueScoreText, kLabelTop);
}

// Unlike the red side, the blue down step leaves the blue label count where it is.
void GameController::BlueScoreTextClickDown()
{
    prefs().set_string(keys::SB2lastDown, stored::MarkerDown);
    prefs().set_int(keys::SB2BlueAnimCounter, SB2BlueAnimCounter);
    turn_back(SB2BlueFlips, SB2BlueAnimCounter);
    if (SB2BlueAnimCounter == 0)
        return;
    --SB2BlueAnimCounter;
    // Replaces the "w" that turn_back asked of this card in the same frame.
    SB2BlueFlips.at(SB2BlueAnimCounter).play("ss");
}

void GameController::RedScoreTextClick()
{
    if (SB2RedAnimCounter > kLastUpFrom)
        return;
    prefs().set_string(keys::SB2lastDownRed, stored::MarkerUp);
    show_only(SB2RedFlips, SB2RedAnimCounter, SB2RedAnimCounter + 1);
    prefs().set_int(keys::SB2RedAnimCounter, SB2RedAnimCounter);
    SB2RedFlips.at(SB2RedAnimCounter).play("w");
    ++SB2RedAnimCounter;
    count_up(prefs(), keys::RedScoreText, RedSCoreText, kLabelTop);
}

// The red label count goes down to 0, not to the -15 of board 1.
void GameController::RedScoreTextClickDown()
{
    prefs().set_string(keys::SB2lastDownRed, stored::MarkerDown);
    prefs().set_int(keys::SB2RedAnimCounter, SB2RedAnimCounter);
    turn_back(SB2RedFlips, SB2RedAnimCounter);
    if (SB2RedAnimCounter == 0)
        return;
    --SB2RedAnimCounter;
    SB2RedFlips.at(SB2RedAnimCounter).play("ss");
    std::int32_t v = prefs().get_int(keys::RedScoreText);
    if (v <= 0)
        return;
    RedSCoreText->set_text(std::to_string(v - 1));
    prefs().set_int(keys::RedScoreText, v - 1);
}

// Expects both side counters at 0; the replay works as board 1's does, including the single step
// back after a down step from the top card.
void GameController::ScoreBoard2Startup()
{
    std::int32_t n = prefs().get_int(keys::SB2BlueAnimCounter);
    std::string m = prefs().get_string(keys::SB2lastDown);
    // Up steps past the top are refused and change nothing, so the replay stops there.
    for (std::int64_t i = 0; i <= n && SB2BlueAnimCounter <= kLastUpFrom; ++i)
        BlueScoreTextClick();
    if (m != stored::MarkerUp) {
        BlueScoreTextClickDown();
        if (SB2BlueAnimCounter > n - 1)
            BlueScoreTextClickDown();
    }

    n = prefs().get_int(keys::SB2RedAnimCounter);
    m = prefs().get_string(keys::SB2lastDownRed);
    for (std::int64_t i = 0; i <= n && SB2RedAnimCounter <= kLastUpFrom; ++i)
        RedScoreTextClick();
    if (m != stored::MarkerUp) {
        RedScoreTextClickDown();
        if (SB2RedAnimCounter > n - 1)
            RedScoreTextClickDown();
    }
}

// The score reset has set both counters to 0 and stored 14 and "s" for both sides.
void GameController::Scoreboard2Reset() { ScoreBoard2Startup(); }

// Ignored until the centre restore has read "SB2CenterScore", which this step would overwrite. An
// up step with no card left to turn is refused, so the stored count always equals the counter.
void GameController::ScoreBoard2CenterClick()
{
    if (!centerRestored || centerCounter >= centerFlips.length())
        return;
    ++SB2CenterScore;
    prefs().set_int(keys::SB2CenterScore, SB2CenterScore);
    show_only(centerFlips, centerCounter, centerCounter + 1);
    centerFlips.at(centerCounter).play_from_start("sSmall");
    ++centerCounter;
    std::int32_t v = prefs().get_int(keys::B2CenterScoreText) + 1;
    B2RedBlueCenterText->set_text(std::to_string(v));
    prefs().set_int(keys::B2CenterScoreText, v);
}

void GameController::ScoreBoard2CenterClickDown()
{
    if (!centerRestored)
        return;
    show_only(centerFlips, centerCounter - 1, centerCounter);
    if (centerCounter == 0)
        return;
    --SB2CenterScore;
    prefs().set_int(keys::SB2CenterScore, SB2CenterScore);
    --centerCounter;
    centerFlips.at(centerCounter).play_from_start("ss");
    flip_steps::count_down(prefs(), keys::B2CenterScoreText, B2RedBlueCenterText, kCenterLabelBottom);
}

// Expects the centre counter and SB2CenterScore at 0; replays the stored number of up steps and
// hides the card the last of them turned away.
void GameController::ScoreBoard2_Center_Startup()
{
    std::int32_t a = prefs().get_int(keys::SB2CenterScore);
    centerRestored = true;
    if (a == 0)
        return;
    for (std::int32_t i = 0; i < a && centerCounter < centerFlips.length(); ++i)
        ScoreBoard2CenterClick();
    if (a >= 1)
        centerFlips.at(a - 1).object().set_active(false);
}

void all_teams_names::ResetB2Score()
{
    GameController& controller = *GameController::instance;
    controller.SB2BlueAnimCounter = 0;
    controller.SB2RedAnimCounter = 0;
    prefs().set_int(keys::SB2BlueAnimCounter, flip_steps::kStoredZero);
    prefs().set_int(keys::SB2RedAnimCounter, flip_steps::kStoredZero);
    prefs().set_string(keys::SB2lastDownRed, stored::MarkerUp);
    prefs().set_string(keys::SB2lastDown, stored::MarkerUp);
    controller.centerCounter = 0;
    show_only(controller.centerFlips, 0, 0);
    controller.centerFlips.at(0).play_from_start("s");
    controller.Scoreboard2Reset();
    start_sequence(waitforsomeSB2());
}

// The centre's stored count goes to 0 only now, 0.1 s after the reset.
rt::StepSequence all_teams_names::waitforsomeSB2()
{
    co_await rt::wait_seconds(0.1f);
    GameController& controller = *GameController::instance;
    controller.SB2BlueFlips.at(flip_steps::kBelowZero).object().set_active(false);
    prefs().set_int(keys::SB2CenterScore, 0);
    controller.SB2CenterScore = 0;
}

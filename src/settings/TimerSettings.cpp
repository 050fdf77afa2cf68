// The timer section of the settings panel: plus and minus for the minutes and the seconds of board
// 4's match time, and the button that opens the section. The set time lives in memory only.

#include "boards/TimerText.h"
#include "core/GameController.h"
#include "core/Names.h"
#include "settings/settingManager.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

// One of the two set values with its label and its upper end (the lower end is 0 for both).
struct SetValue {
    std::int32_t& value;
    rt::Ref<rt::Text>& label;
    std::int32_t most;
};

// Board 4 shows the minutes in two digit cells, so the setting stops at 99: a third digit would
// fall off the board and its miniature while the panel showed it.
constexpr std::int32_t kMostMinutes = 99;
constexpr std::int32_t kMostSeconds = 60;

SetValue minutes_of(settingManager& s) { return { s.MinitePlus, s.miniteText, kMostMinutes }; }
SetValue seconds_of(settingManager& s) { return { s.Secplus, s.SecondText, kMostSeconds }; }

// A set value is read within its ends: one held above the top (a scene's start value, say) counts
// as the top, one below 0 as 0.
std::int32_t held(SetValue const& v) { return std::clamp(v.value, std::int32_t { 0 }, v.most); }

// Stops the timer and marks the time changed, sets the value (its label is written only when the
// value changes), then shows both set labels on the board.
void change(settingManager& s, SetValue v, std::int32_t to)
{
    s.TimeChanged = true;
    s.timersupportFunction();
    if (v.value != to) {
        v.value = to;
        v.label->set_text(timer_text::two_digits(v.value));
    }
    GameController& controller = *GameController::instance;
    controller.B4TimerMinite->set_text(s.miniteText->text());
    controller.B4timerSeconds->set_text(s.SecondText->text());
}

// A plus at the top does nothing at all; a minus at 0 leaves 0 but still stops the timer and puts
// the set time on the board. A value held outside its ends comes back within them at either step.
void step_up(settingManager& s, SetValue v)
{
    std::int32_t now = held(v);
    if (now == v.most && v.value == now)
        return;
    change(s, v, now == v.most ? now : now + 1);
}

void step_down(settingManager& s, SetValue v)
{
    std::int32_t now = held(v);
    change(s, v, now == 0 ? 0 : now - 1);
}

}

void settingManager::minitePlusFunction() { step_up(*this, minutes_of(*this)); }
void settingManager::miniteMinusFunction() { step_down(*this, minutes_of(*this)); }
void settingManager::secondPlusFunction() { step_up(*this, seconds_of(*this)); }
void settingManager::secondMinusFunction() { step_down(*this, seconds_of(*this)); }

void settingManager::OnTimerSettings()
{
    GameController& controller = *GameController::instance;
    timerselected = false;
    DisableScroll();
    openOptionsTempFunction();

    timerSettings->set_active(true);
    TimerAnimator->play(states::TimerResetopen);
    resetOptionWith_time->play(states::ResetOptionsclose);

    ScrollMinite->set_text(std::to_string(MinitePlus));
    ScrollSecond->set_text(std::to_string(Secplus));
    controller.B4TimerMinite->set_text(miniteText->text());
    controller.B4timerSeconds->set_text(SecondText->text());

    // A plus and a minus each: the labels are rendered again, the time is marked changed and the
    // timer stops. Seconds at 60 come out as 59, since the plus refuses there and the minus does
    // not. The minutes at their top go down first and up again, so that opening the section never
    // takes a minute off (and a value held above the top comes out as the top).
    secondPlusFunction();
    secondMinusFunction();
    if (held(minutes_of(*this)) == kMostMinutes) {
        miniteMinusFunction();
        minitePlusFunction();
    } else {
        minitePlusFunction();
        miniteMinusFunction();
    }

    bool was_on = isTimerSettingsOn;
    isTimerSettingsOn = !was_on;
    controller.startImage->set_active(was_on);

    // The board shows the set time without leading zeros ("5" "59"); the start tap reads it as it
    // reads any decimal label.
    controller.B4TimerMinite->set_text(std::to_string(MinitePlus));
    controller.B4timerSeconds->set_text(std::to_string(Secplus));
    controller.MiliSecondText->set_text(timer_text::kZero);
    controller.MiliSeconds = timer_text::kTicksPerSecond;
}

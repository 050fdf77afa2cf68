// The timer section of the settings panel: plus and minus for the minutes and the seconds of board
// 4's match time, and the button that opens the section. The set time lives in memory only.

#include "boards/TimerText.h"
#include "core/GameController.h"
#include "core/Names.h"
#include "settings/settingManager.h"

#include <cstdint>
#include <limits>
#include <string>

namespace {

// One of the two set values with its label and its upper end (the lower end is 0 for both).
struct SetValue {
    std::int32_t& value;
    rt::Ref<rt::Text>& label;
    std::int32_t most;
};

// Minutes have no upper end of their own; the largest 32-bit value is refused a further plus
// rather than wrapping to a negative time.
constexpr std::int32_t kMostMinutes = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMostSeconds = 60;
constexpr float kTicksPerSecond = 20;

SetValue minutes_of(settingManager& s) { return { s.MinitePlus, s.miniteText, kMostMinutes }; }
SetValue seconds_of(settingManager& s) { return { s.Secplus, s.SecondText, kMostSeconds }; }

// Both steps stop the timer and mark the time changed before they change the value, then show
// both set labels on the board. A plus at the upper end does nothing at all; a minus at 0 still
// stops the timer and puts the set time on the board.
void step_up(settingManager& s, SetValue v)
{
    if (v.value >= v.most)
        return;
    s.TimeChanged = true;
    s.timersupportFunction();
    v.value += 1;
    v.label->set_text(timer_text::two_digits(v.value));
    GameController& controller = *GameController::instance;
    controller.B4TimerMinite->set_text(s.miniteText->text());
    controller.B4timerSeconds->set_text(s.SecondText->text());
}

void step_down(settingManager& s, SetValue v)
{
    s.TimeChanged = true;
    s.timersupportFunction();
    if (v.value != 0) {
        v.value -= 1;
        v.label->set_text(timer_text::two_digits(v.value));
    }
    GameController& controller = *GameController::instance;
    controller.B4TimerMinite->set_text(s.miniteText->text());
    controller.B4timerSeconds->set_text(s.SecondText->text());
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
    // not.
    secondPlusFunction();
    secondMinusFunction();
    minitePlusFunction();
    miniteMinusFunction();

    bool was_on = isTimerSettingsOn;
    isTimerSettingsOn = !was_on;
    controller.startImage->set_active(was_on);

    // The board shows the set time without leading zeros ("5" "59"); the start tap reads it as it
    // reads any decimal label.
    controller.B4TimerMinite->set_text(std::to_string(MinitePlus));
    controller.B4timerSeconds->set_text(std::to_string(Secplus));
    controller.MiliSecondText->set_text(timer_text::kZero);
    controller.MiliSeconds = kTicksPerSecond;
}

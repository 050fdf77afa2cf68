// Board 4's match timer, methods of GameController. The timer counts with deferred calls one
// second apart: the second step requests the next one, and the minute step when the seconds have
// run down. Every way of stopping the timer goes through halt_timer(), which also drops the steps
// still pending, so a pause never changes the time shown, a stopped timer never sounds, and a run
// that resumes has exactly one step per second, however late a frame comes.

#include "boards/TimerText.h"
#include "core/GameController.h"
#include "core/Names.h"
#include "runtime/time/Clock.h"
#include "settings/settingManager.h"

namespace {

// Taps and second steps within this long after an accepted start or pause tap are ignored.
constexpr float kDeadTime = 0.5f;
constexpr float kSecond = 1.0f;
constexpr float kTick = 0.05f;

}

void GameController::StartB4Timer()
{
    float now = clock().time();
    if (!(now > nextTime))
        return;
    nextTime = now + kDeadTime;
    settingManager& settings = *settingManager::instance;
    settings.timerselected = true;

    auto minutes = timer_text::parse_whole(B4TimerMinite->text());
    auto seconds = timer_text::parse_whole(B4timerSeconds->text());
    if (!minutes || !seconds)
        return;
    B4timerMiniteCounter = *minutes;
    B4timerSecondsCounter = *seconds;
    std::int32_t& mi = B4timerMiniteCounter;
    std::int32_t& se = B4timerSecondsCounter;

    // The first start after a change of the setting takes one second off at once, unless that
    // would leave nothing to count.
    if (settings.TimeChanged && se != 0) {
        if (!(mi == 0 && se == 1))
            se -= 1;
        settings.TimeChanged = false;
    }

    if (StartTimer) {
        halt_timer();
        if (startImage->active_self() || (mi == 0 && se == 0))
            return;
        PauseImage->set_active(true);
        stopClickOnTimer();
        return;
    }

    PauseImage->set_active(false);
    B4TimerMinite->set_text(timer_text::two_digits(mi));
    B4timerSeconds->set_text(timer_text::two_digits(se));
    if (mi == 0 && se == 0)
        return;
    if (se == 0) {
        mi -= 1;
        se = 60;
        B4TimerMinite->set_text(timer_text::two_digits(mi));
        B4timerSeconds->set_text(timer_text::two_digits(se));
    }
    StartTimer = true;
    invoke(calls::waitforTimer, kSecond);
    startImage->set_active(false);
    invoke(calls::startClickOnTimer, kDeadTime);
}

void GameController::waitforTimer()
{
    if (!(clock().time() > nextTime) || !StartTimer)
        return;
    MiliSeconds = timer_text::kTicksPerSecond;
    MiliSecondText->set_text(timer_text::two_digits(static_cast<std::int32_t>(MiliSeconds)));
    std::int32_t& se = B4timerSecondsCounter;
    se -= 1;
    B4timerSeconds->set_text(timer_text::two_digits(se));
    if (se == 0) {
        se = 60;
        invoke(calls::changeminite, kSecond);
    }
    if (B4TimerMinite->text() == timer_text::kMinusOneMinute)
        B4TimerMinite->set_text(timer_text::kZero);
    if (StartTimer)
        invoke(calls::ContinueTimer, kSecond);
}

// When both fall due at once this runs before ContinueTimer, which was requested after it; the
// end test of ContinueTimer relies on that order.
void GameController::changeminite()
{
    if (B4TimerMinite->text() == timer_text::kMinusOneMinute) {
        B4TimerMinite->set_text(timer_text::kZero);
        return;
    }
    B4timerMiniteCounter -= 1;
    B4TimerMinite->set_text(timer_text::two_digits(B4timerMiniteCounter));
}

void GameController::ContinueTimer()
{
    if (!StartTimer)
        return;
    if (time_over()) {
        // Time over. StartTimer stays set: the next tap reads "00" "00", clears it and starts
        // nothing.
        TimerOver->play();
        stopMiliSeconds();
        B4TimerMinite->set_text(timer_text::kZero);
        MiliSecondText->set_text(timer_text::kZero);
        return;
    }
    waitforTimer();
}

void GameController::startClickOnTimer() { click_on_timer->set_active(true); }

void GameController::stopClickOnTimer()
{
    click_on_timer->set_active(false);
    stopMiliSeconds();
}

void GameController::startMiliSeconds()
{
    stopMiliSeconds();
    m_tick = start_sequence(miliSeconds());
}

void GameController::stopMiliSeconds()
{
    if (m_tick)
        stop_sequence(m_tick);
    m_tick = {};
}

// One tick every 0.05 s: the second step sets the counter back to 20 once a second, so the tick
// label counts "20" down towards "00" within each second. Runs until the timer is paused or over.
rt::StepSequence GameController::miliSeconds()
{
    for (;;) {
        if (B4TimerMinite->text() == timer_text::kZero && B4timerSeconds->text() == timer_text::kZero) {
            MiliSecondText->set_text(timer_text::kZero);
            co_return;
        }
        if (startImage->active_self())
            co_return;
        if (MiliSeconds == timer_text::kTicksPerSecond)
            MiliSecondText->set_text(timer_text::two_digits(static_cast<std::int32_t>(MiliSeconds)));
        co_await rt::wait_seconds(kTick);
        if (MiliSeconds != 0) {
            MiliSeconds -= 1;
            MiliSecondText->set_text(timer_text::two_digits(static_cast<std::int32_t>(MiliSeconds)));
        } else if (time_over()) {
            co_return;
        } else {
            MiliSeconds = timer_text::kTicksPerSecond;
        }
        if (PauseImage->active_self())
            co_return;
    }
}

void GameController::StopB4Timer() { halt_timer(); }

bool GameController::time_over() const { return B4timerSecondsCounter == 60 && B4timerMiniteCounter == -1; }

bool GameController::b4_timer_counting() const { return StartTimer && !time_over(); }

void GameController::halt_timer()
{
    StartTimer = false;
    // The running mark of a start less than 0.5 s ago would otherwise show, and start the ticks,
    // on a stopped timer.
    cancel_invoke(calls::startClickOnTimer);
    cancel_invoke(calls::waitforTimer);
    cancel_invoke(calls::ContinueTimer);
    cancel_invoke(calls::changeminite);
}

#include "boards/TimerText.h"
#include "core/GameController.h"
#include "settings/settingManager.h"

// The set time on the board is a stopped timer, and looks it: the tick cell reads "00" and the
// running mark goes with the tick sequence, which would otherwise tick on under the set time (it
// ends only at a pause, at the end of the time or under the start face) and leave whatever tick it
// had last written.
void settingManager::timersupportFunction()
{
    GameController& controller = *GameController::instance;
    controller.B4TimerMinite->set_text(miniteText->text());
    controller.B4timerSeconds->set_text(SecondText->text());
    controller.PauseImage->set_active(false);
    // Through the controller's stop, which also drops the steps still pending, so none of them
    // changes the set time that was just put on the board.
    controller.StopB4Timer();
    controller.stopClickOnTimer();
    controller.MiliSeconds = timer_text::kTicksPerSecond;
    controller.MiliSecondText->set_text(timer_text::kZero);
    timerselected = false;
}

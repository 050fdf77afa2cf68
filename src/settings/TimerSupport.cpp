#include "core/GameController.h"
#include "settings/settingManager.h"

void settingManager::timersupportFunction()
{
    GameController& controller = *GameController::instance;
    controller.B4TimerMinite->set_text(miniteText->text());
    controller.B4timerSeconds->set_text(SecondText->text());
    controller.PauseImage->set_active(false);
    // Through the controller's stop, which also drops the steps still pending, so none of them
    // changes the set time that was just put on the board.
    controller.StopB4Timer();
    timerselected = false;
}

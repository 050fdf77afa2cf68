#include "boards/scoreboard1.h"

#include "core/GameController.h"
#include "core/Keys.h"
#include "runtime/store/PrefStore.h"
#include "settings/settingManager.h"

#include <string>

void scoreboard1::start()
{
    settingManager::instance->SettingsOBJ->set_active(false);
    startcalled = 1;
}

void scoreboard1::on_enable()
{
    GameController& controller = *GameController::instance;
    // Shown again: hide the card each side's last step left turned away. With the blue counter
    // at 0 there is no such card on the blue side, and neither side is touched.
    if (startcalled == 1 && controller.BlueAnimCounter != 0) {
        controller.BlueFlips.at(controller.BlueAnimCounter - 1).object().set_active(false);
        if (controller.RedAnimCounter != 0)
            controller.RedFlips.at(controller.RedAnimCounter - 1).object().set_active(false);
    }
    controller.B1BlueScoreText->set_text(std::to_string(prefs().get_int(keys::B1BlueScoreText)));
    controller.B1RedSCoreText->set_text(std::to_string(prefs().get_int(keys::B1RedScoreText)));
    controller.B1InputBlue->set_text(prefs().get_string(keys::B1BlueTeamName));
    controller.B1InputRed->set_text(prefs().get_string(keys::B1RedTeamName));
}

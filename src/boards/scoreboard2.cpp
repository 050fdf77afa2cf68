#include "boards/scoreboard2.h"

#include "core/GameController.h"
#include "core/Keys.h"
#include "runtime/store/PrefStore.h"

#include <string>

void scoreboard2::start() { startcalled = 1; }

// The side labels are left as they are; only the centre label is refreshed.
void scoreboard2::on_enable()
{
    GameController& controller = *GameController::instance;
    // Shown again: hide the card each side's last step left turned away. With the blue counter
    // at 0 there is no such card on the blue side, and neither side is touched.
    if (startcalled == 1 && controller.SB2BlueAnimCounter != 0) {
        controller.SB2BlueFlips.at(controller.SB2BlueAnimCounter - 1).object().set_active(false);
        if (controller.SB2RedAnimCounter != 0)
            controller.SB2RedFlips.at(controller.SB2RedAnimCounter - 1).object().set_active(false);
    }
    controller.B2InputBlue->set_text(prefs().get_string(keys::B2BlueTeamName));
    controller.B2InputRed->set_text(prefs().get_string(keys::B2RedTeamName));
    controller.B2RedBlueCenterText->set_text(std::to_string(prefs().get_int(keys::B2CenterScoreText)));
}

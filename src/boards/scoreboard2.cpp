#include "boards/scoreboard2.h"

#include "boards/FlipSide.h"
#include "core/GameController.h"
#include "core/Keys.h"
#include "runtime/store/PrefStore.h"
#include "settings/settingManager.h"

void scoreboard2::start()
{
    startcalled = 1;
    settingManager::instance->ShowStoredColours(2);
}

// The side labels are left as they are; only the centre label is refreshed.
void scoreboard2::on_enable()
{
    GameController& controller = *GameController::instance;
    if (startcalled == 1)
        flip_cards::hide_turned_away(controller.board2_blue(), controller.board2_red());
    controller.B2InputBlue->set_text(prefs().get_string(keys::B2BlueTeamName));
    controller.B2InputRed->set_text(prefs().get_string(keys::B2RedTeamName));
    controller.board2_centre_label().show(prefs());
}

/*
 * Fills board 1's view from the store on every enable, while start() does the one-time setup and
 * sets the flag that on_enable() tests.
 */
#include "boards/scoreboard1.h"

#include "boards/FlipSide.h"
#include "core/GameController.h"
#include "core/Keys.h"
#include "runtime/store/PrefStore.h"
#include "settings/settingManager.h"

void scoreboard1::start()
{
    settingManager::instance->SettingsOBJ->set_active(false);
    startcalled = 1;
    settingManager::instance->ShowStoredColours(1);
}

void scoreboard1::on_enable()
{
    GameController& controller = *GameController::instance;
    FlipSide blue = controller.board1_blue();
    FlipSide red = controller.board1_red();
    // Until start() has run the flag is 0, and the cards stay as they are.
    if (startcalled == 1)
        flip_cards::hide_turned_away(blue, red);
    blue.label_count().show(prefs());
    red.label_count().show(prefs());
    controller.B1InputBlue->set_text(prefs().get_string(keys::B1BlueTeamName));
    controller.B1InputRed->set_text(prefs().get_string(keys::B1RedTeamName));
}

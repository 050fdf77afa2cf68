/*
 * Runs the shared numeric refresh for board 4, then hides Without_timer, which carousel steps
 * towards other boards activate again.
 */
#include "boards/scoreboard4.h"

#include "boards/NumericSides.h"
#include "core/GameController.h"
#include "settings/settingManager.h"

void scoreboard4::on_enable()
{
    numeric_steps::refresh(*GameController::instance, prefs(), numeric_steps::kB4Blue, numeric_steps::kB4Red);
    settingManager::instance->Without_timer->set_active(false);
}

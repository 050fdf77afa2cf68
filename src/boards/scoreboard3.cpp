/*
 * Hands board 3's blue and red side descriptions to the shared numeric refresh.
 */
#include "boards/scoreboard3.h"

#include "boards/NumericSides.h"
#include "core/GameController.h"

void scoreboard3::on_enable()
{
    numeric_steps::refresh(*GameController::instance, prefs(), numeric_steps::kB3Blue, numeric_steps::kB3Red);
}

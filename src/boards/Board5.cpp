// Board 5: digit tiles that roll to each digit, two per side and a third from 100. The steps keep
// the side's total and its last two digits in memory and write all three at once; the view's
// ScoreBoard5 rebuilds the tiles from the store whenever the view is shown.

#include "boards/TileSides.h"
#include "chooser/all_teams_names.h"
#include "core/GameController.h"
#include "core/Keys.h"
#include "runtime/store/PrefStore.h"

using tile_steps::kLeft;
using tile_steps::kRight;

void GameController::SB5LeftSideClick() { tile_steps::up(*this, prefs(), kLeft); }
void GameController::SB5LeftSideClickDown() { tile_steps::down(*this, prefs(), kLeft); }
void GameController::SB5RightSideClick() { tile_steps::up(*this, prefs(), kRight); }
void GameController::SB5RightSideClickDown() { tile_steps::down(*this, prefs(), kRight); }

// The digit keys are deleted, so they read 0 until the next step. The live digits go back to 0
// too: the refresh that normally follows the reset reloads them from the store, but a step taken
// before it would otherwise store digits that do not match the total.
void all_teams_names::ResetB5Score()
{
    GameController& controller = *GameController::instance;
    controller.SB5TotalScoreLeft = 0;
    controller.SB5TotalScoreRight = 0;
    prefs().set_int(keys::SB5TotalLeft, 0);
    prefs().set_int(keys::SB5TotalRight, 0);
    prefs().delete_key(keys::SB5Left);
    prefs().delete_key(keys::SB5Right);
    prefs().delete_key(keys::SB5RightTenNumberCounter);
    prefs().delete_key(keys::SB5LeftTenNumberCounter);
    for (auto const* side : { &kLeft, &kRight }) {
        controller.*side->ones = 0;
        controller.*side->tens = 0;
    }
}

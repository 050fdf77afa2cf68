// Boards 3 and 4: a plain number per side, 0..199. The store is the whole state: each step reads
// its side's key, checks one bound, shows the new number and writes it back, so a value put into
// the store elsewhere is picked up by the next step. The fade and the blink that dress a change are
// played by the gesture dispatcher before it requests the step.

#include "boards/NumericSides.h"
#include "chooser/all_teams_names.h"
#include "core/GameController.h"
#include "runtime/store/PrefStore.h"

using numeric_steps::kB3Blue;
using numeric_steps::kB3Red;
using numeric_steps::kB4Blue;
using numeric_steps::kB4Red;

void GameController::B3BlueScoreTextClick() { numeric_steps::up(*this, prefs(), kB3Blue); }
void GameController::B3BlueScoreTextClickDown() { numeric_steps::down(*this, prefs(), kB3Blue); }
void GameController::B3RedScoreTextClick() { numeric_steps::up(*this, prefs(), kB3Red); }
void GameController::B3RedScoreTextClickDown() { numeric_steps::down(*this, prefs(), kB3Red); }
void GameController::B4BlueScoreTextClick() { numeric_steps::up(*this, prefs(), kB4Blue); }
void GameController::B4BlueScoreTextClickDown() { numeric_steps::down(*this, prefs(), kB4Blue); }
void GameController::B4RedScoreTextClick() { numeric_steps::up(*this, prefs(), kB4Red); }
void GameController::B4RedScoreTextClickDown() { numeric_steps::down(*this, prefs(), kB4Red); }

void all_teams_names::ResetB3Score() { numeric_steps::reset(*GameController::instance, prefs(), kB3Blue, kB3Red); }
void all_teams_names::ResetB4Score() { numeric_steps::reset(*GameController::instance, prefs(), kB4Blue, kB4Red); }

#pragma once

#include "boards/NumericSteps.h"
#include "core/Keys.h"
#include "core/Names.h"

// The four sides of boards 3 and 4, shared by the handlers and the views' refreshes.
namespace numeric_steps {

// Board 3's blue down step plays its side's fade itself as well; no other step of the family
// plays anything of its own.
inline constexpr NumericSide kB3Blue { keys::B3BlueScoreText, &GameController::B3BlueScoreText, keys::B3BlueTeamName,
    &GameController::B3InputBlue, &GameController::SB3Anim, states::SB3FadeINfadeOut };
inline constexpr NumericSide kB3Red { keys::B3RedScoreText, &GameController::B3RedSCoreText, keys::B3RedTeamName,
    &GameController::B3InputRed };
inline constexpr NumericSide kB4Blue { keys::B4BlueScoreText, &GameController::B4BlueScoreText, keys::B4BlueTeamName,
    &GameController::B4InputBlue };
inline constexpr NumericSide kB4Red { keys::B4RedScoreText, &GameController::B4RedSCoreText, keys::B4RedTeamName,
    &GameController::B4InputRed };

static_assert(!kB3Blue.down_effect.empty() && kB3Red.down_effect.empty() && kB4Blue.down_effect.empty()
        && kB4Red.down_effect.empty(),
    "only board 3's blue down step plays an effect of its own");

}

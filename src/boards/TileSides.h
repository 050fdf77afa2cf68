/*
 * Binds each side of the tile board to its controller fields, animation states, store keys and
 * delayed call, so that the shared step and rebuild routines can serve both sides.
 */
#pragma once

#include "boards/TileSteps.h"
#include "core/Keys.h"
#include "core/Names.h"

// Board 5's two sides: left is the blue side, right the red one.
namespace tile_steps {

using G = GameController;

// The values follow the field order of TileSide. Neighbours such as ones and tens have the same
// type, so swapping them would still compile.
inline constexpr TileSide kLeft { &G::SB5TotalScoreLeft, &G::NUMBERCounter, &G::TenNumberCounter, &G::LeftSideLeftanim,
    &G::LeftSideRightanim, &G::LeftSideThreeDigit, &G::LeftSideThreeActivate, states::SB5LeftSubHolder,
    states::SB5LeftSubHolderClose, keys::SB5TotalLeft, keys::SB5Left, keys::SB5LeftTenNumberCounter, keys::B5BlueTeamName,
    &G::B5InputBlue, calls::UpdateBoard };
inline constexpr TileSide kRight { &G::SB5TotalScoreRight, &G::NUMBERCounterRight, &G::TenNumberCounterRight,
    &G::RightSideLeftanim, &G::RightSideRightanim, &G::RightSideThreeDigit, &G::RightSideTheeActivate,
    states::SB5RightSubHolder, states::SB5RightSubHolderClose, keys::SB5TotalRight, keys::SB5Right,
    keys::SB5RightTenNumberCounter, keys::B5RedTeamName, &G::B5InputRed, calls::UpdateBoardRightSide };

// A shared key would let one side's step overwrite the other side's stored number.
static_assert(kLeft.total_key != kRight.total_key && kLeft.ones_key != kRight.ones_key && kLeft.tens_key != kRight.tens_key,
    "each side writes only its own keys");

}

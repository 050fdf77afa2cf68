/*
 * Switches a third tile's object on or off and plays its "0" when it comes on. The left and right
 * operations use the same object field and differ only in the controller's animator.
 */
#include "boards/SB5OnOff3Score.h"

#include "boards/TileSteps.h"
#include "core/GameController.h"

void SB5OnOff3Score::OnObjectNow()
{
    Left3LeftSide->set_active(true);
    GameController::instance->LeftSideThreeDigit->play(tile_steps::digit_state(0));
}

void SB5OnOff3Score::OffObjectNow() { Left3LeftSide->set_active(false); }

void SB5OnOff3Score::OnObjectRightSide()
{
    Left3LeftSide->set_active(true);
    GameController::instance->RightSideThreeDigit->play(tile_steps::digit_state(0));
}

void SB5OnOff3Score::OffObjectRightSide() { Left3LeftSide->set_active(false); }

#include "core/falseTouch.h"

#include "core/GameController.h"

void falseTouch::falseTouchDetect()
{
    GameController& controller = *GameController::instance;
    controller.RightSidetoucher = false;
    controller.LeftSidetoucher = false;
    // The centre flag goes too: left set, a centre touch followed by a tap on a name field of
    // board 2 would score the centre.
    controller.CenterToucher = false;
}

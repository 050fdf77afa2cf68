#pragma once

#include "runtime/scene/Component.h"

// Bound by the scene to the press of every element that lies over a half but must not score: the
// team-name fields and board 4's timer. A press there reaches the element, not the half's touch
// area, so the touch flags would still name the area touched before and the gesture dispatcher
// would score that side (or board 2's centre) when the finger comes up.
class falseTouch : public rt::ComponentOf<falseTouch> {
public:
    // Clears all three touch flags of GameController, so the finger-up that follows scores nothing.
    void falseTouchDetect();
};

#pragma once

class GameController;
class falseTouch;

namespace rt {
class SceneObject;
}

namespace content {

// Board 4's match timer, "B4Timer", at the top centre of `board4` between the name fields: the
// minutes, seconds and tick labels on a dark plate, the start face (startImage), the pause overlay
// (PauseImage), the running mark (click_on_timer; the tick sequence starts each time it shows), a
// tap area over all of it bound to StartB4Timer whose press scores no side, and the "TimerOver"
// buzzer. Wires the timer's fields of the controller.
//
// Call it after the board's halves, so the timer lies over the half's touch areas.
void build_match_timer(rt::SceneObject& board4, GameController&, falseTouch&);

}

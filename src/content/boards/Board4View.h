#pragma once

class GameController;
class falseTouch;

namespace rt {
class SceneObject;
}

namespace content {

// Board 4's view "ScoreBoard4", inactive, under `boards`: per side a display panel whose
// seven-segment digits blink on a change, the name field, and between the sides the match timer's
// panel: minutes, seconds and tick digits, the start face "startImage", the pause face
// "PauseImage" and the running mark "click_on_timer" (the tick sequence starts each time it shows),
// a tap area over the panel bound to StartB4Timer whose press scores no side, and the "TimerOver"
// buzzer. The board's animator ScoreBoard4anim on the view has the side swap on its first layer and
// the blinks on a layer of their own. Laid out for the canvas's shape: each display as large as
// its half allows under the name field, the timer on the seam under them, its tap area with it,
// every panel painted for its size. Wires board 4's fields of the controller, the timer's
// included.
rt::SceneObject& build_board4_view(rt::SceneObject& boards, GameController&, falseTouch&);

}

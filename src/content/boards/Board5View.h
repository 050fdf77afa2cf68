#pragma once

class GameController;

namespace rt {
class SceneObject;
}

namespace content {

// Board 5's view "ScoreBoard5", inactive, under `boards`. Per side a holder (the animator
// "LeftSideThreeActivate" / "RightSideTheeActivate", with SB5OnOff3Score) and its three rolling
// digit tiles, the third hidden until the holder opens it from 100, and the name field; the side
// swap on the view's own animator SwipeAnim; last, the object carrying ScoreBoard5, which enables
// after every tile. Laid out for the canvas's shape: each side's tiles as large as its half allows
// under the name field, their pictures painted for that size, and the rolls and the holder's
// moves made for it. Wires board 5's fields of the controller.
rt::SceneObject& build_board5_view(rt::SceneObject& boards, GameController&);

}

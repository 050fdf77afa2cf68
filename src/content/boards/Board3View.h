#pragma once

class GameController;

namespace rt {
class SceneObject;
}

namespace content {

// Board 3's view "ScoreBoard3", inactive, under `boards`: per side a large number that fades out
// and in on a change, the name field, and the board's animator SB3Anim on the view with the side
// swap on its first layer and the fades on a layer of their own, so a fade never undoes a swap.
// Laid out for the canvas's shape: each number on its plate as large as its half allows under the
// name field, its plate painted for that size. Wires board 3's fields of the controller.
rt::SceneObject& build_board3_view(rt::SceneObject& boards, GameController&);

}

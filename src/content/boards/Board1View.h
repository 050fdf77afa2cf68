#pragma once

class GameController;

namespace rt {
class SceneObject;
}

namespace content {

// Board 1's view "ScoreBoard1", inactive, under `boards`: the blue and red halves with their name
// fields and 215 flip cards each, the hidden label-count texts, the side-swap animator and the
// scoreboard1 component. Wires board 1's fields of the controller.
rt::SceneObject& build_board1_view(rt::SceneObject& boards, GameController&);

}

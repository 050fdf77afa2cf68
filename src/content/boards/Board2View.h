#pragma once

class GameController;

namespace rt {
class SceneObject;
}

namespace content {

// Board 2's view "ScoreBoard2", inactive, under `boards`: board 1's two halves with 215 flip cards
// each, plus the centre counter between them, a smaller stack of 100 cards showing 0..99; the
// hidden label-count texts, the side-swap animator and the scoreboard2 component. Wires board 2's
// fields of the controller.
rt::SceneObject& build_board2_view(rt::SceneObject& boards, GameController&);

inline constexpr int kCentreCardCount = 100;

}

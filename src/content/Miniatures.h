#pragma once

#include "runtime/math/Math.h"

class GameController;

namespace rt {
class SceneObject;
}

namespace content {

// The miniature of board `board` (1..5) for the carousel: a copy of the board at the canvas's size
// ("Miniature", 1280x720 in its own units) placed at `at` in `card` and scaled by `scale`, with its
// component (miniscoreboard1 .. miniScoreBoard5) wired to its halves, labels and name fields and to
// the full-size board's blue half. Board 5's digit images are wired into the controller.
//
// Each half is a backdrop in a holder of its own ("BlueAnchor", "RedAnchor"), placed so that the
// miniature's own local x values put the halves in their normal and swapped places; the halves of
// boards 2 and 5 leave a gap between them (board 2's centre card stands in it). The name fields
// take no typing: what a person typed there would never be stored.
rt::SceneObject& build_miniature(rt::SceneObject& card, int board, GameController&, rt::Vec2 at, float scale);

}

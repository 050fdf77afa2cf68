#pragma once

#include "runtime/scene/Component.h"

namespace rt {
class Scene;
}

namespace content {

// Shows one board's view in place of the one start-up shows, for the program's --board option and
// the demo's pictures, until the app can switch boards itself. It waits for its first frame, so
// that GameController has started (and shown board 1) before it hides every other view and shows
// its own board; then it removes itself.
class BoardShowcase : public rt::ComponentOf<BoardShowcase> {
public:
    // 1..5.
    int board { 1 };

protected:
    void start() override;
};

// Adds a BoardShowcase for `board` (1..5) to the main scene; false when the scene is not the main
// scene or the number names no board.
bool show_board(rt::Scene&, int board);

}

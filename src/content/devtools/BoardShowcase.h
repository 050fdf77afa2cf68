#pragma once

#include "runtime/scene/Component.h"

namespace rt {
class Scene;
}

namespace content {

// Shows one board for the program's --board option and the scripts' "board N" line the way a
// person's choice in the settings panel does, without touching the stored default board: once the
// start-up loading sequence has ended (at once when it has), it sends the carousel to the board's
// card, makes the board the current one and the live button's, and closes the panel onto it
// (settingManager::CloseSettings, which shows the board through GameController::GotoScoreBoard).
// Then it removes itself.
class BoardShowcase : public rt::ComponentOf<BoardShowcase> {
public:
    // 1..5.
    int board { 1 };

protected:
    void update() override;
};

// Adds a BoardShowcase for `board` (1..5) to the main scene; false when the scene is not the main
// scene or the number names no board.
bool show_board(rt::Scene&, int board);

}

#pragma once

#include "boards/support/LaterBoardsFixture.h"
#include "chooser/all_teams_names.h"
#include "settings/settingManager.h"

#include <set>
#include <string>

namespace fixture {

// The later-boards scene with what the reset commands reach besides the boards: board 4's timer
// (labels "00", the start face shown, the pause face and the running mark hidden, a buzzer), the
// settings panel's animators, open-dialog marker and set-time labels ("00"), the dimming, the
// chooser's layers and the live button that closing the panel reaches, and the miniatures of the boards in `miniatures`, shown
// once so that they have registered themselves. Boards whose miniature is left out have never
// shown theirs. The store records every write; start() forgets the writes of start-up.
class ResetScene {
public:
    explicit ResetScene(std::set<int> miniatures = { 1, 2, 3, 4, 5 });

    LaterBoards f;
    GameController& gc() { return f.gc(); }
    all_teams_names& chooser() { return f.chooser(); }
    settingManager& settings() { return *settingManager::instance; }
    RecordingStore& store() { return f.store(); }

    // Loads the scene, adds the timer, the labels and the miniatures, and runs a frame.
    void start();
    // Shows only board `board` (1..5) and makes it the current one, and the live button's board.
    void show(int board);

    // The five timer texts: the panel's minutes and seconds, then the board's minutes, seconds and
    // tick, space separated.
    std::string timer_texts();

private:
    std::set<int> m_miniatures;
};

}

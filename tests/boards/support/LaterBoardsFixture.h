#pragma once

#include "boards/support/BoardFixture.h"
#include "boards/support/RecordingStore.h"
#include "core/GameController.h"
#include "runtime/Runtime.h"
#include "runtime/testing/TestRuntime.h"
#include "runtime/log/Log.h"
#include "runtime/testing/RecordingAudioSource.h"
#include "runtime/testing/RecordingSystemServices.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class ScoreBoard5;
class SB5OnOff3Score;
class scoreboard3;
class scoreboard4;

// The main scene of BoardFixture with boards 3, 4 and 5 added, on a store that records its writes.
// The store starts with "HasPlayed" = 1, so start-up restores and writes no defaults.
//
// Added to the views (index 2..4):
//   "ScoreBoard3": scoreboard3, the labels and name fields, SB3Anim on the view
//   "ScoreBoard4": scoreboard4, the labels and name fields, ScoreBoard4anim on the view
//   "ScoreBoard5": SwipeAnim on the view; per side "Left"/"Right" with the holder animator and
//                  SB5OnOff3Score, the tiles "First", "Second" and "Third" under it, the name
//                  field; last, the child "Rebuild" with ScoreBoard5, so that it enables after
//                  the tiles
//   "Settings/Without_timer"
// Every animator has the state "idle" besides the board's states, so that a test can see whether
// a step played on it: tiles "0".."9" and "-0".."-9", holders the open and close states of their
// side, the view animators their effects and side swaps.
namespace fixture {

inline constexpr char kIdle[] = "idle";

class LaterBoards {
public:
    explicit LaterBoards(Options = {});
    ~LaterBoards();

    rt::Runtime& runtime() { return m_test->runtime(); }
    RecordingStore& store() { return m_store; }
    rt::LogCapture const& log() const { return m_test->log(); }
    GameController& gc() { return *m_scene.controller; }
    all_teams_names& chooser() { return *m_scene.chooser; }
    rt::SceneObject& view(int index) { return *m_scene.views.at(static_cast<std::size_t>(index)); }
    rt::SceneObject& without_timer() { return *m_without_timer; }
    ScoreBoard5& board5() { return *m_board5; }
    SB5OnOff3Score& left_third() { return *m_left_third; }
    SB5OnOff3Score& right_third() { return *m_right_third; }

    // Loads the scene and runs its first frame (every component starts), then forgets the writes
    // start-up made.
    void start();
    void frame();
    void run_for(double seconds);

    // Each named animator of board 5 ("LeftSideLeftanim", ...) that a call plays on, with the state
    // it shows afterwards: "LeftSideLeftanim 1". The animators are set to "idle" first, so a state
    // played again shows too.
    std::vector<std::string> board5_plays(void (GameController::*step)());
    std::vector<std::string> board5_plays_of(std::function<void()> const&);

private:
    Options m_options;
    RecordingStore m_store;
    std::unique_ptr<rt::TestRuntime> m_test;
    Scene m_scene;
    rt::SceneObject* m_without_timer { nullptr };
    ScoreBoard5* m_board5 { nullptr };
    SB5OnOff3Score* m_left_third { nullptr };
    SB5OnOff3Score* m_right_third { nullptr };
};

}

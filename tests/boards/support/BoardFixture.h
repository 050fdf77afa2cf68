#pragma once

#include "core/GameController.h"
#include "runtime/store/PrefStoreMemory.h"
#include "runtime/testing/TestRuntime.h"

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace rt {
class Scene;
}
class all_teams_names;
class settingManager;
class scoreboard1;
class scoreboard2;

// A main scene with only what start-up and boards 1 and 2 use. Tests spell stored keys out rather
// than using the app's key constants, so that a misspelt constant fails them.
namespace fixture {

enum class Stack { B1Blue, B1Red, B2Blue, B2Red, Centre };

struct Options {
    // GameController scene fields, by field name, that are left unwired.
    std::set<std::string> unwired;
    int side_cards { 215 };
    int centre_cards { 30 };
    // Board views start inactive unless this is set; an inactive view's animators ignore requests.
    bool views_active { false };
};

inline Options with_views_active()
{
    Options options;
    options.views_active = true;
    return options;
}

inline Options with_unwired(std::string field)
{
    Options options;
    options.unwired.insert(std::move(field));
    return options;
}

// One side of a flip-card board: its handlers, counter, cards, keys and label.
struct Side {
    char const* name;
    // The index of the side's board view in ScoreBoards.
    int view;
    Stack stack;
    void (GameController::*up)();
    void (GameController::*down)();
    char const* up_method;
    char const* down_method;
    std::int32_t GameController::*counter;
    char const* counter_key;
    char const* marker_key;
    char const* label_key;
    rt::Ref<rt::Text> GameController::*label;
};

// Boards 1 and 2, blue and red.
std::array<Side, 4> const& flip_sides();

// What the builder made. Layout, in wake order:
//   "GameController"                       GameController, always active, so it wakes first
//   "Chooser"                              all_teams_names
//   "Settings"                             settingManager, with the panel "SettingsOBJ" under it
//   "ScoreBoards/ScoreBoard1".."5"         the five views (inactive unless views_active); 1 carries scoreboard1, its two
//                                          stacks, labels and name fields; 2 scoreboard2, its stacks,
//                                          the centre stack, labels and fields
//   "PauseImage", "startImage"
// Every card has an animator with the states "w", "ss", "sSmall" and "s".
struct Scene {
    GameController* controller { nullptr };
    all_teams_names* chooser { nullptr };
    settingManager* settings { nullptr };
    scoreboard1* board1 { nullptr };
    scoreboard2* board2 { nullptr };
    rt::SceneObject* settings_panel { nullptr };
    rt::SceneObject* pause_image { nullptr };
    rt::SceneObject* start_image { nullptr };
    std::array<rt::SceneObject*, 5> views {};
    std::array<std::vector<rt::Animator*>, 5> stacks; // by Stack
};

Scene build_scene(rt::Scene&, Options const&);

inline constexpr char kSceneName[] = "boards";

class BoardFixture {
public:
    explicit BoardFixture(Options = {});

    rt::TestRuntime& t() { return m_runtime; }
    rt::PrefStoreMemory& store() { return m_store; }
    GameController& gc() { return *m_scene.controller; }
    all_teams_names& chooser() { return *m_scene.chooser; }
    Scene const& scene() const { return m_scene; }

    // Loads the scene: every component wakes.
    void load();
    // Loads the scene and runs its first frame: every component starts.
    void start();
    // Starts and runs until the first-run reset and the centre restore are done.
    void boot();
    // The same as boot() again on the same store, as after a restart of the app.
    void restart() { boot(); }
    // Runs frames for `seconds` of virtual time.
    void run_for(double seconds) { m_runtime.run_for(seconds); }

    rt::Animator& card(Stack, long index);
    std::int32_t& counter(Side const& side) { return gc().*side.counter; }
    void up(Side const& side) { (gc().*side.up)(); }
    void down(Side const& side) { (gc().*side.down)(); }
    std::string label_text(Side const& side) { return (gc().*side.label)->text(); }
    // Indexes of the cards whose objects are active themselves.
    std::vector<long> shown(Stack) const;
    void show_all(Stack);
    rt::SceneObject& view(int index) { return *m_scene.views.at(static_cast<std::size_t>(index)); }

private:
    Options m_options;
    rt::PrefStoreMemory m_store;
    rt::TestRuntime m_runtime { m_store };
    Scene m_scene;
};

}

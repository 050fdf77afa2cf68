#pragma once

#include "core/GameController.h"
#include "runtime/testing/TestRuntime.h"

#include <array>
#include <string>
#include <vector>

namespace rt {
class Scene;
}
class all_teams_names;
class falseTouch;
class fpsController;
class settingManager;
class ShareAndRate;
class disabler;
class loading;

// A main scene with what gesture dispatch, the frame-rate governor and board 4's timer use, and no
// board content. Tests spell state and method names out rather than using the app's constants, so
// that a misspelt constant fails them.
namespace controller_fixture {

// GameController whose board steps (the twenty side handlers of boards 1 to 5) are stand-ins that
// only record that they ran and when, so the routing of every board can be seen without the
// boards. It skips GameController's own wake and start (the boards' start-up), and registers
// itself as the instance.
class StandInController final : public GameController {
public:
    struct Ran {
        std::string method;
        double at;
        bool operator==(Ran const&) const = default;
    };
    std::vector<Ran> ran;

protected:
    void awake() override;
    void start() override { }
    Method const* find_method(std::string_view name) const override;
};

std::vector<std::string> const& board_step_names();

// Layout, in wake order:
//   "GameController"                  StandInController
//   "Chooser"                         all_teams_names
//   "Settings"                        settingManager; children "SettingButton" (active),
//                                     "Scrollview_Upper", "MyScrollView", "SettingsOBJ" (inactive),
//                                     "miniteText", "SecondText"
//   "fpsController"                   fpsController, `settings` = "SettingsOBJ"
//   "Small"                           falseTouch, disabler, ShareAndRate
//   "Loading"                         loading
//   "ScoreBoards/ScoreBoard1".."5"    the five views, inactive
//   "Animators/Board1".."Board5"      the side-swap animators of boards 1..5 (always active, so every
//                                     request is seen), each with its two side-swap states; boards
//                                     3 and 4 also with their two effect states; clips last 1 s
//   "Centre"                          board 2's centre: five cards, the centre label
//   "Timer"                           board 4's timer labels, "startImage", "PauseImage" (inactive),
//                                     "click_on_timer" (inactive), "TimerOver" (SoundSource)
//   "Areas/Left", "Areas/Right"       objects the tests pass to leftsidearea and rightsidearea
struct Built {
    StandInController* controller { nullptr };
    all_teams_names* chooser { nullptr };
    settingManager* settings { nullptr };
    fpsController* governor { nullptr };
    falseTouch* false_touch { nullptr };
    disabler* disabler_component { nullptr };
    ShareAndRate* share { nullptr };
    loading* loading_component { nullptr };
    std::array<rt::SceneObject*, 5> views {};
    std::array<rt::Animator*, 5> animators {};
    rt::SceneObject* left_area { nullptr };
    rt::SceneObject* right_area { nullptr };
};

enum class Area { Left, Right, Centre, None };

class ControllerFixture {
public:
    // `fps`: the frame rate the virtual clock runs at until something changes it.
    explicit ControllerFixture(int fps = 60);

    rt::TestRuntime& t() { return m_runtime; }
    StandInController& gc() { return *m_built.controller; }
    settingManager& settings() { return *m_built.settings; }
    fpsController& governor() { return *m_built.governor; }
    Built const& built() const { return m_built; }
    rt::SceneObject& view(int board) { return *m_built.views.at(static_cast<std::size_t>(board - 1)); }
    rt::Animator& animator(int board) { return *m_built.animators.at(static_cast<std::size_t>(board - 1)); }
    void show_only(int board);

    // Runs one frame at the current time, then moves the time on by one frame at the target
    // frame rate.
    void frame();
    // One frame that comes `gap` seconds after the previous one (a late frame).
    void late_frame(double gap);
    void run_for(double seconds);
    double now() const { return m_time; }
    float app_time() { return m_runtime.clock().time(); }

    // A finger down at `from` over `area` (the area reports in the frame the finger goes down),
    // then up at `to` one frame later.
    void gesture(Area area, rt::Vec2 from, rt::Vec2 to);
    void tap(Area area, rt::Vec2 at) { gesture(area, at, at); }

    // The controller's pending deferred calls as "method+delay" from now, delay in seconds with
    // two decimals ("B1BlueScoreTextClick+0.10"), in request order.
    std::vector<std::string> requested();
    // The state each side-swap animator shows, boards 1..5.
    std::vector<std::string> animator_states() const;

    // Called after every frame (tests watch labels with it).
    std::function<void()> after_frame;

private:
    rt::TestRuntime m_runtime;
    Built m_built;
    double m_time { 0 };
};

}

// GameController's gesture dispatch: the touch-area entry points, the dispatcher that runs after
// every per-frame update and classifies the finger's gesture (the match seam routes the step it
// asks for), and Escape.

#include "core/GameController.h"
#include "core/fpsController.h"
#include "runtime/Runtime.h"
#include "runtime/input/Input.h"
#include "runtime/ui/EventSystem.h"
#include "settings/settingManager.h"

namespace {

// A sideways swipe of more than this many pixels, with little vertical travel, swaps the sides.
constexpr float kSwipeWidth = 100;
// The most vertical travel that a sideways swipe may have.
constexpr float kSwipeHeight = 180;
// A finger that moves down by more than this takes a point away; anything less is a tap.
constexpr float kSwipeDown = 30;

}

void GameController::leftsidearea(rt::SceneObject& temp)
{
    LeftSidetoucher = true;
    RightSidetoucher = false;
    CenterToucher = false;
    start_sequence(waitfor_reactive(temp));
}

void GameController::rightsidearea(rt::SceneObject& temp)
{
    LeftSidetoucher = false;
    RightSidetoucher = true;
    CenterToucher = false;
    start_sequence(waitfor_reactive(temp));
}

void GameController::CenterToucharea()
{
    LeftSidetoucher = false;
    RightSidetoucher = false;
    CenterToucher = true;
}

rt::StepSequence GameController::waitfor_reactive(rt::Ref<rt::SceneObject> temp)
{
    co_await rt::wait_seconds(0.1f);
    temp->set_active(false);
    co_await rt::wait_seconds(0.1f);
    temp->set_active(true);
}

void GameController::DetectCurrentView()
{
    if (settingManager::instance->SettingButton->active_self())
        runtime().quit();
}

// The vertical travel of a sideways swipe is under 180 px either way. A perfectly level swipe
// passes too: easy with a mouse, and it must swap the sides rather than score a point.
bool GameController::vertical_test() const
{
    return (startPosition <= endPosition && endPosition < startPosition + kSwipeHeight)
        || (endPosition < startPosition && startPosition < endPosition + kSwipeHeight);
}

void GameController::late_update()
{
    rt::Input const& pointer = input();
    if (pointer.escape_held())
        DetectCurrentView();

    if (pointer.pointer_went_down()) {
        startPosition = pointer.pointer_position().y;
        lefppos = pointer.pointer_position().x;
        fpsController::instance->MakeFPSHigh();
        ISGameIdle = true;
        m_press_ends_edit = runtime().event_system().press_ended_edit();
    }
    if (!pointer.pointer_came_up())
        return;
    endPosition = pointer.pointer_position().y;
    rightpos = pointer.pointer_position().x;
    // A touch that put a team name away only does that: it neither scores nor swaps the sides.
    if (m_press_ends_edit)
        return;

    settingManager& settings = *settingManager::instance;
    auto chooser_hidden = [&] { return !settings.Scrollview_Upper->active_self() && !settings.MyScrollView->active_self(); };
    if (lefppos > rightpos + kSwipeWidth && vertical_test() && chooser_hidden()) {
        match_seam().act({ match::kFirstBoard, match::Side::Blue, match::Step::SwapSides, match::Toward::Left });
        endPosition = 0;
        lefppos = 0;
        rightpos = 0;
        return;
    }
    if (rightpos > lefppos + kSwipeWidth && vertical_test() && chooser_hidden()) {
        match_seam().act({ match::kFirstBoard, match::Side::Blue, match::Step::SwapSides, match::Toward::Right });
        startPosition = 0;
        endPosition = 0;
        lefppos = 0;
        rightpos = 0;
        return;
    }

    // Taps and downward swipes count only while a board shows with the panel closed.
    if (!settings.SettingButton->active_self())
        return;
    bool board2 = ScoreBoards.at(1).active_self();
    match::Step step = startPosition > endPosition + kSwipeDown ? match::Step::Down : match::Step::Up;
    MatchSeam& seam = match_seam();
    if (board2 && CenterToucher)
        seam.act({ 2, match::Side::Centre, step });
    if (LeftSidetoucher)
        seam.act_on_shown(match::Side::Blue, step);
    if (!RightSidetoucher)
        return;
    seam.act_on_shown(match::Side::Red, step);
    if (step == match::Step::Down) {
        startPosition = 0;
        endPosition = 0;
    }
}

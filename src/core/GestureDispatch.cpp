// GameController's gesture dispatch: the touch-area entry points, the dispatcher that runs after
// every per-frame update, and Escape.

#include "core/GameController.h"
#include "core/Names.h"
#include "core/fpsController.h"
#include "runtime/Runtime.h"
#include "runtime/input/Input.h"
#include "runtime/ui/EventSystem.h"
#include "settings/settingManager.h"

#include <array>

namespace {

using AnimatorField = rt::Ref<rt::Animator> GameController::*;

// A sideways swipe of more than this many pixels, with little vertical travel, swaps the sides.
constexpr float kSwipeWidth = 100;
// The most vertical travel that a sideways swipe may have.
constexpr float kSwipeHeight = 180;
// A finger that moves down by more than this takes a point away; anything less is a tap.
constexpr float kSwipeDown = 30;

// Each side-swap animator gets both of its states at every sideways swipe; the one requested
// second wins and is named after the finger's direction. In request order: board 5, 4, 1, 2, 3.
struct SwapStates {
    AnimatorField animator;
    char const* leftward;  // shown after a swipe from right to left
    char const* rightward; // shown after a swipe from left to right
};
constexpr std::array<SwapStates, 5> kSwapStates { {
    { &GameController::SwipeAnim, states::scoreboard5swipe, states::scoreboard5swipe2 },
    { &GameController::ScoreBoard4anim, states::ScoreBoard4swipeRightToLeft, states::ScoreBoard4swipeLeftToRight },
    { &GameController::ScoreBoard1anim, states::ScoreBoard1Swipe, states::ScoreBoard1Swipe2 },
    { &GameController::ScoreBoard2anim, states::ScoreBoard2Swipe, states::ScoreBoard2Swipe2 },
    { &GameController::SB3Anim, states::scoreboard3anim, states::scoreboard3anim2 },
} };

// What a tap or a downward swipe on a half asks of each active board: the board's effect state
// restarted at once (boards 3 and 4), then its step for that side as a deferred call.
struct Step {
    char const* call;
    float delay;
};
struct BoardRoute {
    AnimatorField effects;
    char const* blue_effect;
    char const* red_effect;
    Step blue_tap;
    Step red_tap;
    Step blue_down;
    Step red_down;
};
constexpr float kStepDelay = 0.1f;
// Board 1's blue down step comes sooner than every other step.
constexpr float kBoard1BlueDownDelay = 0.01f;
constexpr std::array<BoardRoute, 5> kRoutes { {
    { nullptr, nullptr, nullptr, { calls::B1BlueScoreTextClick, kStepDelay }, { calls::B1RedScoreTextClick, kStepDelay },
        { calls::B1BlueScoreTextClickDown, kBoard1BlueDownDelay }, { calls::B1RedScoreTextClickDown, kStepDelay } },
    { nullptr, nullptr, nullptr, { calls::BlueScoreTextClick, kStepDelay }, { calls::RedScoreTextClick, kStepDelay },
        { calls::BlueScoreTextClickDown, kStepDelay }, { calls::RedScoreTextClickDown, kStepDelay } },
    { &GameController::SB3Anim, states::SB3FadeINfadeOut, states::SB3FadeINfadeOutRightSide,
        { calls::B3BlueScoreTextClick, kStepDelay }, { calls::B3RedScoreTextClick, kStepDelay },
        { calls::B3BlueScoreTextClickDown, kStepDelay }, { calls::B3RedScoreTextClickDown, kStepDelay } },
    { &GameController::ScoreBoard4anim, states::SB4Blink, states::SB4BlinkRightSide,
        { calls::B4BlueScoreTextClick, kStepDelay }, { calls::B4RedScoreTextClick, kStepDelay },
        { calls::B4BlueScoreTextClickDown, kStepDelay }, { calls::B4RedScoreTextClickDown, kStepDelay } },
    { nullptr, nullptr, nullptr, { calls::SB5LeftSideClick, kStepDelay }, { calls::SB5RightSideClick, kStepDelay },
        { calls::SB5LeftSideClickDown, kStepDelay }, { calls::SB5RightSideClickDown, kStepDelay } },
} };

constexpr bool only_board1_blue_down_is_sooner()
{
    for (std::size_t board = 0; board < kRoutes.size(); ++board) {
        auto const& r = kRoutes[board];
        if (r.blue_tap.delay != kStepDelay || r.red_tap.delay != kStepDelay || r.red_down.delay != kStepDelay)
            return false;
        if (r.blue_down.delay != (board == 0 ? kBoard1BlueDownDelay : kStepDelay))
            return false;
    }
    return true;
}
constexpr bool effects_only_on_boards_3_and_4()
{
    for (std::size_t board = 0; board < kRoutes.size(); ++board) {
        bool has = kRoutes[board].effects != nullptr;
        if (has != (board == 2 || board == 3))
            return false;
    }
    return true;
}
static_assert(kRoutes.size() == 5 && kSwapStates.size() == 5, "one route and one side-swap animator per board");
static_assert(only_board1_blue_down_is_sooner());
static_assert(effects_only_on_boards_3_and_4());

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
        swipe_actions(Swipe::Leftward);
        endPosition = 0;
        lefppos = 0;
        rightpos = 0;
        return;
    }
    if (rightpos > lefppos + kSwipeWidth && vertical_test() && chooser_hidden()) {
        swipe_actions(Swipe::Rightward);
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
    Gesture gesture = startPosition > endPosition + kSwipeDown ? Gesture::SwipeDown : Gesture::Tap;
    if (board2 && CenterToucher) {
        if (gesture == Gesture::SwipeDown)
            ScoreBoard2CenterClickDown();
        else
            ScoreBoard2CenterClick();
    }
    if (LeftSidetoucher)
        dispatch_side(gesture, TouchSide::Blue);
    if (!RightSidetoucher)
        return;
    dispatch_side(gesture, TouchSide::Red);
    if (gesture == Gesture::SwipeDown) {
        startPosition = 0;
        endPosition = 0;
    }
}

void GameController::swipe_actions(Swipe swipe)
{
    for (auto const& animator : kSwapStates) {
        rt::Animator& target = *(this->*animator.animator);
        bool leftward = swipe == Swipe::Leftward;
        target.play(leftward ? animator.rightward : animator.leftward);
        target.play(leftward ? animator.leftward : animator.rightward);
    }
}

// Every board whose view is active takes the step, in board order.
void GameController::dispatch_side(Gesture gesture, TouchSide side)
{
    bool blue = side == TouchSide::Blue;
    for (std::size_t board = 0; board < kRoutes.size(); ++board) {
        if (!ScoreBoards.at(static_cast<long>(board)).active_self())
            continue;
        BoardRoute const& route = kRoutes[board];
        if (route.effects)
            (this->*route.effects)->play_from_start(blue ? route.blue_effect : route.red_effect);
        Step const& step = gesture == Gesture::Tap ? (blue ? route.blue_tap : route.red_tap) : (blue ? route.blue_down : route.red_down);
        invoke(step.call, step.delay);
    }
}

#include "core/support/ControllerFixture.h"

#include "core/disabler.h"
#include "core/falseTouch.h"
#include "core/positionStoper.h"
#include "runtime/anim/Animator.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"
#include "settings/settingManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using controller_fixture::Area;
using controller_fixture::ControllerFixture;
using Names = std::vector<std::string>;

namespace {

// What every side-swap animator shows before any swipe, and after a leftward and a rightward one
// (boards 1..5).
Names const kUnswiped { "idle", "idle", "idle", "idle", "idle" };
Names const kLeftward { "ScoreBoard1Swipe", "ScoreBoard2Swipe", "scoreboard3anim", "ScoreBoard4swipeRightToLeft", "scoreboard5swipe" };
Names const kRightward { "ScoreBoard1Swipe2", "ScoreBoard2Swipe2", "scoreboard3anim2", "ScoreBoard4swipeLeftToRight", "scoreboard5swipe2" };

constexpr rt::Vec2 kLeftHalf { 320, 400 };

}

// A gesture on the left half of board 1, measured from where the finger went down to where it
// came up (screen pixels, y up, so a finger moving down ends lower).
TEST(GestureDispatch, ClassifiesTheFingersTravel)
{
    struct Case {
        char const* name;
        rt::Vec2 from;
        rt::Vec2 to;
        Names requested;
        Names states;
    };
    Names const tap { "B1BlueScoreTextClick+0.10" };
    Names const down { "B1BlueScoreTextClickDown+0.01" };
    Case const cases[] = {
        { "31 px down is a downward swipe", { 320, 400 }, { 320, 369 }, down, kUnswiped },
        { "30 px down is a tap", { 320, 400 }, { 320, 370 }, tap, kUnswiped },
        { "moving up is a tap", { 320, 400 }, { 320, 600 }, tap, kUnswiped },
        { "100 px leftward is not a swipe", { 400, 400 }, { 300, 400 }, tap, kUnswiped },
        { "100 px rightward is not a swipe", { 300, 400 }, { 400, 400 }, tap, kUnswiped },
        { "101 px leftward, exactly level, swaps", { 401, 400 }, { 300, 400 }, {}, kLeftward },
        { "300 px leftward, exactly level, swaps", { 500, 400 }, { 200, 400 }, {}, kLeftward },
        { "300 px rightward, exactly level, swaps", { 200, 400 }, { 500, 400 }, {}, kRightward },
        { "leftward with 179 px down swaps", { 500, 400 }, { 200, 221 }, {}, kLeftward },
        { "leftward with 180 px down is a downward swipe", { 500, 400 }, { 200, 220 }, down, kUnswiped },
        { "leftward with 200 px down is a downward swipe", { 500, 400 }, { 200, 200 }, down, kUnswiped },
        { "rightward with 179 px up swaps", { 200, 400 }, { 500, 579 }, {}, kRightward },
        { "rightward with 180 px up is a tap", { 200, 400 }, { 500, 580 }, tap, kUnswiped },
        { "leftward with 20 px down swaps", { 500, 400 }, { 200, 380 }, {}, kLeftward },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        ControllerFixture f;
        f.show_only(1);
        f.gesture(Area::Left, c.from, c.to);
        EXPECT_EQ(f.requested(), c.requested);
        f.frame();
        EXPECT_EQ(f.animator_states(), c.states);
    }
}

// Every board alone, each side, each gesture: the step requested, its delay, and the effect
// restarted on boards 3 and 4.
TEST(GestureDispatch, RoutesEachGestureToTheShownBoardsStep)
{
    struct Case {
        int board;
        Area area;
        bool down;
        char const* requested;
        char const* effect; // restarted on the board's animator, or nullptr
    };
    Case const cases[] = {
        { 1, Area::Left, false, "B1BlueScoreTextClick+0.10", nullptr },
        { 1, Area::Right, false, "B1RedScoreTextClick+0.10", nullptr },
        { 1, Area::Left, true, "B1BlueScoreTextClickDown+0.01", nullptr },
        { 1, Area::Right, true, "B1RedScoreTextClickDown+0.10", nullptr },
        { 2, Area::Left, false, "BlueScoreTextClick+0.10", nullptr },
        { 2, Area::Right, false, "RedScoreTextClick+0.10", nullptr },
        { 2, Area::Left, true, "BlueScoreTextClickDown+0.10", nullptr },
        { 2, Area::Right, true, "RedScoreTextClickDown+0.10", nullptr },
        { 3, Area::Left, false, "B3BlueScoreTextClick+0.10", "SB3FadeINfadeOut" },
        { 3, Area::Right, false, "B3RedScoreTextClick+0.10", "SB3FadeINfadeOutRightSide" },
        { 3, Area::Left, true, "B3BlueScoreTextClickDown+0.10", "SB3FadeINfadeOut" },
        { 3, Area::Right, true, "B3RedScoreTextClickDown+0.10", "SB3FadeINfadeOutRightSide" },
        { 4, Area::Left, false, "B4BlueScoreTextClick+0.10", "SB4Blink" },
        { 4, Area::Right, false, "B4RedScoreTextClick+0.10", "SB4BlinkRightSide" },
        { 4, Area::Left, true, "B4BlueScoreTextClickDown+0.10", "SB4Blink" },
        { 4, Area::Right, true, "B4RedScoreTextClickDown+0.10", "SB4BlinkRightSide" },
        { 5, Area::Left, false, "SB5LeftSideClick+0.10", nullptr },
        { 5, Area::Right, false, "SB5RightSideClick+0.10", nullptr },
        { 5, Area::Left, true, "SB5LeftSideClickDown+0.10", nullptr },
        { 5, Area::Right, true, "SB5RightSideClickDown+0.10", nullptr },
    };
    for (auto const& c : cases) {
        std::string step = c.requested;
        SCOPED_TRACE(step);
        ControllerFixture f;
        f.show_only(c.board);
        rt::Animator& effects = f.animator(c.board);
        // The effect is already half way through, so a restart shows in its time.
        if (c.effect) {
            effects.play(c.effect);
            f.run_for(0.5);
        }
        rt::Vec2 at { c.area == Area::Left ? 320.0f : 960.0f, 400 };
        f.gesture(c.area, at, c.down ? at - rt::Vec2 { 0, 120 } : at);
        EXPECT_EQ(f.requested(), Names { step });
        f.frame();
        if (c.effect) {
            EXPECT_EQ(effects.current_state(), c.effect);
            EXPECT_LT(effects.state_time(), 0.02f) << "the effect was not restarted";
        } else {
            EXPECT_EQ(effects.current_state(), "idle");
        }
        // The stand-in runs when the delay is over, and nothing else does.
        f.run_for(0.2);
        ASSERT_EQ(f.gc().ran.size(), 1u);
        EXPECT_EQ(f.gc().ran[0].method, step.substr(0, step.find('+')));
        EXPECT_TRUE(f.requested().empty());
    }
}

TEST(GestureDispatch, EveryActiveBoardTakesTheStepInBoardOrder)
{
    ControllerFixture f;
    f.view(1).set_active(true);
    f.view(3).set_active(true);
    f.view(5).set_active(true);
    f.tap(Area::Right, { 960, 400 });
    EXPECT_EQ(f.requested(), (Names { "B1RedScoreTextClick+0.10", "B3RedScoreTextClick+0.10", "SB5RightSideClick+0.10" }));
    f.frame();
    EXPECT_EQ(f.animator_states(), (Names { "idle", "idle", "SB3FadeINfadeOutRightSide", "idle", "idle" }));
}

TEST(GestureDispatch, ASwipeAsksEveryBoardsAnimatorWhicheverBoardShows)
{
    for (int board : { 0, 1, 4 }) {
        SCOPED_TRACE(board);
        ControllerFixture f;
        if (board > 0)
            f.show_only(board);
        f.gesture(Area::Left, { 200, 400 }, { 700, 430 });
        f.frame();
        EXPECT_EQ(f.animator_states(), kRightward);
        f.gesture(Area::Right, { 900, 400 }, { 300, 400 });
        f.frame();
        EXPECT_EQ(f.animator_states(), kLeftward);
        EXPECT_TRUE(f.requested().empty());
    }
}

// A swipe that keeps its state plays on: a second leftward swipe does not restart the clip.
TEST(GestureDispatch, ASwipeIsAPlainPlayRequest)
{
    ControllerFixture f;
    f.show_only(1);
    f.gesture(Area::Left, { 900, 400 }, { 300, 400 });
    f.run_for(0.5);
    float before = f.animator(1).state_time();
    f.gesture(Area::Left, { 900, 400 }, { 300, 400 });
    f.frame();
    EXPECT_EQ(f.animator(1).current_state(), "ScoreBoard1Swipe");
    EXPECT_GT(f.animator(1).state_time(), before);
}

// The chooser's layers keep a sideways swipe from swapping; the settings button decides whether
// it then counts as a tap.
TEST(GestureDispatch, TheChoosersLayersAndTheSettingButtonGateTheGestures)
{
    struct Case {
        char const* name;
        bool upper;
        bool scroll_view;
        bool setting_button;
        Names requested;
        Names states;
    };
    Names const tap { "B1BlueScoreTextClick+0.10" };
    Case const cases[] = {
        { "nothing in the way", false, false, true, {}, kLeftward },
        { "upper layer, button shown", true, false, true, tap, kUnswiped },
        { "scroll view, button shown", false, true, true, tap, kUnswiped },
        { "upper layer, button hidden", true, false, false, {}, kUnswiped },
        { "scroll view, button hidden", false, true, false, {}, kUnswiped },
        { "button hidden, nothing else", false, false, false, {}, kLeftward },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        ControllerFixture f;
        f.show_only(1);
        f.settings().Scrollview_Upper->set_active(c.upper);
        f.settings().MyScrollView->set_active(c.scroll_view);
        f.settings().SettingButton->set_active(c.setting_button);
        f.gesture(Area::Left, { 600, 400 }, { 300, 400 });
        EXPECT_EQ(f.requested(), c.requested);
        f.frame();
        EXPECT_EQ(f.animator_states(), c.states);
    }
    // With the button hidden, neither taps nor downward swipes count.
    ControllerFixture f;
    f.show_only(1);
    f.settings().SettingButton->set_active(false);
    f.tap(Area::Left, kLeftHalf);
    f.gesture(Area::Left, kLeftHalf, kLeftHalf - rt::Vec2 { 0, 100 });
    EXPECT_TRUE(f.requested().empty());
}

TEST(GestureDispatch, ATouchOutsideEveryAreaCountsForTheSideTouchedLast)
{
    ControllerFixture f;
    f.show_only(1);
    f.tap(Area::None, kLeftHalf);
    EXPECT_TRUE(f.requested().empty()) << "no area has been touched yet";
    f.tap(Area::Left, kLeftHalf);
    f.run_for(0.3);
    f.tap(Area::None, { 960, 400 });
    EXPECT_EQ(f.requested(), Names { "B1BlueScoreTextClick+0.10" });
    f.run_for(0.3);
    f.tap(Area::Right, { 960, 400 });
    f.run_for(0.3);
    f.gesture(Area::None, { 320, 400 }, { 320, 300 });
    EXPECT_EQ(f.requested(), Names { "B1RedScoreTextClickDown+0.10" });
}

TEST(GestureDispatch, BoardTwosCentreStepsRunAtOnceAndNoSideScores)
{
    ControllerFixture f;
    f.show_only(2);
    f.tap(Area::Centre, { 640, 400 });
    EXPECT_EQ(f.gc().SB2CenterScore, 1);
    EXPECT_EQ(f.gc().B2RedBlueCenterText->text(), "1");
    f.tap(Area::Centre, { 640, 400 });
    EXPECT_EQ(f.gc().SB2CenterScore, 2);
    f.gesture(Area::Centre, { 640, 400 }, { 640, 360 });
    EXPECT_EQ(f.gc().SB2CenterScore, 1);
    EXPECT_TRUE(f.requested().empty());

    // The centre counts only while board 2 shows; on board 1 a centre touch scores nothing.
    f.show_only(1);
    f.tap(Area::Centre, { 640, 400 });
    EXPECT_EQ(f.gc().SB2CenterScore, 1);
    EXPECT_TRUE(f.requested().empty());
}

// A press on a name field or on the timer reaches that element rather than a touch area; it calls
// falseTouchDetect, so the finger-up scores nothing, not even board 2's centre touched before.
TEST(GestureDispatch, APressOnANameFieldOrTheTimerScoresNothing)
{
    for (Area before : { Area::Left, Area::Right, Area::Centre }) {
        SCOPED_TRACE(static_cast<int>(before));
        ControllerFixture f;
        f.show_only(2);
        f.tap(before, { 640, 400 });
        f.run_for(0.3);
        f.gc().ran.clear();
        std::int32_t centre = f.gc().SB2CenterScore;
        f.built().false_touch->falseTouchDetect();
        f.tap(Area::None, { 320, 650 });
        f.gesture(Area::None, { 320, 650 }, { 320, 500 });
        f.run_for(0.3);
        EXPECT_TRUE(f.gc().ran.empty());
        EXPECT_EQ(f.gc().SB2CenterScore, centre);
        EXPECT_FALSE(f.gc().LeftSidetoucher || f.gc().RightSidetoucher || f.gc().CenterToucher);
    }
}

// The runtime's input gives a press and a release that arrive between the same two frames a frame
// each, so even the quickest flick is measured from its own two ends.
TEST(GestureDispatch, APressAndReleaseBetweenTwoFramesAreBothMeasured)
{
    ControllerFixture f;
    f.show_only(1);
    f.gc().leftsidearea(*f.built().left_area);
    f.t().pointer_down({ 320, 400 });
    f.t().pointer_up({ 320, 400 });
    f.frame();
    EXPECT_TRUE(f.requested().empty());
    EXPECT_EQ(f.gc().startPosition, 400);
    f.frame();
    EXPECT_EQ(f.requested(), Names { "B1BlueScoreTextClick+0.10" });

    f.run_for(0.3);
    f.t().pointer_down({ 600, 400 });
    f.t().pointer_move({ 450, 400 });
    f.t().pointer_up({ 200, 400 });
    f.run_for(0.1);
    EXPECT_EQ(f.animator_states(), kLeftward);
}

TEST(GestureDispatch, FingerDownRaisesTheFrameRateAndMarksTheGameInUse)
{
    ControllerFixture f(30);
    f.show_only(1);
    f.t().pointer_down(kLeftHalf);
    f.frame();
    EXPECT_EQ(f.t().clock().target_frame_rate(), 60);
    EXPECT_TRUE(f.gc().ISGameIdle);
    EXPECT_EQ(f.gc().startPosition, 400);
    EXPECT_EQ(f.gc().lefppos, 320);
}

// The positions a swipe leaves behind: only what the dispatcher resets goes to 0.
TEST(GestureDispatch, ResetsThePositionsAfterSwipesAsItAlwaysHas)
{
    ControllerFixture f;
    f.show_only(1);
    f.gesture(Area::Left, { 600, 400 }, { 300, 410 });
    EXPECT_EQ(f.gc().startPosition, 400); // a leftward swipe keeps where it started
    EXPECT_EQ(f.gc().endPosition + f.gc().lefppos + f.gc().rightpos, 0);
    f.gesture(Area::Left, { 300, 400 }, { 600, 410 });
    EXPECT_EQ(f.gc().startPosition + f.gc().endPosition + f.gc().lefppos + f.gc().rightpos, 0);
    f.gesture(Area::Left, { 320, 400 }, { 320, 300 });
    EXPECT_EQ(f.gc().endPosition, 300) << "a blue downward swipe keeps its positions";
    f.gesture(Area::Right, { 960, 400 }, { 960, 300 });
    EXPECT_EQ(f.gc().startPosition + f.gc().endPosition, 0) << "a red one resets them";
}

TEST(GestureDispatch, EscapeQuitsFromABoardOnly)
{
    {
        ControllerFixture f;
        f.show_only(1);
        f.t().set_escape_held(true);
        f.tap(Area::Left, kLeftHalf); // the frame goes on after Escape
        EXPECT_TRUE(f.t().runtime().quit_requested());
        EXPECT_EQ(f.requested(), Names { "B1BlueScoreTextClick+0.10" });
    }
    {
        ControllerFixture f;
        f.show_only(1);
        f.settings().SettingButton->set_active(false);
        f.settings().SettingsOBJ->set_active(true);
        f.t().set_escape_held(true);
        f.run_for(0.5);
        EXPECT_FALSE(f.t().runtime().quit_requested());
    }
}

// A touch area that passes itself is dead from 0.1 s to 0.2 s after the touch.
TEST(GestureDispatch, ATouchAreaRestsBrieflyAfterATouch)
{
    ControllerFixture f;
    auto& area = *f.built().left_area;
    f.gc().leftsidearea(area);
    std::vector<bool> active;
    for (int i = 0; i < 15; ++i) {
        f.frame();
        active.push_back(area.active_self());
    }
    // Frames at 0, 1/60, ... : inactive from the frame at 0.1 s up to the one before 0.2 s.
    std::vector<bool> expected(15, true);
    for (int i = 6; i < 12; ++i)
        expected[static_cast<std::size_t>(i)] = false;
    EXPECT_EQ(active, expected);
}

TEST(GestureDispatch, AMissingSettingsReferenceStopsTheMeasurementThere)
{
    ControllerFixture f;
    f.show_only(1);
    f.settings().SettingButton = nullptr;
    f.gesture(Area::Left, { 600, 400 }, { 300, 400 });
    f.frame();
    EXPECT_EQ(f.animator_states(), kLeftward) << "the swipe does not read the settings button";
    f.tap(Area::Left, kLeftHalf);
    EXPECT_TRUE(f.requested().empty());
    EXPECT_TRUE(f.t().log().contains("SettingButton"));
}

TEST(PositionStoper, PutsXAtOneHeldBetweenItsOwnYAndZ)
{
    struct Case {
        rt::Vec3 from;
        float x;
    };
    Case const cases[] = {
        { { 7, 0, 5 }, 1 },    // 1 lies between 0 and 5
        { { 7, 2, 5 }, 2 },    // below y: y
        { { -7, -5, 0.5f }, 0.5f }, // above z: z
        { { 0, 3, 2 }, 3 },    // y above z: below y wins
        { { 0, -2, -3 }, -3 }, // y above z, 1 above both: z
    };
    for (auto const& c : cases) {
        rt::TestRuntime t;
        auto& o = t.scene().add_root("Stopped");
        o.add_component<positionStoper>();
        o.transform().set_position(c.from);
        t.frame();
        EXPECT_EQ(o.transform().position().x, c.x);
        EXPECT_EQ(o.transform().position().y, c.from.y);
        EXPECT_EQ(o.transform().position().z, c.from.z);
    }
}

TEST(Disabler, SwitchesOffTheAnimatorOnItsObject)
{
    ControllerFixture f;
    auto& small = f.built().disabler_component->object();
    auto* animator = small.get_component<rt::Animator>();
    ASSERT_TRUE(animator->enabled());
    f.built().disabler_component->DisableMe();
    EXPECT_FALSE(animator->enabled());
}

namespace {

bool registered(std::string_view method) { return GameController::methods().find(method) != nullptr; }

}

// An unknown name throws when it is requested, so every step the dispatcher and the timer request
// must be registered by the real controller (the fixture's stand-ins hide a missing one).
TEST(GestureDispatch, EveryStepOfBoardsOneAndTwoAndOfTheTimerIsRegistered)
{
    auto const& steps = controller_fixture::board_step_names();
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_TRUE(registered(steps[i])) << steps[i];
    for (char const* method : { "waitforTimer", "ContinueTimer", "changeminite", "startClickOnTimer" })
        EXPECT_TRUE(registered(method)) << method;
}

TEST(GestureDispatch, EveryStepOfBoardsThreeToFiveIsRegistered)
{
    auto const& steps = controller_fixture::board_step_names();
    for (std::size_t i = 8; i < steps.size(); ++i)
        EXPECT_TRUE(registered(steps[i])) << steps[i];
}

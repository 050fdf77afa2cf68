// Keeping score with the pointer through the real main scene: the touch areas, the dispatcher,
// the boards' steps, the side swap, the name fields, Escape, the governor and board 4's timer.

#include "support/Settled.h"
#include "e2e/WhatShows.h"

#include "chooser/miniscoreboard1.h"
#include "content/Scenes.h"
#include "core/GameController.h"
#include "runtime/scene/Scene.h"
#include "runtime/testing/TestRuntime.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/InputField.h"
#include "settings/settingManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Screen points (pixels, y up) on a 1280x720 screen, where the canvas lies one to one.
constexpr rt::Vec2 kLeft { 320, 300 };
constexpr rt::Vec2 kRight { 960, 300 };
constexpr rt::Vec2 kCentre { 640, 328 };
constexpr rt::Vec2 kBlueName { 320, 652 };
constexpr rt::Vec2 kTimer { 640, 156 };

class Gestures : public ::testing::Test {
protected:
    Gestures()
    {
        content::register_scenes(tr.runtime().scenes());
        tr.runtime().load_scene_now("myscene");
        // Past the first-run reset, the centre restore and the loading sequence.
        tr.run_for(support::kMainSceneSettled);
        // Every view shown once and board 1 again, as the loading sequence leaves them.
        for (long i = 0; i < 5; ++i)
            gc().ScoreBoards.at(i).set_active(true);
        tr.frame();
        show(1);
        tr.run_for(0.5);
    }

    GameController& gc() { return *GameController::instance; }
    settingManager& settings() { return *settingManager::instance; }

    // Shows one board as board navigation will.
    void show(long board)
    {
        for (long i = 0; i < 5; ++i)
            gc().ScoreBoards.at(i).set_active(i == board - 1);
    }
    void press_and_release(rt::Vec2 from, rt::Vec2 to)
    {
        tr.pointer_down(from);
        tr.frame();
        tr.pointer_move((from + to) * 0.5f);
        tr.frame();
        tr.pointer_up(to);
        tr.frame();
    }
    // Taps the centre of an object's rectangle, as a person would.
    void tap_on(rt::SceneObject const& o)
    {
        auto const& r = o.rect();
        rt::Vec3 p = o.transform().world_matrix().apply({ (0.5f - r.pivot.x) * r.width, (0.5f - r.pivot.y) * r.height, 0 });
        tr.tap({ p.x, p.y });
    }
    void tap_named(std::string_view name)
    {
        auto* o = tr.runtime().scene()->find_active_named(name);
        ASSERT_NE(o, nullptr) << name;
        tap_on(*o);
    }
    // "Play this board": the panel's live button, named after the centred board.
    void play_this_board() { tap_on(settings().LiveButton->object()); }
    float half_x(long board, char const* half) { return gc().ScoreBoards.at(board - 1).find(half)->transform().local_position().x; }
    std::string faces() { return e2e::face_up_text(gc().BlueFlips) + ":" + e2e::face_up_text(gc().RedFlips); }
    std::string faces2() { return e2e::face_up_text(gc().SB2BlueFlips) + ":" + e2e::face_up_text(gc().SB2RedFlips); }

    rt::TestRuntime tr;
};

}

// Each step runs 0.1 s after the finger comes up (board 1's blue swipe down after 0.01 s) and is
// stored at once.
TEST_F(Gestures, TapsAndDownwardSwipesKeepScoreOnBoardOne)
{
    struct Case {
        rt::Vec2 from;
        rt::Vec2 to;
        double delay;
        std::int32_t GameController::*counter;
        char const* key;
        int step;
    };
    Case const cases[] = {
        { kLeft, kLeft, 0.1, &GameController::BlueAnimCounter, "BlueAnimCounter", +1 },
        { kRight, kRight, 0.1, &GameController::RedAnimCounter, "RedAnimCounter", +1 },
        { kRight, kRight - rt::Vec2 { 0, 120 }, 0.1, &GameController::RedAnimCounter, "RedAnimCounter", -1 },
        { kLeft, kLeft - rt::Vec2 { 0, 120 }, 0.01, &GameController::BlueAnimCounter, "BlueAnimCounter", -1 },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.key);
        std::int32_t before = gc().*c.counter;
        press_and_release(c.from, c.to);
        if (c.delay > 0.05) {
            tr.run_for(0.08);
            EXPECT_EQ(gc().*c.counter, before) << "too soon";
        }
        tr.run_for(c.delay + 0.02);
        EXPECT_EQ(gc().*c.counter, before + c.step);
        tr.run_for(0.8);
    }
    EXPECT_EQ(faces(), "0:0");

    std::int32_t count = tr.prefs().get_int("B1BlueScoreText");
    press_and_release(kLeft, kLeft);
    press_and_release(kLeft, kLeft);
    tr.run_for(1);
    EXPECT_EQ(faces(), "2:0");
    EXPECT_EQ(tr.prefs().get_int("B1BlueScoreText"), count + 2) << "stored as it changed";
}

// Each tap scores for the half it went down on, however quickly the taps follow one another: a
// half's area takes the next tap at once, so no tap falls through to the side touched before.
TEST_F(Gestures, EveryTapScoresForTheHalfItWentDownOnAtAnyPace)
{
    struct Board {
        long number;
        std::function<int()> blue;
        std::function<int()> red;
    };
    Board const boards[] = {
        { 1, [this] { return gc().BlueAnimCounter; }, [this] { return gc().RedAnimCounter; } },
        { 2, [this] { return gc().SB2BlueAnimCounter; }, [this] { return gc().SB2RedAnimCounter; } },
        { 3, [this] { return tr.prefs().get_int("B3BlueScoreText"); },
            [this] { return tr.prefs().get_int("B3RedScoreText"); } },
        { 4, [this] { return tr.prefs().get_int("B4BlueScoreText"); },
            [this] { return tr.prefs().get_int("B4RedScoreText"); } },
        { 5, [this] { return gc().SB5TotalScoreLeft; }, [this] { return gc().SB5TotalScoreRight; } },
    };
    // Seconds between one tap's finger-up and the next tap's finger-down.
    double const paces[] = { 0.05, 0.1, 0.3 };
    constexpr int kPairs = 8;
    for (auto const& board : boards) {
        for (double pace : paces) {
            SCOPED_TRACE("board " + std::to_string(board.number) + ", " + std::to_string(pace) + " s apart");
            show(board.number);
            tr.run_for(0.5);
            int blue = board.blue(), red = board.red();
            for (int i = 0; i < kPairs; ++i) {
                tr.tap(kLeft);
                tr.run_for(pace);
                tr.tap(kRight);
                tr.run_for(pace);
            }
            tr.run_for(1.5);
            EXPECT_EQ(board.blue() - blue, kPairs);
            EXPECT_EQ(board.red() - red, kPairs);
        }
    }
}

TEST_F(Gestures, TapsAndDownwardSwipesKeepScoreOnBoardTwoAndItsCentre)
{
    show(2);
    press_and_release(kLeft, kLeft);
    tr.run_for(0.6);
    press_and_release(kRight, kRight);
    tr.run_for(0.6);
    press_and_release(kRight, kRight);
    tr.run_for(0.6);
    press_and_release(kRight, kRight - rt::Vec2 { 0, 100 });
    tr.run_for(1);
    EXPECT_EQ(faces2(), "1:1");
    EXPECT_EQ(tr.prefs().get_int("SB2BlueAnimCounter"), 15);

    press_and_release(kCentre, kCentre);
    EXPECT_EQ(gc().SB2CenterScore, 1) << "the centre steps at once";
    tr.run_for(0.6);
    press_and_release(kCentre, kCentre);
    tr.run_for(0.6);
    press_and_release(kCentre, kCentre - rt::Vec2 { 0, 40 });
    tr.run_for(0.6);
    EXPECT_EQ(tr.prefs().get_int("SB2CenterScore"), 1);
    EXPECT_EQ(faces2(), "1:1") << "a centre touch scores no side";
}

// A sideways swipe swaps the halves, both names and scores, and the next swaps them back, a level
// drag too; while swapped, each team's half still scores for that team.
TEST_F(Gestures, ASidewaysSwipeSwapsTheHalvesAndTheNextSwapsThemBack)
{
    press_and_release(kLeft, kLeft);
    tr.run_for(1);
    ASSERT_EQ(faces(), "1:0");
    EXPECT_FLOAT_EQ(half_x(1, "Blue"), -320);

    press_and_release({ 900, 300 }, { 300, 330 });
    tr.run_for(0.7);
    EXPECT_FLOAT_EQ(half_x(1, "Blue"), 320);
    EXPECT_FLOAT_EQ(half_x(1, "Red"), -320);
    EXPECT_EQ(faces(), "1:0") << "a swipe scores nothing";

    // The red half now stands on the left.
    press_and_release(kLeft, kLeft);
    tr.run_for(1);
    EXPECT_EQ(faces(), "1:1");

    // A level drag in the same direction swaps them back.
    press_and_release({ 900, 300 }, { 300, 300 });
    tr.run_for(0.7);
    EXPECT_FLOAT_EQ(half_x(1, "Blue"), -320);
    EXPECT_FLOAT_EQ(half_x(1, "Red"), 320);
    press_and_release(kLeft, kLeft);
    tr.run_for(1);
    EXPECT_EQ(faces(), "2:1");

    // A hidden board ignores swipes: board 2 shows in its normal arrangement.
    show(2);
    EXPECT_FLOAT_EQ(half_x(2, "Blue"), -320);
    press_and_release({ 300, 300 }, { 900, 300 });
    tr.run_for(0.7);
    EXPECT_FLOAT_EQ(half_x(2, "Blue"), 320);
    // The card a tap turns on a swapped board turns on its own half.
    press_and_release(kRight, kRight);
    tr.run_for(1);
    EXPECT_EQ(faces2(), "1:0");
}

// A swap holds until the next sideways swipe: through the settings panel and "Play this board",
// the colour panel, a hidden view shown again and a trip to another board; the chooser's miniature
// shows each board as it will stand. Through it all each team's half scores for that team.
TEST_F(Gestures, ASwapHoldsThroughThePanelsAndAHiddenViewUntilTheNextSwipe)
{
    auto swapped = [&](long board) { return half_x(board, "Blue") > 0 && half_x(board, "Red") < 0; };
    auto miniature_swapped = [] {
        auto const& mini = *miniscoreboard1::instance;
        return mini.blueSide->transform().local_position().x == miniscoreboard1::kPlaces.blue_swapped
            && mini.RedSide->transform().local_position().x == miniscoreboard1::kPlaces.red_swapped;
    };
    press_and_release({ 900, 300 }, { 300, 330 });
    tr.run_for(0.7);
    ASSERT_TRUE(swapped(1));
    bool now_swapped = true;

    struct Trip {
        char const* name;
        std::function<void()> go;
    };
    Trip const trips[] = {
        { "the settings panel and Play this board", [&] {
             tap_named("SettingButton");
             tr.run_for(1.2);
             EXPECT_TRUE(settings().SettingsOBJ->active_self());
             EXPECT_EQ(swapped(1), now_swapped) << "under the open panel";
             play_this_board();
             tr.run_for(1.0);
         } },
        { "the colour panel", [&] {
             tap_named("SettingButton");
             tr.run_for(1.2);
             tap_named("ColorPickerBTN");
             tr.run_for(0.6);
             tap_named("CloseColorPickerPanel");
             tr.run_for(1.0);
         } },
        { "a restart of the view", [&] {
             gc().ScoreBoards.at(0).set_active(false);
             tr.frame();
             gc().ScoreBoards.at(0).set_active(true);
             tr.run_for(0.3);
         } },
        { "another board and back", [&] {
             show(3);
             tr.run_for(0.5);
             show(1);
             tr.run_for(0.3);
         } },
    };
    int blue = gc().BlueAnimCounter, red = gc().RedAnimCounter;
    for (auto const& trip : trips) {
        SCOPED_TRACE(trip.name);
        trip.go();
        ASSERT_EQ(gc().ScoreBoards.at(0).active_self(), true);
        EXPECT_TRUE(settings().SettingButton->active_self()) << "the board shows with the panel closed";
        EXPECT_TRUE(swapped(1));
        // The red half stands on the left and scores for red.
        tr.tap(kLeft);
        tr.run_for(1);
        EXPECT_EQ(gc().RedAnimCounter, ++red);
        EXPECT_EQ(gc().BlueAnimCounter, blue);
    }

    // The chooser's miniature shows the board as it will stand, also while another board shows.
    for (long shown : { 1, 3 }) {
        SCOPED_TRACE("chooser opened over board " + std::to_string(shown));
        show(shown);
        tr.run_for(0.3);
        tap_named("SettingButton");
        tr.run_for(1.2);
        EXPECT_TRUE(miniature_swapped());
        play_this_board();
        tr.run_for(1.0);
    }
    show(1);
    tr.run_for(0.3);
    EXPECT_TRUE(swapped(1));

    // The next swipe swaps the halves back, and that holds in the same way.
    press_and_release({ 300, 300 }, { 900, 330 });
    tr.run_for(0.7);
    EXPECT_FALSE(swapped(1));
    now_swapped = false;
    trips[0].go();
    EXPECT_FALSE(swapped(1));
    EXPECT_EQ(half_x(1, "Blue"), -320);
}

TEST_F(Gestures, APressOnANameFieldEditsItAndScoresNothing)
{
    press_and_release(kLeft, kLeft);
    tr.run_for(1);
    show(2);
    press_and_release(kCentre, kCentre);
    tr.run_for(0.5);
    std::int32_t centre = gc().SB2CenterScore;
    tr.tap(kBlueName);
    tr.run_for(1);
    EXPECT_TRUE(gc().B2InputBlue->editing());
    EXPECT_EQ(gc().SB2CenterScore, centre);
    EXPECT_EQ(faces2(), "0:0");
}

// The touch that ends the edit of a team name only ends it: wherever it lands on the board and
// whatever gesture it makes, it scores nothing and swaps nothing. The next touch counts again.
TEST_F(Gestures, TheTouchThatEndsAnEditOnlyEndsIt)
{
    struct Case {
        char const* name;
        long board;
        rt::Vec2 from;
        rt::Vec2 to;
    };
    Case const cases[] = {
        { "a tap on the other half", 1, kRight, kRight },
        { "a tap on the field's own half", 1, kLeft, kLeft },
        { "a downward swipe", 1, kRight, kRight - rt::Vec2 { 0, 120 } },
        { "a sideways swipe", 1, { 900, 300 }, { 300, 330 } },
        { "a tap on board 2's centre", 2, kCentre, kCentre },
        { "a downward swipe on board 2's centre", 2, kCentre, kCentre - rt::Vec2 { 0, 60 } },
        { "a tap on board 5", 5, kRight, kRight },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        show(c.board);
        tr.run_for(0.5);
        // A touch on the half first, so that the touch flags name a side.
        press_and_release(kLeft, kLeft);
        tr.run_for(1);
        auto scores = [&] {
            return std::vector<int> { gc().BlueAnimCounter, gc().RedAnimCounter, gc().SB2BlueAnimCounter, gc().SB2RedAnimCounter,
                gc().SB2CenterScore, gc().SB5TotalScoreLeft, gc().SB5TotalScoreRight };
        };
        auto before = scores();
        float blue_x = half_x(c.board, "Blue");

        tr.tap(kBlueName);
        tr.run_for(0.3);
        auto* field = tr.runtime().event_system().editing_field();
        ASSERT_NE(field, nullptr) << "the name field edits";
        press_and_release(c.from, c.to);
        EXPECT_EQ(tr.runtime().event_system().editing_field(), nullptr) << "the edit ended";
        tr.run_for(1);
        EXPECT_EQ(scores(), before);
        EXPECT_EQ(half_x(c.board, "Blue"), blue_x) << "the halves stay where they were";

        // The next touch is a gesture like any other.
        press_and_release(kRight, kRight);
        tr.run_for(1);
        EXPECT_NE(scores(), before);
    }
}

TEST_F(Gestures, TheSettingsButtonShowsExactlyWhileABoardShowsWithThePanelClosed)
{
    auto& button = *settings().SettingButton;
    EXPECT_TRUE(button.active_self());
    settings().SettingsOBJ->set_active(true);
    EXPECT_FALSE(button.active_self());
    settings().SettingsOBJ->set_active(false);
    EXPECT_TRUE(button.active_self());
    settings().Scrollview_Upper->set_active(true);
    EXPECT_FALSE(button.active_self());
    settings().Scrollview_Upper->set_active(false);
    show(0);
    EXPECT_FALSE(button.active_self());
    show(5);
    EXPECT_TRUE(button.active_self());

    // A tap on it scores nothing.
    show(1);
    tr.tap(kLeft);
    tr.run_for(1);
    tr.tap({ 640, 46 });
    tr.run_for(1);
    EXPECT_EQ(faces(), "1:0");
}

TEST_F(Gestures, EscapeQuitsFromABoardButNotWithThePanelOpen)
{
    settings().SettingsOBJ->set_active(true);
    tr.set_escape_held(true);
    tr.run_for(0.3);
    EXPECT_FALSE(tr.runtime().quit_requested());
    settings().SettingsOBJ->set_active(false);
    tr.frame();
    EXPECT_TRUE(tr.runtime().quit_requested());
}

// Idle after 9 to 11 s without a touch; a tap while idle scores as quickly as any other.
TEST_F(Gestures, TheAppIdlesAtFiveFramesASecondAndATouchWakesIt)
{
    press_and_release(kLeft, kLeft);
    EXPECT_EQ(tr.clock().target_frame_rate(), 60);
    tr.run_for(12);
    ASSERT_EQ(tr.clock().target_frame_rate(), 5);

    tr.pointer_down(kRight);
    tr.frame();
    EXPECT_EQ(tr.clock().target_frame_rate(), 60);
    tr.pointer_up(kRight);
    tr.frame();
    std::int32_t before = gc().RedAnimCounter;
    tr.run_for(0.12);
    EXPECT_EQ(gc().RedAnimCounter, before + 1);
}

// Board 4's timer through its tap area: it runs, scores nothing, and sounds once at the end.
TEST_F(Gestures, BoardFoursTimerRunsFromATapAndBuzzesOnce)
{
    show(4);
    gc().B4TimerMinite->set_text("00");
    gc().B4timerSeconds->set_text("02");
    // A side was touched last. FIXME: touch it through its area once board 4's steps exist.
    gc().LeftSidetoucher = true;
    tr.tap(kTimer);
    EXPECT_FALSE(gc().LeftSidetoucher);
    EXPECT_TRUE(gc().StartTimer);
    EXPECT_FALSE(gc().startImage->active_self());
    tr.run_for(0.7);
    EXPECT_TRUE(gc().click_on_timer->active_self());
    EXPECT_NE(gc().MiliSecondText->text(), "00") << "the tick runs";
    tr.run_for(3);
    EXPECT_EQ(gc().B4TimerMinite->text() + " " + gc().B4timerSeconds->text(), "00 00");
    EXPECT_EQ(tr.audio().played(), std::vector<std::string> { "buzzer" });
    for (auto const& call : tr.runtime().scene()->pending_invokes(gc()))
        EXPECT_EQ(call.method.rfind("B4", 0), std::string::npos) << call.method;
}

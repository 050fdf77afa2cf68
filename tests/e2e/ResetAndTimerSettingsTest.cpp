// The reset commands and the timer settings through the real main scene, its settings panel and
// real pointer input: the scores and names of the current board reset from the panel's reset
// dialog, a time of 0:05 set with the timer section's plus button sounds the buzzer once 5 s
// after the start (and the app slows down after it), the minutes stop at the 99 that board 4's two digit cells can show, a time set
// over a running timer shows a stopped one, and board 4's miniature shows the board's faces.

#include "support/Settled.h"

#include "chooser/all_teams_names.h"
#include "chooser/miniscoreboard4.h"
#include "content/Scenes.h"
#include "content/boards/SegmentDisplay.h"
#include "core/GameController.h"
#include "runtime/scene/Scene.h"
#include "runtime/testing/TestRuntime.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/InputField.h"
#include "runtime/ui/PanelSnapper.h"
#include "settings/settingManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr rt::Vec2 kTimer { 640, 156 };
// The panel's dialogs open over 0.35 s and close over 0.22 s.
constexpr double kDialogSettled = 0.5;

class ResetAndTimerSettings : public ::testing::Test {
protected:
    ResetAndTimerSettings()
    {
        content::register_scenes(tr.runtime().scenes());
        tr.runtime().load_scene_now("myscene");
        tr.run_for(support::kMainSceneSettled);
    }

    GameController& gc() { return *GameController::instance; }
    settingManager& settings() { return *settingManager::instance; }
    all_teams_names& chooser() { return *all_teams_names::instance; }

    // Opens the panel with the gear and brings `board`'s card to the centre of the carousel, where
    // the panel's tracking step makes it the current board.
    void open_panel_on(int board)
    {
        press_object(*gc().SettingButton);
        rt::PanelSnapper::instance->GoToPanel(board - 1);
        tr.run_for(1.0);
        ASSERT_EQ(settings().LiveButton->object().name(), std::to_string(board));
        ASSERT_EQ(chooser().currentIndex, board);
    }
    // Presses the active button named `name` where it shows, after checking that a press there
    // reaches it.
    void press(std::string const& name)
    {
        auto* object = tr.runtime().scene()->find_active_named(name);
        ASSERT_NE(object, nullptr) << name;
        press_object(*object, name);
    }
    void press_object(rt::SceneObject const& object, std::string const& name = {})
    {
        auto at = object.transform().position();
        rt::Vec2 point { at.x, at.y };
        auto* handler = rt::EventSystem::handler_for(rt::EventSystem::hit_test(*tr.runtime().scene(), point));
        ASSERT_NE(handler, nullptr) << object.name();
        ASSERT_EQ(handler->name(), name.empty() ? object.name() : name);
        tr.tap(point);
        tr.frame();
    }
    // Opens the reset dialog of the panel over `board` and presses `command` in it.
    void reset_from_the_panel(int board, std::string const& command)
    {
        open_panel_on(board);
        press("ResetButton");
        tr.run_for(kDialogSettled);
        press(command);
        tr.run_for(kDialogSettled);
    }

    // Board 4 chosen in the carousel and shown, then the panel opened again over it, which shows
    // the panel's timer strip.
    void show_board_four_with_the_panel()
    {
        open_panel_on(4);
        press_object(settings().LiveButton->object());
        tr.run_for(1.0);
        ASSERT_TRUE(gc().ScoreBoards.at(3).active_self());
        press_object(*gc().SettingButton);
        tr.run_for(1.0);
    }
    void open_timer_section()
    {
        press("OnTimerSettings");
        tr.run_for(kDialogSettled);
    }
    // What a seven-segment display of board 4's timer shows, read back from its lit segments.
    static std::string lit(rt::Text const& label) { return display_of(label.object().parent()).shown(); }
    static content::SegmentDisplay const& display_of(rt::SceneObject const* holder)
    {
        auto* display = holder ? holder->get_component<content::SegmentDisplay>() : nullptr;
        if (!display)
            throw std::runtime_error("no segment display");
        return *display;
    }
    // The board's timer as a person reads it: minutes, seconds and the tick cell.
    std::string board_timer() { return lit(*gc().B4TimerMinite) + ":" + lit(*gc().B4timerSeconds) + " " + lit(*gc().MiliSecondText); }
    static rt::SceneObject& part(rt::SceneObject const& parent, char const* path)
    {
        auto* found = parent.find(path);
        if (!found)
            throw std::runtime_error(std::string("no ") + path);
        return *found;
    }
    rt::SceneObject& miniature_timer() { return part(miniscoreboard4::instance->object(), "Timer"); }
    std::string miniature_time()
    {
        return display_of(&part(miniature_timer(), "Minutes Digits")).shown() + ":" + display_of(&part(miniature_timer(), "Seconds Digits")).shown();
    }
    // Which faces the board and its miniature show: "start", "pause" or "none".
    static std::string face(rt::SceneObject const& start, rt::SceneObject const& pause)
    {
        return start.active_self() ? (pause.active_self() ? "both" : "start") : (pause.active_self() ? "pause" : "none");
    }
    std::string board_face() { return face(*gc().startImage, *gc().PauseImage); }
    std::string miniature_face() { return face(part(miniature_timer(), "StartFace"), part(miniature_timer(), "PauseFace")); }

    rt::TestRuntime tr;
};

}

TEST_F(ResetAndTimerSettings, ScoresAndNamesOfTheCurrentBoardResetFromTheirButtons)
{
    gc().B3BlueScoreTextClick();
    gc().B3RedScoreTextClick();
    gc().B3RedScoreTextClick();
    tr.prefs().set_string("B3BlueTeamName", "Fenerbahçe");
    tr.prefs().set_int("B4BlueScoreText", 9);
    ASSERT_EQ(gc().B3RedSCoreText->text(), "2");

    reset_from_the_panel(3, "ResetScores");
    EXPECT_EQ(tr.prefs().get_int("B3BlueScoreText"), 0);
    EXPECT_EQ(tr.prefs().get_int("B3RedScoreText"), 0);
    EXPECT_EQ(gc().B3BlueScoreText->text() + " " + gc().B3RedSCoreText->text(), "0 0");
    EXPECT_EQ(tr.prefs().get_string("B3BlueTeamName"), "Fenerbahçe");
    EXPECT_TRUE(gc().ScoreBoards.at(2).active_self());

    EXPECT_FALSE(settings().SettingsOBJ->active_self()) << "the command closes the panel";

    reset_from_the_panel(3, "ResetNames");
    EXPECT_EQ(tr.prefs().get_string("B3BlueTeamName") + "/" + tr.prefs().get_string("B3RedTeamName"), "Away Team/Home Team");
    EXPECT_EQ(gc().B3InputBlue->text() + "/" + gc().B3InputRed->text(), "Away Team/Home Team");
    EXPECT_EQ(tr.prefs().get_int("B4BlueScoreText"), 9) << "another board";
}

TEST_F(ResetAndTimerSettings, FiveSecondsSetWithThePlusButtonSoundTheBuzzerOnceFiveSecondsAfterTheStart)
{
    show_board_four_with_the_panel();
    open_timer_section();
    // Every button of the section reaches its handler.
    struct Press {
        char const* button;
        char const* panel;
    };
    for (auto const& p : { Press { "minitePlusFunction", "01 00" }, Press { "miniteMinusFunction", "00 00" },
             Press { "secondPlusFunction", "00 01" }, Press { "secondMinusFunction", "00 00" } }) {
        press(p.button);
        EXPECT_EQ(settings().miniteText->text() + " " + settings().SecondText->text(), p.panel) << p.button;
    }
    for (int i = 0; i < 5; ++i)
        press("secondPlusFunction");
    EXPECT_EQ(settings().miniteText->text() + " " + settings().SecondText->text(), "00 05");
    EXPECT_EQ(gc().B4TimerMinite->text() + " " + gc().B4timerSeconds->text(), "00 05");
    press("Done");
    tr.run_for(0.6);
    ASSERT_TRUE(gc().ScoreBoards.at(3).active_self());
    EXPECT_EQ(gc().B4TimerMinite->text() + " " + gc().B4timerSeconds->text(), "00 05");

    tr.tap(kTimer);
    double started = tr.now();
    EXPECT_TRUE(gc().StartTimer);
    tr.run_until(started + 4.9);
    EXPECT_TRUE(tr.audio().played().empty()) << "not before 5 s";
    tr.run_until(started + 5.2);
    EXPECT_EQ(tr.audio().played(), std::vector<std::string> { "buzzer" });
    EXPECT_EQ(gc().B4TimerMinite->text() + " " + gc().B4timerSeconds->text(), "00 00");
    tr.run_for(3);
    EXPECT_EQ(tr.audio().played().size(), 1u);

    // A timer whose time is over counts no more: the app slows down as after any stop, although
    // the running flag waits for the next tap.
    double over = started + 5;
    tr.run_until(over + 11.1);
    EXPECT_TRUE(gc().StartTimer);
    EXPECT_EQ(tr.clock().target_frame_rate(), 5);
}

// 123 presses of the minutes' plus: the setting stops at 99, which the panel, the board's two digit
// cells and the miniature all show alike.
TEST_F(ResetAndTimerSettings, TheMinutesStopAtNinetyNineOnThePanelTheBoardAndItsMiniature)
{
    show_board_four_with_the_panel();
    open_timer_section();
    for (int i = 0; i < 123; ++i)
        press("minitePlusFunction");
    tr.run_for(0.2);
    EXPECT_EQ(settings().MinitePlus, 99);
    EXPECT_EQ(settings().miniteText->text() + " " + settings().SecondText->text(), "99 00");
    EXPECT_EQ(board_timer(), "99:00 00");
    EXPECT_EQ(miniature_time(), "99:00");
    press("minitePlusFunction");
    EXPECT_EQ(settings().MinitePlus, 99) << "a plus at 99 does nothing";
    press("miniteMinusFunction");
    EXPECT_EQ(settings().miniteText->text(), "98");
    press("minitePlusFunction");

    press("Done");
    tr.run_for(0.6);
    ASSERT_TRUE(gc().ScoreBoards.at(3).active_self());
    EXPECT_EQ(board_timer(), "99:00 00");
    // Opened again, the section keeps the 99.
    press_object(*gc().SettingButton);
    tr.run_for(1.0);
    open_timer_section();
    EXPECT_EQ(settings().miniteText->text(), "99");
    EXPECT_EQ(miniature_time(), "99:00");
}

// A time set over a running timer is a stopped timer: the tick cell shows "00", the running mark is
// gone, and nothing ticks on under the set time.
TEST_F(ResetAndTimerSettings, ATimeSetOverARunningTimerShowsAStoppedOne)
{
    show_board_four_with_the_panel();
    open_timer_section();
    for (int i = 0; i < 5; ++i)
        press("minitePlusFunction");
    press("Done");
    tr.run_for(0.6);
    tr.tap(kTimer);
    tr.run_for(2.33);
    ASSERT_TRUE(gc().StartTimer);
    ASSERT_NE(lit(*gc().MiliSecondText), "00") << "ticking";
    ASSERT_TRUE(gc().click_on_timer->active_self());

    press_object(*gc().SettingButton);
    tr.run_for(1.0);
    open_timer_section();
    press("Done");
    for (double t = 0; t < 3; t += 0.5) {
        tr.run_for(0.5);
        EXPECT_EQ(board_timer(), "05:00 00") << t + 0.5 << " s after Done";
    }
    EXPECT_FALSE(gc().StartTimer);
    EXPECT_FALSE(gc().click_on_timer->active_self());
    EXPECT_EQ(tr.runtime().scene()->running_sequence_count(), 0u);
}

// Board 4's miniature shows the faces the board shows: the start face of a set time, the pause
// face of a paused timer, and none after a full reset has hidden both on the board.
TEST_F(ResetAndTimerSettings, BoardFoursMiniatureShowsTheBoardsFaces)
{
    show_board_four_with_the_panel();
    open_timer_section();
    press("minitePlusFunction");
    press("Done");
    tr.run_for(0.6);
    ASSERT_EQ(board_face(), "start");
    press_object(*gc().SettingButton);
    tr.run_for(1.0);
    EXPECT_EQ(miniature_face(), "start");
    press_object(settings().LiveButton->object());
    tr.run_for(1.0);

    tr.tap(kTimer);
    tr.run_for(1.5);
    tr.tap(kTimer);
    tr.run_for(0.6);
    ASSERT_EQ(board_face(), "pause");
    press_object(*gc().SettingButton);
    tr.run_for(1.0);
    EXPECT_EQ(miniature_face(), "pause");

    press("ResetButton");
    tr.run_for(kDialogSettled);
    press("ResetAll");
    tr.run_for(kDialogSettled);
    ASSERT_EQ(board_face(), "none");
    ASSERT_EQ(board_timer(), "00:00 00");
    open_panel_on(4);
    EXPECT_EQ(miniature_face(), "none");
    EXPECT_EQ(miniature_time(), "00:00");
}

// The reset commands and the timer settings through the real main scene, its settings panel and
// real pointer input: the scores and names of the current board reset from the panel's reset
// dialog, and a time of 0:05 set with the timer section's plus button sounds the buzzer once 5 s
// after the start.

#include "support/Settled.h"

#include "chooser/all_teams_names.h"
#include "content/Scenes.h"
#include "core/GameController.h"
#include "runtime/scene/Scene.h"
#include "runtime/testing/TestRuntime.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/InputField.h"
#include "runtime/ui/PanelSnapper.h"
#include "settings/settingManager.h"

#include <gtest/gtest.h>

#include <cstdint>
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
    // The panel shows its timer strip when it opens over board 4: board 4 is chosen in the
    // carousel and shown, then the panel opened again over it.
    open_panel_on(4);
    press_object(settings().LiveButton->object());
    tr.run_for(1.0);
    ASSERT_TRUE(gc().ScoreBoards.at(3).active_self());
    press_object(*gc().SettingButton);
    tr.run_for(1.0);
    press("OnTimerSettings");
    tr.run_for(kDialogSettled);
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
}

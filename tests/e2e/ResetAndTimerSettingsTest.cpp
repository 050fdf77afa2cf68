// The reset commands and the timer settings through the real main scene and real pointer input,
// with their buttons built where the settings panel will put them (a holder on the canvas here,
// until the panel exists): the scores and names of the current board reset from their buttons,
// and a time of 0:05 set with the plus button sounds the buzzer once 5 s after the start.

#include "chooser/all_teams_names.h"
#include "content/Builders.h"
#include "content/ResetDialog.h"
#include "content/Scenes.h"
#include "content/TimerSettingsRows.h"
#include "core/GameController.h"
#include "runtime/scene/Scene.h"
#include "runtime/testing/TestRuntime.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/InputField.h"
#include "settings/settingManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr rt::Vec2 kTimer { 640, 156 };
// Where the holder of the buttons lies on the 1280x720 canvas, which the screen shows one to one.
constexpr rt::Vec2 kHolder { 640, 520 };

class ResetAndTimerSettings : public ::testing::Test {
protected:
    ResetAndTimerSettings()
    {
        content::register_scenes(tr.runtime().scenes());
        tr.runtime().load_scene_now("myscene");
        tr.run_for(1.5);
        for (long i = 0; i < 5; ++i)
            gc().ScoreBoards.at(i).set_active(true);
        tr.frame();
    }

    GameController& gc() { return *GameController::instance; }
    settingManager& settings() { return *settingManager::instance; }
    all_teams_names& chooser() { return *all_teams_names::instance; }

    void show(long board)
    {
        for (long i = 0; i < 5; ++i)
            gc().ScoreBoards.at(i).set_active(i == board - 1);
        chooser().currentIndex = static_cast<std::int32_t>(board);
    }
    rt::SceneObject& holder()
    {
        auto* canvas = tr.runtime().scene()->find("Canvas");
        return content::make_object(*canvas, "Panel stand-in", kHolder, { 640, 360 });
    }
    // Presses the button named `name` where it shows, after checking that a press there reaches it.
    void press(std::string const& name)
    {
        auto* object = tr.runtime().scene()->find_active_named(name);
        ASSERT_NE(object, nullptr) << name;
        auto at = object->transform().position();
        rt::Vec2 point { at.x, at.y };
        auto* handler = rt::EventSystem::handler_for(rt::EventSystem::hit_test(*tr.runtime().scene(), point));
        ASSERT_NE(handler, nullptr) << name;
        ASSERT_EQ(handler->name(), name);
        tr.tap(point);
    }

    rt::TestRuntime tr;
};

}

TEST_F(ResetAndTimerSettings, ScoresAndNamesOfTheCurrentBoardResetFromTheirButtons)
{
    content::build_reset_commands(holder(), chooser(), content::ResetVariant::WithoutTimer);
    show(3);
    gc().B3BlueScoreTextClick();
    gc().B3RedScoreTextClick();
    gc().B3RedScoreTextClick();
    tr.prefs().set_string("B3BlueTeamName", "Fenerbahçe");
    tr.prefs().set_int("B4BlueScoreText", 9);
    ASSERT_EQ(gc().B3RedSCoreText->text(), "2");

    press("ResetScores");
    tr.run_for(0.3);
    EXPECT_EQ(tr.prefs().get_int("B3BlueScoreText"), 0);
    EXPECT_EQ(tr.prefs().get_int("B3RedScoreText"), 0);
    EXPECT_EQ(gc().B3BlueScoreText->text() + " " + gc().B3RedSCoreText->text(), "0 0");
    EXPECT_EQ(tr.prefs().get_string("B3BlueTeamName"), "Fenerbahçe");
    EXPECT_TRUE(gc().ScoreBoards.at(2).active_self());

    press("ResetNames");
    tr.run_for(0.3);
    EXPECT_EQ(tr.prefs().get_string("B3BlueTeamName") + "/" + tr.prefs().get_string("B3RedTeamName"), "Away Team/Home Team");
    EXPECT_EQ(gc().B3InputBlue->text() + "/" + gc().B3InputRed->text(), "Away Team/Home Team");
    EXPECT_EQ(tr.prefs().get_int("B4BlueScoreText"), 9) << "another board";
}

TEST_F(ResetAndTimerSettings, FiveSecondsSetWithThePlusButtonSoundTheBuzzerOnceFiveSecondsAfterTheStart)
{
    content::build_timer_settings(holder(), settings());
    show(4);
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
    tr.run_for(0.6);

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

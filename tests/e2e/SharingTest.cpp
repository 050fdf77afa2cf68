// Sharing through the real main scene: the panel's Share, Tweet and Rate buttons pressed with the
// pointer, on the board the live button names.

#include "content/Scenes.h"
#include "core/GameController.h"
#include "runtime/scene/Scene.h"
#include "runtime/store/PrefStoreMemory.h"
#include "runtime/testing/TestRuntime.h"
#include "settings/settingManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Screen points (pixels, y up) of the sharing row on a 1280x720 screen.
constexpr rt::Vec2 kShare { 450, 160 };
constexpr rt::Vec2 kTweet { 640, 160 };
constexpr rt::Vec2 kRate { 830, 160 };

class SharingFromThePanel : public ::testing::Test {
protected:
    SharingFromThePanel()
    {
        content::register_scenes(tr.runtime().scenes());
        tr.runtime().load_scene_now("myscene");
        tr.run_for(2.5);
    }

    // Opens the panel on `board` as the panel's open and tracking step will: the panel shows and
    // the live button carries the centred board's number.
    void open_panel_on(int board)
    {
        auto& settings = *settingManager::instance;
        settings.SettingsOBJ->set_active(true);
        settings.LiveButton->object().set_name(std::to_string(board));
        tr.frame();
    }

    rt::PrefStoreMemory store;
    rt::TestRuntime tr { store };
};

}

TEST_F(SharingFromThePanel, ShareOnBoard3PutsItsScoreOnTheClipboard)
{
    store.set_int("B3BlueScoreText", 21);
    store.set_int("B3RedScoreText", 19);
    store.set_string("B3BlueTeamName", "Lions & Co");
    open_panel_on(3);

    tr.tap(kShare);
    EXPECT_EQ(tr.system().clipboard_writes(), (std::vector<std::string> { "Lions & Co - 21\nAway Team - 19\n" }));
    EXPECT_EQ(tr.system().opened_urls(), std::vector<std::string> {});
}

TEST_F(SharingFromThePanel, SharesBoard1AsItsCardsStand)
{
    // Two points for the left side, scored with the pointer while board 1 shows.
    for (int i = 0; i < 2; ++i) {
        tr.tap({ 320, 300 });
        tr.run_for(0.8);
    }
    open_panel_on(1);
    tr.tap(kShare);
    // The first run names board 1's blue side "Away Team".
    EXPECT_EQ(tr.system().clipboard(), "Away Team - 2\nHome Team - 0\n");
}

TEST_F(SharingFromThePanel, TweetAndRateOpenWebPages)
{
    store.set_int("SB5TotalLeft", 23);
    store.set_int("SB5TotalRight", 105);
    open_panel_on(5);
    tr.tap(kTweet);
    tr.tap(kRate);
    EXPECT_EQ(tr.system().opened_urls(),
        (std::vector<std::string> { "https://social.example.com/intent/tweet?text=Home+Team+-+23%0aAway+Team+-+105%0a"
                                    "Get+the+App%3a%0aiOS%3a+https%3a%2f%2fexample.com%2fscoreboard%2fios%0a"
                                    "Google+play%3a+https%3a%2f%2fexample.com%2fscoreboard%2fandroid",
            "https://store.example.com/store/apps/details?id=app.scoreboard.Scoreboard" }));
    EXPECT_EQ(tr.system().clipboard_writes(), std::vector<std::string> {});
}

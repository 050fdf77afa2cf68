// Sharing through the real main scene: the panel's Share, Tweet and Rate buttons pressed with the
// pointer, on the board the live button names.

#include "support/Settled.h"

#include "content/Scenes.h"
#include "core/GameController.h"
#include "runtime/scene/Scene.h"
#include "runtime/store/PrefStoreMemory.h"
#include "runtime/testing/TestRuntime.h"
#include "runtime/ui/PanelSnapper.h"
#include "runtime/ui/Text.h"
#include "settings/settingManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The panel's sharing buttons.
constexpr char kShare[] = "ShareButton";
constexpr char kTweet[] = "TweetButton";
constexpr char kRate[] = "RateButton";

class SharingFromThePanel : public ::testing::Test {
protected:
    SharingFromThePanel()
    {
        content::register_scenes(tr.runtime().scenes());
        tr.runtime().load_scene_now("myscene");
        tr.run_for(support::kMainSceneSettled);
    }

    // Opens the panel with the gear and brings `board`'s card to the centre of the carousel, where
    // the panel's tracking step makes it the live button's board.
    void open_panel_on(int board)
    {
        press(*GameController::instance->SettingButton);
        rt::PanelSnapper::instance->GoToPanel(board - 1);
        tr.run_for(1.0);
        ASSERT_EQ(settingManager::instance->LiveButton->object().name(), std::to_string(board));
    }
    // A tap on the centre of the active object of that name (the canvas lies one to one on the
    // 1280x720 screen).
    void press(std::string_view name)
    {
        auto* found = tr.runtime().scene()->find_active_named(name);
        ASSERT_NE(found, nullptr) << "no active object named " << name;
        press(*found);
    }
    void press(rt::SceneObject const& o)
    {
        auto p = o.transform().position();
        tr.tap({ p.x, p.y });
        tr.frame();
    }

    // The message the sharing notice shows, "" while it shows none.
    std::string notice()
    {
        auto* pill = tr.runtime().scene()->find_active_named("Pill");
        if (!pill)
            return "";
        auto* message = tr.runtime().scene()->find_active_named("Message");
        return message ? message->get_component<rt::Text>()->text() : "?";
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

    press(kShare);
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
    press(kShare);
    // The first run names board 1's blue side "Away Team".
    EXPECT_EQ(tr.system().clipboard(), "Away Team - 2\nHome Team - 0\n");
}

TEST_F(SharingFromThePanel, TweetOpensTheTweetPageAndRateWithoutAStorePageSaysSo)
{
    store.set_int("SB5TotalLeft", 23);
    store.set_int("SB5TotalRight", 105);
    open_panel_on(5);
    press(kTweet);
    // This build has no store pages: the tweet carries the score alone.
    EXPECT_EQ(tr.system().opened_urls(), (std::vector<std::string> { "https://twitter.com/intent/tweet?text=Home+Team+-+23%0aAway+Team+-+105%0a" }));
    EXPECT_EQ(notice(), "");
    press(kRate);
    EXPECT_EQ(tr.system().opened_urls().size(), 1u);
    EXPECT_EQ(notice(), "Rating is not available in this version");
    EXPECT_EQ(tr.system().clipboard_writes(), std::vector<std::string> {});
}

TEST_F(SharingFromThePanel, NoticeSaysWhatShareAndAFailedTweetDid)
{
    open_panel_on(3);
    press(kShare);
    EXPECT_EQ(notice(), "Score copied");
    tr.run_for(3.0);
    EXPECT_EQ(notice(), "");

    tr.system().set_open_outcome(rt::OpenResult::Pending);
    press(kTweet);
    tr.run_for(0.5);
    EXPECT_EQ(notice(), "");
    tr.system().finish_pending_opens(rt::OpenResult::Failed);
    tr.frame();
    EXPECT_EQ(notice(), "Could not open the page");
    // Still there once the panel has closed over it.
    settingManager::instance->CloseSettings();
    tr.run_for(0.5);
    EXPECT_EQ(notice(), "Could not open the page");
}

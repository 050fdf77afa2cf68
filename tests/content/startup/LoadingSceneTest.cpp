// The loading sequence in the real main scene: its rows in time, the default board it shows, the
// picture by the screen's shape, and a missing reference that stops one row only.

#include "content/support/PanelScene.h"

#include "runtime/ui/Toggle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using panel_scene::PanelScene;

// Gives the tests two views of the loading sequence: the overlay it runs under and the log lines
// it leaves behind. Both read live state at the moment of the call, so a test boots the scene
// first and then moves time on before asking again.
class Loading : public PanelScene {
protected:
    // Looked up through loading::instance on each call, so after another boot in the same test it
    // gives the current scene's overlay, not a stale one.
    rt::SceneObject& overlay() { return loading::instance->object().root(); }
    // Picks by the word "loading" anywhere in a line and keeps the log's order, so failures[0] is
    // the earliest.
    std::vector<std::string> row_failures()
    {
        std::vector<std::string> lines;
        for (auto const& line : tr.log().lines()) {
            if (line.find("loading") != std::string::npos)
                lines.push_back(line);
        }
        return lines;
    }
};

TEST_F(Loading, RowsRunAtTheirTimesAndTheBoardShowsAfterOnePointNineSeconds)
{
    // Stored before the boot, so the value is there when the rows come to read it.
    tr.prefs().set_int("DefaultBoard", 3);
    boot(PanelScene::Settle::No);
    struct Moment {
        double at;
        std::vector<int> boards;
        bool panel_open;
        bool overlay;
        bool setting_button;
    };
    // Frames at 60 per second from 0; rows at 0.1, 0.2, 0.5, 0.8, 1.1, 1.3, 1.5, 1.7 and 1.9 s.
    Moment const moments[] = {
        { 0.05, { 1 }, false, true, false },
        { 0.15, { 1, 2, 3, 4, 5 }, false, true, false },
        { 0.25, { 1, 2, 3, 4, 5 }, true, true, false },
        { 1.25, { 1, 2, 3, 4, 5 }, true, true, false },
        { 1.35, { 3 }, true, true, false },
        { 1.85, { 3 }, true, true, false },
        { 1.95, { 3 }, false, false, true },
    };
    // Times must ascend, since the clock only moves forward. Each sample lies 0.05 s, three
    // frames, from the nearest row, so a frame of rounding cannot change the outcome: 1.25 is
    // before the row at 1.3, and 1.35 is after it.
    for (auto const& m : moments) {
        SCOPED_TRACE(m.at);
        tr.run_until(m.at);
        EXPECT_EQ(shown_boards(), m.boards);
        EXPECT_EQ(panel_open(), m.panel_open);
        EXPECT_EQ(overlay().active_self(), m.overlay);
        EXPECT_EQ(gc().SettingButton->active_self(), m.setting_button) << "no taps count and Escape does not quit before the end";
    }
    EXPECT_EQ(chooser().currentIndex, 3);
    EXPECT_EQ(toggles_in_view(), std::vector<int> { 3 });
    EXPECT_EQ(tr.prefs().get_int("DefaultBoard"), 3);
    EXPECT_EQ(row_failures(), std::vector<std::string> {});
}

TEST_F(Loading, TheStoredDefaultBoardIsShownAndAValueOutsideOneToFiveFallsBackToTheCentredBoard)
{
    struct Case {
        int stored;
        int shown;
    };
    for (auto c : { Case { 1, 1 }, Case { 4, 4 }, Case { 5, 5 }, Case { 0, 1 }, Case { 9, 1 } }) {
        SCOPED_TRACE(c.stored);
        rt::TestRuntime& t = tr;
        t.prefs().set_int("HasPlayed", 1);
        // The runtime is shared by all the cases and each pass stores a board back, so the value
        // is set anew for every boot.
        boot(PanelScene::Settle::Yes, [&] { t.prefs().set_int("DefaultBoard", c.stored); });
        EXPECT_EQ(shown_boards(), std::vector<int> { c.shown });
        EXPECT_EQ(t.prefs().get_int("DefaultBoard"), c.shown) << "the carousel's board is stored back";
        EXPECT_FALSE(panel_open());
        EXPECT_FALSE(overlay().active_self());
        open_panel_by_gear();
        tr.frame();
        EXPECT_EQ(toggles_in_view(), std::vector<int> { c.shown });
        // Board 1 alone is not enough: with 1 stored the toggle is on, with 0 or 9 stored board 1
        // is shown but its toggle stays off.
        EXPECT_EQ(toggles().Toggle1->get_component<rt::Toggle>()->is_on(), c.shown == 1 && c.stored == 1)
            << "a stored board outside 1..5 switches no toggle on";
        close_panel_by_live_button();
    }
}

TEST_F(Loading, ThePictureFollowsTheScreensShape)
{
    // Width over height is about 1.78, 1.6 and 1.33, so the change of picture falls somewhere
    // between the last two.
    for (auto [width, height, wide] : { std::tuple { 1280, 720, true }, std::tuple { 1280, 800, true }, std::tuple { 1024, 768, false } }) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        tr.runtime().set_screen_size(width, height);
        boot(PanelScene::Settle::No);
        EXPECT_EQ(loading::instance->Image1->active_self(), wide);
        EXPECT_EQ(loading::instance->image2->active_self(), !wide);
    }
}

TEST_F(Loading, AMissingReferenceStopsItsRowAndTheOthersRun)
{
    // The third view's entry dead before the first row: the first row shows views 1 and 2 only,
    // and every later row still runs.
    boot(PanelScene::Settle::No, [this] {
        // A reference to the component's own list, so the assignment at the end changes what the
        // rows read.
        auto& objects = loading::instance->ScoreBoardObjects;
        rt::RefArray<rt::SceneObject> shorter { "ScoreBoardObjects" };
        for (long i = 0; i < objects.length(); ++i) {
            // Index 2 gets an empty slot instead of being skipped. Skipping it would slide view 4
            // into index 2, and no entry would be missing there.
            if (i != 2)
                shorter.push_back(objects.at(i));
            else
                shorter.resize(shorter.size() + 1);
        }
        objects = shorter;
    });
    tr.run_until(0.15);
    // Row 1 stops at index 2, so views 4 and 5 are not reached although their entries are intact.
    EXPECT_EQ(shown_boards(), (std::vector<int> { 1, 2 }));
    tr.run_until(support::kMainSceneSettled);
    EXPECT_EQ(shown_boards(), std::vector<int> { 1 });
    EXPECT_FALSE(overlay().active_self());
    auto failures = row_failures();
    // Fatal on a mismatch, because the lines below index into the list.
    ASSERT_EQ(failures.size(), 2u) << "rows 1 and 6 use the list";
    EXPECT_NE(failures[0].find("loading row 1"), std::string::npos) << failures[0];
    EXPECT_NE(failures[0].find("ScoreBoardObjects[2]"), std::string::npos) << failures[0];
    EXPECT_NE(failures[1].find("loading row 6"), std::string::npos) << failures[1];
}

TEST_F(Loading, AMissingToggleStopsTheDefaultRowOnly)
{
    tr.prefs().set_int("DefaultBoard", 4);
    // The toggle removed has to be the one for the stored board, 4, as that is the one row 5
    // needs.
    boot(PanelScene::Settle::Yes, [this] { toggles().Toggle4 = nullptr; });
    // Row 5 stopped before the carousel moved: row 6 still shows the stored board, and the close
    // then shows the board centred in the carousel.
    auto failures = row_failures();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("loading row 5"), std::string::npos) << failures[0];
    EXPECT_EQ(shown_boards(), std::vector<int> { 1 });
    EXPECT_FALSE(overlay().active_self());
}

TEST_F(Loading, WithNoBoardToShowTheSequenceEndsWithTheChooserOpen)
{
    tr.prefs().set_int("DefaultBoard", 5);
    // Only three views: the sixth row finds no entry for board 5.
    boot(PanelScene::Settle::Yes, [this] {
        // This is the list in gc(), apart from the loading component's ScoreBoardObjects. Cut to
        // indexes 0 to 2, it has nothing at index 4 for board 5.
        auto& views = gc().ScoreBoards;
        rt::RefArray<rt::SceneObject> three { "ScoreBoards" };
        for (long i = 0; i < 3; ++i)
            three.push_back(views.at(i));
        views = three;
    });
    // The reverse of a normal end, where the panel and overlay are gone and the setting button is
    // back.
    EXPECT_TRUE(panel_open());
    EXPECT_TRUE(overlay().active_self());
    EXPECT_EQ(shown_boards(), std::vector<int> {});
    EXPECT_FALSE(gc().SettingButton->active_self());
}

}

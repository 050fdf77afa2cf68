// Board navigation in the real main scene: GotoScoreBoard shows the board its button names, with
// board 4's set time and faces, and ResetOptionClose closes the panel's dialogs.

#include "content/support/PanelScene.h"

#include "runtime/ui/Button.h"

#include <gtest/gtest.h>

namespace {

using panel_scene::PanelScene;

// Calls the navigation and dialog handlers directly on the booted main scene and reads back which
// boards, timer faces and dialogs show. GotoScoreBoard picks the board by the name of the button's
// object, so the fixture adds plain buttons of its own under the canvas. They are named after the
// five boards, plus a 7 that matches none. Where a result could already hold by chance, a test
// first sets the opposite state.
class Navigation : public PanelScene {
protected:
    Navigation()
    {
        // The scene has to be running before the canvas can be found and given children.
        boot();
        auto& holder = find("Canvas").add_child("Buttons");
        for (char const* name : { "1", "2", "3", "4", "5", "7" })
            holder.add_child(name).add_component<rt::Button>();
    }
    rt::Button& button(char const* name) { return *find(std::string("Canvas/Buttons/") + name).get_component<rt::Button>(); }
};

TEST_F(Navigation, BoardFourShowsTheTimeSetInThePanelWithTheStartFace)
{
    panel().OpenSettings();
    // With the pause face off and the timer stopped, the start face checked below has to come from
    // the navigation.
    gc().PauseImage->set_active(false);
    gc().StartTimer = false;
    panel().miniteText->set_text("05");
    panel().SecondText->set_text("30");
    // The panel's tracking would write the board's labels itself; navigation is what is shown here.
    panel().StartUpdate = false;
    gc().GotoScoreBoard(button("4"));
    EXPECT_EQ(shown_boards(), std::vector<int> { 4 });
    EXPECT_EQ(gc().B4TimerMinite->text(), "05");
    EXPECT_EQ(gc().B4timerSeconds->text(), "30");
    EXPECT_TRUE(gc().startImage->active_self());
    EXPECT_FALSE(gc().PauseImage->active_self());
    EXPECT_EQ(layout(), "ChangeSettingsToTimer");
    // The panel opened at the top of the test must be closed by the navigation itself, since
    // nothing else here closes it.
    EXPECT_FALSE(panel_open());
    EXPECT_FALSE(panel().MyScrollView->active_self());
    EXPECT_EQ(panel().facebookDialog_in_Timer->object().transform().local_scale(), (rt::Vec3 { 0, 0, 0 }));
}

TEST_F(Navigation, ATimeOfZeroOffersNeitherFaceAndARunningTimerKeepsItsTime)
{
    struct Case {
        char const* name;
        bool running;
        char const* minutes;
        char const* seconds;
        bool start_face;
        char const* shown_minutes;
    };
    // With the timer stopped, the label takes the panel's 00 over the old 03; with it running, the
    // label keeps 03 although the panel says 05.
    for (auto c : { Case { "zero time", false, "00", "00", false, "00" }, Case { "running", true, "05", "00", false, "03" } }) {
        SCOPED_TRACE(c.name);
        panel().miniteText->set_text(c.minutes);
        panel().SecondText->set_text(c.seconds);
        // 03:17 matches neither panel time, so the label tells which source won.
        gc().B4TimerMinite->set_text("03");
        gc().B4timerSeconds->set_text("17");
        gc().PauseImage->set_active(c.running);
        gc().startImage->set_active(false);
        gc().StartTimer = c.running;
        gc().GotoScoreBoard(button("4"));
        EXPECT_EQ(gc().B4TimerMinite->text(), c.shown_minutes);
        EXPECT_EQ(gc().startImage->active_self(), c.start_face);
        EXPECT_EQ(gc().PauseImage->active_self(), c.running);
    }
    gc().StartTimer = false;
}

TEST_F(Navigation, OnlyTheNamedBoardShowsAndAnyOtherNameShowsNone)
{
    gc().GotoScoreBoard(button("5"));
    EXPECT_EQ(shown_boards(), std::vector<int> { 5 });
    gc().GotoScoreBoard(button("2"));
    EXPECT_EQ(shown_boards(), std::vector<int> { 2 });
    panel().OpenSettings();
    gc().GotoScoreBoard(button("7"));
    EXPECT_EQ(shown_boards(), std::vector<int> {});
    EXPECT_FALSE(panel().Scrollview_Upper->active_self());
    EXPECT_FALSE(panel().SettingsOBJ->active_self());
    // Going back after a name without a board must not bring an earlier board into view.
    gc().BackToScroll();
    EXPECT_EQ(shown_boards(), std::vector<int> {});
}

TEST_F(Navigation, ResetOptionCloseLeavesAResetDialogThatIsStillOpeningAlone)
{
    panel().OpenSettings();
    tr.run_for(0.5);
    auto& dialog = *panel().resetOptWithout_Time;
    dialog.play("resetbutton");
    // A single frame leaves the dialog part open, and the two asserts confirm this; without them
    // the close below might meet a dialog already at full width.
    tr.frame();
    float width = dialog.object().transform().local_scale().x;
    ASSERT_GT(width, 0);
    ASSERT_LT(width, 1);
    chooser().ResetOptionClose();
    tr.frame();
    // The close request came at a width below 1, so the opening state must still be playing.
    EXPECT_EQ(dialog.current_state(), "resetbutton");
    tr.run_for(0.5);
    EXPECT_EQ(dialog.object().transform().local_rotation().x, 0) << "it finished opening";

    // Open at a width of exactly 1, it closes: turned edge-on about x.
    chooser().ResetOptionClose();
    tr.run_for(0.5);
    EXPECT_EQ(dialog.current_state(), "closeResetOptions");
    EXPECT_NE(dialog.object().transform().local_rotation().x, 0);
    // The same call also deals with the panel's other dialogs, whatever the state of this one.
    EXPECT_FALSE(panel().facebookDialog_in_Timer->object().active_self());
    EXPECT_EQ(panel().TimerAnimator->current_state(), "TimerResetclose");
    EXPECT_EQ(panel().resetOptionWith_time->current_state(), "ResetOptionsclose");
}

TEST_F(Navigation, SettingButtonClickAndCloseSettingButtonSwapTheButtonAndTheSettings)
{
    gc().settingButtonClick();
    EXPECT_FALSE(gc().SettingButton->active_self());
    EXPECT_TRUE(gc().Settings->active_self());
    // Starts from what the click left behind, so the pair must return both objects to the opposite
    // state.
    gc().CloseSettingButton();
    EXPECT_FALSE(gc().Settings->active_self());
    EXPECT_TRUE(gc().SettingButton->active_self());
}

}

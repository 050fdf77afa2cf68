// The settings panel in the real main scene: opening in either layout, closing with and without a
// move of the carousel, the sub-dialog close, board 2's centre cards on close, the colour-picker
// button, the tracking step's choice of the centred card and the timer labels, and the set time
// that a running timer must not overwrite.

#include "content/support/PanelScene.h"

#include "runtime/ui/Button.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/Image.h"

#include <gtest/gtest.h>

namespace {

using panel_scene::PanelScene;

class SettingsPanel : public PanelScene {
protected:
    void show(int board)
    {
        panel().LiveButton->object().set_name(std::to_string(board));
        carousel().GoToPanel(board - 1);
        chooser().currentIndex = board;
        panel().CloseSettings();
        tr.run_for(0.1);
    }
    bool picker_offered() { return panel().ColorPickerBTN->get_component<rt::Button>()->interactable(); }
    float picker_alpha() { return panel().ColorPickerBTN->get_component<rt::Image>()->color().a; }
};

TEST_F(SettingsPanel, OpensInTheTimerLayoutOnBoardFourAndWithoutOnTheOthers)
{
    boot();
    for (int board : { 4, 2 }) {
        SCOPED_TRACE(board);
        show(board);
        // Dialogs left open: the timer one and the reset one of boards 1, 2, 3 and 5.
        panel().SettingsOBJ->set_active(true);
        panel().TimerAnimator->play("TimerResetopen");
        tr.run_for(0.5);
        panel().SettingsOBJ->set_active(false);

        open_panel_by_gear();
        EXPECT_TRUE(panel_open());
        EXPECT_EQ(panel().Settingsanim->current_state(panel_scene::kPanelLayer), "SettingsExpand");
        EXPECT_EQ(layout(), board == 4 ? "ChangeSettingsToTimer" : "ChangeSettingsToNoTimer");
        // The hint shows in the no-timer layout even after board 4's view was last shown.
        EXPECT_EQ(panel().Without_timer->active_self(), board != 4);
        EXPECT_TRUE(gc().BlackImage->active_self());
        EXPECT_TRUE(panel().MyScrollView->active_self()) << "the scroll view comes on with the panel";
        EXPECT_FALSE(gc().LeftSidetoucher || gc().RightSidetoucher || gc().CenterToucher);
        EXPECT_EQ(panel().resetOptionWith_time->object().transform().local_scale().x, 0);
        EXPECT_EQ(panel().openCounter, board);
        tr.run_for(0.5);
        EXPECT_EQ(panel().TimerAnimator->object().transform().local_scale().y, 0) << "the panel opens with its dialogs closed";
        close_panel_by_live_button();
    }
}

TEST_F(SettingsPanel, ClosingShowsTheCentredBoardWhetherOrNotTheCarouselMoved)
{
    boot();
    show(2);
    open_panel_by_gear();
    tr.run_for(0.5);
    close_panel_by_live_button();
    EXPECT_EQ(shown_boards(), std::vector<int> { 2 }) << "no move: the same board again";
    EXPECT_FALSE(panel_open());
    EXPECT_FALSE(panel().StartUpdate);

    open_panel_by_gear();
    tr.run_for(0.5);
    tap_on(find("Canvas/Scrollview_Upper/Stage/NextButton"));
    settle_carousel();
    EXPECT_EQ(chooser().currentIndex, 3);
    EXPECT_EQ(panel().LiveButton->object().name(), "3");
    EXPECT_EQ(panel().openCounter, 2);
    close_panel_by_live_button();
    EXPECT_EQ(shown_boards(), std::vector<int> { 3 });
    EXPECT_FALSE(panel().MyScrollView->active_self());
    EXPECT_FALSE(panel().Scrollview_Upper->active_self());
    EXPECT_FALSE(gc().BlackImage->active_self());
    EXPECT_TRUE(gc().SettingButton->active_self()) << "a board shows with the panel closed";
}

TEST_F(SettingsPanel, TheCloseActionWithADialogOpenClosesItAndThePanelOntoTheLiveButtonsBoard)
{
    boot();
    open_panel_by_gear();
    tr.run_for(0.5);
    tap_on(find("Canvas/SettingsPanel/SettingsOBJ/Sheet/ResetButton"));
    tr.run_for(0.5);
    EXPECT_TRUE(panel().detect_Options_open->active_self());
    EXPECT_EQ(panel().resetOptWithout_Time->object().transform().local_rotation().x, 0) << "open";
    panel().MinitePlus = 7;
    panel().Secplus = 45;
    panel().closeOpenSubSettings();
    EXPECT_EQ(panel().ScrollMinite->text(), "7");
    EXPECT_EQ(panel().ScrollSecond->text(), "45");
    EXPECT_FALSE(panel().detect_Options_open->active_self());
    EXPECT_FALSE(panel_open());
    EXPECT_EQ(shown_boards(), std::vector<int> { 1 });
    open_panel_by_gear();
    EXPECT_NE(panel().resetOptWithout_Time->object().transform().local_rotation().x, 0) << "closed at the next opening";
}

TEST_F(SettingsPanel, TheResetButtonOpensTheDialogOfTheCurrentBoard)
{
    boot();
    show(4);
    open_panel_by_gear();
    tr.run_for(0.5);
    tap_on(find("Canvas/SettingsPanel/SettingsOBJ/Sheet/ResetButton"));
    tr.run_for(0.5);
    EXPECT_EQ(panel().resetOptionWith_time->object().transform().local_scale().x, 1);
    EXPECT_NE(panel().resetOptWithout_Time->object().transform().local_rotation().x, 0);
    // A second press restarts the opening.
    panel().ResetButtonClick();
    tr.frame();
    EXPECT_LT(panel().resetOptionWith_time->object().transform().local_scale().x, 1);
}

TEST_F(SettingsPanel, ClosingHidesTheTwoTopCentreCardsOfBoardTwo)
{
    struct Case {
        int counter;
        std::vector<long> hidden;
    };
    boot();
    for (auto const& c : { Case { 0, {} }, Case { 1, { 0 } }, Case { 5, { 4, 3 } }, Case { 100, { 99, 98 } }, Case { 101, {} } }) {
        SCOPED_TRACE(c.counter);
        for (long k = 0; k < gc().centerFlips.length(); ++k)
            gc().centerFlips.at(k).object().set_active(true);
        gc().centerCounter = c.counter;
        panel().OpenSettings();
        panel().CloseSettings();
        std::vector<long> hidden;
        for (long k = gc().centerFlips.length() - 1; k >= 0; --k) {
            if (!gc().centerFlips.at(k).object().active_self())
                hidden.push_back(k);
        }
        EXPECT_EQ(hidden, c.hidden);
    }
    gc().centerCounter = 0;
}

TEST_F(SettingsPanel, TheColourPickerIsGreyedOutOnlyWhileBoardFiveIsCentred)
{
    boot();
    open_panel_by_gear();
    tr.run_for(0.5);
    carousel().GoToPanel(4);
    settle_carousel();
    EXPECT_FALSE(picker_offered());
    EXPECT_EQ(picker_alpha(), 0.5f);
    auto* label = panel().ColorPickerBTN->find("Label")->get_component<rt::Text>();
    EXPECT_LT(label->color().a, 0.6f) << "its label greys out with it";
    tap_on(find("Canvas/Scrollview_Upper/Stage/PreviouseButton"));
    settle_carousel();
    EXPECT_TRUE(picker_offered());
    EXPECT_EQ(picker_alpha(), 1);
}

TEST_F(SettingsPanel, TwoCentredCardsInOneFrameMakeTheHigherBoardCurrent)
{
    boot();
    open_panel_by_gear();
    tr.run_for(0.5);
    // The carousel is stopped so that the depths the test sets stay as they are.
    carousel().set_enabled(false);
    for (long k = 0; k < 5; ++k)
        panel().scoreboard_in_center.at(k).transform().set_local_position({ 0, 0, k == 1 || k == 3 ? 409.9f : 410.0f });
    tr.frame();
    EXPECT_EQ(chooser().currentIndex, 4);
    EXPECT_EQ(toggles_in_view(), std::vector<int> { 4 });
    EXPECT_EQ(panel().LiveButton->object().name(), "4");
    // No card centred: the index stays.
    for (long k = 0; k < 5; ++k)
        panel().scoreboard_in_center.at(k).transform().set_local_position({ 0, 0, 820 });
    tr.frame();
    EXPECT_EQ(chooser().currentIndex, 4);
    carousel().set_enabled(true);
}

TEST_F(SettingsPanel, TheTrackingStepPutsTheSetMinutesOnBoardFour)
{
    struct Case {
        int minutes;
        char const* before;
        char const* shown;
    };
    boot();
    open_panel_by_gear();
    tr.run_for(0.5);
    for (auto c : { Case { 9, "00", "09" }, Case { 12, "00", "12" }, Case { 0, "07", "07" } }) {
        SCOPED_TRACE(c.minutes);
        panel().MinitePlus = c.minutes;
        panel().miniteText->set_text(c.before);
        panel().SecondText->set_text("30");
        // The panel's display copies the board's labels before the step writes them: a frame late.
        tr.run_frames(2);
        EXPECT_EQ(panel().miniteText->text(), c.shown);
        EXPECT_EQ(gc().B4TimerMinite->text(), c.shown);
        EXPECT_EQ(gc().B4timerSeconds->text(), "30");
        EXPECT_EQ(panel().ScrollMinite->text(), c.shown) << "the panel shows the board's time";
    }
    // Once the timer was started, the board's labels are left alone.
    panel().timerselected = true;
    panel().MinitePlus = 3;
    tr.frame();
    EXPECT_EQ(gc().B4TimerMinite->text(), "07");
}

// Set 05:00, start, and at 03:xx open the social dialog and go back: the set time stays 05, so the
// next match lasts five minutes again. With the timer dialog open, its minutes are the set ones.
TEST_F(SettingsPanel, ARunningTimersMinutesNeverBecomeTheSetTime)
{
    boot();
    show(4);
    panel().MinitePlus = 5;
    panel().miniteText->set_text("05");
    panel().timerselected = true;
    gc().StartTimer = true;
    gc().B4TimerMinite->set_text("03");
    gc().B4timerSeconds->set_text("41");
    open_panel_by_gear();
    tr.run_for(0.5);
    EXPECT_EQ(panel().ScrollMinite->text(), "03") << "the panel shows the running time";
    tap_on(find("Canvas/SettingsPanel/SettingsOBJ/Sheet/SocialButton"));
    tr.run_for(0.5);
    EXPECT_EQ(panel().facebookDialog_in_Timer->object().transform().local_scale(), (rt::Vec3 { 1, 1, 1 }));
    EXPECT_TRUE(find("Canvas/SettingsPanel/SettingsOBJ/Darkout/Shade").active_self());
    panel().closeOpenSubSettings();
    EXPECT_EQ(panel().miniteText->text(), "05");

    gc().StartTimer = false;
    panel().timerselected = false;
    panel().OpenSettings();
    panel().openOptionsTempFunction();
    panel().TimerAnimator->play("TimerResetopen");
    tr.run_for(0.5);
    panel().ScrollMinite->set_text("08");
    panel().closeOpenSubSettings();
    EXPECT_EQ(panel().miniteText->text(), "08") << "the timer dialog's minutes are the set ones";
}

TEST_F(SettingsPanel, TheSocialDialogClosesOnItsOwnAndLeavesThePanelOpen)
{
    boot();
    open_panel_by_gear();
    tr.run_for(0.5);
    tap_on(find("Canvas/SettingsPanel/SettingsOBJ/Sheet/SocialButton"));
    tr.run_for(0.5);
    EXPECT_TRUE(panel().detect_Options_open->active_self());
    tap_on(find("Canvas/SettingsPanel/SettingsOBJ/facebookDialog_in_Timer/CloseFacebookDialog"));
    tr.run_for(0.5);
    EXPECT_EQ(panel().facebookDialog_in_Timer->object().transform().local_scale().x, 0);
    EXPECT_FALSE(panel().detect_Options_open->active_self());
    EXPECT_FALSE(find("Canvas/SettingsPanel/SettingsOBJ/Darkout/Shade").active_self());
    EXPECT_TRUE(panel_open());
}

// The handler a press at a screen point reaches, and whether the point is taken inside `dialog`.
struct Hit {
    rt::SceneObject* handler;
    bool in_dialog;
};

TEST_F(SettingsPanel, AnOpenDialogTakesPressesOnItsCardOnlyNotOnItsShadow)
{
    boot();
    open_panel_by_gear();
    tr.run_for(0.5);
    tap_on(find("Canvas/SettingsPanel/SettingsOBJ/Sheet/ResetButton"));
    tr.run_for(0.5);
    auto& dialog = panel().resetOptWithout_Time->object();
    ASSERT_EQ(dialog.transform().local_rotation().x, 0) << "the reset dialog is open";
    auto hit = [&](rt::Vec2 at) {
        rt::SceneObject* top = rt::EventSystem::hit_test(scene(), tr.runtime().canvas().screen_to_canvas(at));
        bool inside = false;
        for (auto* o = top; o; o = o->parent())
            inside = inside || o == &dialog;
        return Hit { rt::EventSystem::handler_for(top), inside };
    };
    // The live button and the centred board's toggle lie just under the card's lower edge, in
    // reach of its shadow: every point of them takes the press.
    for (rt::SceneObject* control : std::vector<rt::SceneObject*> { &panel().LiveButton->object(), &toggles().Toggle1.get() }) {
        SCOPED_TRACE(control->name());
        rt::Vec2 c = centre_of(*control);
        for (float dy : { 28.0f, 20.0f, 5.0f, -20.0f }) {
            SCOPED_TRACE(dy);
            EXPECT_EQ(hit({ c.x, c.y + dy }).handler, control);
        }
    }
    // The card itself, up to its very edge, takes every press over it.
    float bottom = centre_of(dialog).y - 160;
    EXPECT_TRUE(hit({ 640, bottom + 2 }).in_dialog);
    EXPECT_FALSE(hit({ 640, bottom - 2 }).in_dialog);
    EXPECT_TRUE(hit({ centre_of(dialog).x - 298, 400 }).in_dialog);
    EXPECT_FALSE(hit({ centre_of(dialog).x - 302, 400 }).in_dialog);

    // A click on the top of the live button closes the dialog and the panel onto the board.
    rt::Vec2 top = centre_of(panel().LiveButton->object()) + rt::Vec2 { 0, 26 };
    tr.tap(top);
    tr.run_for(0.5);
    EXPECT_FALSE(panel_open());
}

TEST_F(SettingsPanel, ControlsLightenUnderAHoveringPointerAndDarkenWhileHeld)
{
    boot();
    open_panel_by_gear();
    tr.run_for(0.5);
    // The shade the control shows over its face; clear when it has none.
    auto shade = [](rt::SceneObject const& control) {
        for (auto const& child : control.children()) {
            if (child->name() == "PressShade")
                return child->get_component<rt::Image>()->color();
        }
        return rt::Color { 0, 0, 0, 0 };
    };
    rt::Vec2 away { 640, 690 }; // the chooser's title: no control
    struct Case {
        rt::SceneObject* control;
        bool light_face;
    };
    Case const cases[] = {
        { &find("Canvas/SettingsPanel/SettingsOBJ/Sheet/ResetButton"), false },
        { &find("Canvas/SettingsPanel/SettingsOBJ/Sheet/ShareButton"), false },
        { &find("Canvas/Scrollview_Upper/Stage/NextButton"), false },
        { &panel().LiveButton->object(), true },
        { &toggles().Toggle1.get(), false },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.control->name());
        rt::Vec2 at = centre_of(*c.control);
        EXPECT_EQ(shade(*c.control).a, 0) << "at rest";
        tr.pointer_move(at);
        tr.frame();
        rt::Color hovered = shade(*c.control);
        EXPECT_GT(hovered.a, 0) << "hovered";
        EXPECT_EQ(hovered.r, c.light_face ? 0 : 1) << "lighter, or on a light face a little darker";
        tr.pointer_down(at);
        tr.frame();
        rt::Color held = shade(*c.control);
        EXPECT_EQ(held.r, 0);
        EXPECT_GT(held.a, hovered.r == 0 ? hovered.a : 0) << "darker while held";
        // Held but moved off, then back: at rest, then pressed again; let go off it: no click.
        tr.pointer_move(away);
        tr.frame();
        EXPECT_EQ(shade(*c.control).a, 0);
        tr.pointer_move(at);
        tr.frame();
        EXPECT_EQ(shade(*c.control), held);
        tr.pointer_move(away);
        tr.frame();
        tr.pointer_up(away);
        tr.frame();
        EXPECT_EQ(shade(*c.control).a, 0);
        EXPECT_TRUE(panel_open());
    }
    // A tap, as a finger gives it, leaves no highlight behind.
    auto& reset = find("Canvas/SettingsPanel/SettingsOBJ/Sheet/ResetButton");
    tap_on(reset);
    EXPECT_EQ(shade(reset).a, 0);
}

TEST_F(SettingsPanel, HoverNeverRaisesTheIdleFrameRate)
{
    boot();
    open_panel_by_gear();
    tr.run_for(0.5);
    tap_on(panel().LiveButton->object());
    tr.run_for(12);
    ASSERT_EQ(tr.clock().target_frame_rate(), 5);
    auto& gear = *gc().SettingButton;
    tr.pointer_move(centre_of(gear));
    EXPECT_FALSE(tr.runtime().input().has_queued_events()) << "hover does not wake the shell early";
    tr.run_for(0.5);
    tr.pointer_move(centre_of(gear) + rt::Vec2 { 3, 0 });
    tr.run_for(0.5);
    EXPECT_EQ(tr.clock().target_frame_rate(), 5);
}

}

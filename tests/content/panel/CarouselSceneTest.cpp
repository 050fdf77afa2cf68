// The board carousel in the real main scene, driven by pointer input: the swipe check and its
// threshold, the arrows and their flags, the preparation of the panel for each step, wrap-around,
// and the default-board toggles.

#include "content/support/PanelScene.h"

#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Toggle.h"

#include <gtest/gtest.h>

namespace {

using panel_scene::PanelScene;

// A press on the carousel's left side area, away from the arrows.
constexpr rt::Vec2 kPress { 500, 412 };

class Carousel : public PanelScene {
protected:
    // Start-up opened the panel once already, so swipe checking is on.
    void open()
    {
        boot();
        open_panel_by_gear();
        tr.run_for(0.6);
        ASSERT_TRUE(chooser().startSwipe);
    }
    int centred()
    {
        settle_carousel();
        return carousel().nearest_panel() + 1;
    }
    // Down at `from`, a move, up at `to`.
    void drag(rt::Vec2 from, rt::Vec2 to)
    {
        tr.pointer_down(from);
        tr.frame();
        tr.pointer_move((from + to) * 0.5f);
        tr.frame();
        tr.pointer_up(to);
        tr.frame();
    }
    void go_to(int board)
    {
        carousel().GoToPanel(board - 1);
        settle_carousel();
    }
    rt::SceneObject& picker() { return *panel().ColorPickerBTN; }
};

TEST_F(Carousel, ASwipeOnASideAreaStepsOnlyPastTwentyPixels)
{
    struct Case {
        float release_x;
        int centred; // from board 1
    };
    open();
    for (auto c : { Case { 479, 2 }, Case { 480, 1 }, Case { 500, 1 }, Case { 520, 1 }, Case { 521, 5 } }) {
        SCOPED_TRACE(c.release_x);
        go_to(1);
        drag(kPress, { c.release_x, kPress.y });
        EXPECT_EQ(centred(), c.centred);
    }
}

TEST_F(Carousel, ArrowFlagsActOnlyWhenNoSwipeWasSeen)
{
    open();
    go_to(1);
    chooser().NextClick();
    drag(kPress, { 480, kPress.y });
    EXPECT_EQ(centred(), 2) << "no swipe at exactly 20 px: the arrow flag steps";

    chooser().NextClick();
    drag(kPress, { 600, kPress.y });
    EXPECT_EQ(centred(), 1) << "a backward swipe wins over a forward flag";
    EXPECT_FALSE(chooser().Next);

    chooser().PreviouseClick();
    drag({ 300, 640 }, { 100, 640 });
    EXPECT_EQ(centred(), 5) << "a long move outside the side areas is no swipe, the flag steps";
    drag({ 300, 640 }, { 100, 640 });
    EXPECT_EQ(centred(), 5) << "and the flags were cleared at the release";
}

TEST_F(Carousel, TheArrowButtonsStepAtOnceWithEasedMotionAndWrapBothWays)
{
    open();
    go_to(5);
    tap_on(find("Canvas/Scrollview_Upper/Stage/NextButton"));
    EXPECT_TRUE(carousel().moving());
    float first = carousel().position();
    tr.frame();
    float second = carousel().position();
    tr.frame();
    float third = carousel().position();
    EXPECT_GT(second - first, third - second) << "fast at first, then settling";
    EXPECT_EQ(centred(), 1);
    EXPECT_EQ(carousel().position(), 0);

    tap_on(find("Canvas/Scrollview_Upper/Stage/PreviouseButton"));
    EXPECT_EQ(centred(), 5);
    EXPECT_EQ(carousel().position(), 4);
    // The neighbours lie on both sides of the centred card.
    EXPECT_LT(panel().scoreboard_in_center.at(3).transform().local_position().x, 0);
    EXPECT_GT(panel().scoreboard_in_center.at(0).transform().local_position().x, 0);
}

TEST_F(Carousel, NoReleaseIsExaminedBeforeSwipeCheckingComesOn)
{
    boot();
    chooser().startSwipe = false;
    chooser().NextClick();
    panel().OpenSettings();
    tr.frame();
    drag({ 300, 640 }, { 300, 640 });
    EXPECT_EQ(centred(), 1);
    EXPECT_TRUE(chooser().Next) << "the flag waits";
    tr.run_for(1.1);
    EXPECT_TRUE(chooser().startSwipe);
    drag({ 300, 640 }, { 300, 640 });
    EXPECT_EQ(centred(), 2);

    // Closed in between, the panel drops a pending flag.
    chooser().NextClick();
    panel().CloseSettings();
    tr.frame();
    EXPECT_FALSE(chooser().Next);
}

TEST_F(Carousel, EachStepPreparesThePanelForTheBoardComingIntoView)
{
    enum class Picker { Kept, GreyedOut, Restored };
    struct Case {
        bool forwards;
        int from;
        char const* layout;
        Picker picker;
    };
    Case const cases[] = {
        { true, 1, "ChangeSettingsToNoTimer", Picker::Kept },
        { true, 2, "ChangeSettingsToNoTimer", Picker::Kept },
        { true, 3, "ChangeSettingsToTimer", Picker::Kept },
        { true, 4, "ChangeSettingsToNoTimer", Picker::GreyedOut },
        { true, 5, "ChangeSettingsToNoTimer", Picker::Restored },
        { false, 1, "ChangeSettingsToNoTimer", Picker::GreyedOut },
        { false, 2, "ChangeSettingsToNoTimer", Picker::Kept },
        { false, 3, "ChangeSettingsToNoTimer", Picker::Kept },
        { false, 4, "ChangeSettingsToNoTimer", Picker::Restored },
        { false, 5, "ChangeSettingsToTimer", Picker::Kept },
    };
    open();
    for (auto const& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.forwards ? "ScrollNext" : "ScrollPreviouse") << " from " << c.from);
        // A colour no step ever sets, to see whether the step touched the button.
        auto& button = *picker().get_component<rt::Button>();
        auto& image = *picker().get_component<rt::Image>();
        button.set_interactable(c.picker == Picker::Restored ? false : true);
        image.set_color({ 1, 1, 1, 0.8f });
        panel().Without_timer->set_active(false);
        chooser().currentIndex = c.from;
        if (c.forwards)
            chooser().ScrollNext();
        else
            chooser().ScrollPreviouse();
        EXPECT_EQ(layout(), c.layout);
        EXPECT_EQ(panel().Without_timer->active_self(), std::string(c.layout) == "ChangeSettingsToNoTimer");
        switch (c.picker) {
        case Picker::Kept:
            EXPECT_EQ(image.color().a, 0.8f);
            break;
        case Picker::GreyedOut:
            EXPECT_FALSE(button.interactable());
            EXPECT_EQ(image.color(), (rt::Color { 1, 1, 1, 0.5f }));
            break;
        case Picker::Restored:
            EXPECT_TRUE(button.interactable());
            EXPECT_EQ(image.color(), (rt::Color { 1, 1, 1, 1 }));
            break;
        }
        EXPECT_EQ(carousel().moving(), false) << "the preparation does not move the carousel";
    }
}

TEST_F(Carousel, AStepClosesAnOpenResetDialogAndTimerDialog)
{
    open();
    panel().resetOptWithout_Time->play("resetbutton");
    panel().TimerAnimator->play("TimerResetopen");
    tr.run_for(0.5);
    ASSERT_EQ(panel().resetOptWithout_Time->object().transform().local_rotation().x, 0);
    ASSERT_EQ(panel().TimerAnimator->object().transform().local_scale().y, 1);
    chooser().ScrollNext();
    tr.run_for(0.5);
    EXPECT_NE(panel().resetOptWithout_Time->object().transform().local_rotation().x, 0);
    EXPECT_EQ(panel().TimerAnimator->object().transform().local_scale().y, 0);
}

TEST_F(Carousel, OnlyTheCentredBoardsToggleIsInView)
{
    open();
    rt::Vec3 recorded = toggles().t3;
    toggles().EnableToggle3();
    EXPECT_EQ(toggles().Toggle3->transform().position(), recorded);
    for (auto const* other : { &toggles().Toggle1, &toggles().Toggle2, &toggles().Toggle4, &toggles().Toggle5 })
        EXPECT_EQ((*other)->transform().position(), (rt::Vec3 { 0, 15000, 0 })) << (*other)->name();
    for (int nothing : { 0, 6 }) {
        toggles().Scrolled(nothing);
        EXPECT_EQ(toggles_in_view(), std::vector<int> { 3 });
    }
    // The tracking step follows the carousel.
    go_to(4);
    EXPECT_EQ(toggles_in_view(), std::vector<int> { 4 });
}

TEST_F(Carousel, TheDefaultTogglesAreOneGroupThatStaysOn)
{
    open();
    auto toggle = [this](int k) -> rt::Toggle& {
        rt::Ref<rt::SceneObject>* all[5] = { &toggles().Toggle1, &toggles().Toggle2, &toggles().Toggle3, &toggles().Toggle4, &toggles().Toggle5 };
        return *(*all[k - 1])->get_component<rt::Toggle>();
    };
    EXPECT_TRUE(toggle(1).is_on()) << "start-up switched on the default board's";
    tap_on(toggles().Toggle1.get());
    EXPECT_TRUE(toggle(1).is_on()) << "a press does not switch the default off";

    go_to(3);
    tap_on(toggles().Toggle3.get());
    EXPECT_TRUE(toggle(3).is_on());
    EXPECT_FALSE(toggle(1).is_on());
    EXPECT_EQ(tr.prefs().get_int("DefaultBoard"), 3);
}

TEST_F(Carousel, TheCardsFollowAHeldPressAndTheReleaseStepsOnceOrToTheNearest)
{
    struct Case {
        char const* name;
        float from_x, to_x;
        int centred; // from board 1
    };
    // Presses on the side areas, clear of the arrows (378 and 902).
    Case const cases[] = {
        { "a short swipe left steps once", 500, 420, 2 },
        { "half a card steps once, not twice", 1100, 870, 2 },
        { "a drag of 1.7 cards lands on the nearest", 1100, 318, 3 },
        { "a swipe right steps back through the wrap", 420, 520, 5 },
        { "twenty pixels fall back", 500, 480, 1 },
    };
    open();
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        go_to(1);
        float card_x = panel().scoreboard_in_center.at(0).transform().local_position().x;
        tr.pointer_down({ c.from_x, kPress.y });
        tr.frame();
        float held_at = c.from_x + (c.to_x - c.from_x) / 2;
        tr.pointer_move({ held_at, kPress.y });
        tr.frame();
        tr.frame();
        EXPECT_FLOAT_EQ(panel().scoreboard_in_center.at(0).transform().local_position().x, card_x + (held_at - c.from_x))
            << "board 1's card moves with the pointer while it is held";
        EXPECT_FALSE(carousel().moving());
        tr.pointer_move({ c.to_x, kPress.y });
        tr.frame();
        tr.pointer_up({ c.to_x, kPress.y });
        tr.frame();
        EXPECT_EQ(centred(), c.centred);
    }
}

TEST_F(Carousel, EveryArrowClickStepsAndThePanelMatchesTheBoardItLandsOn)
{
    struct Case {
        char const* name;
        int from;
        char const* arrow;
        double gap; // seconds between the two clicks; 0 for consecutive frames
        int centred;
    };
    Case const cases[] = {
        { "3 to 5 in consecutive frames", 3, "NextButton", 0, 5 },
        { "3 to 5, 0.05 s apart", 3, "NextButton", 0.05, 5 },
        { "2 to 4 in consecutive frames", 2, "NextButton", 0, 4 },
        { "5 to 3 backwards, 0.05 s apart", 5, "PreviouseButton", 0.05, 3 },
        { "1 to 4 backwards through the wrap", 1, "PreviouseButton", 0, 4 },
    };
    open();
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        go_to(c.from);
        auto& arrow = find(std::string("Canvas/Scrollview_Upper/Stage/") + c.arrow);
        tap_on(arrow);
        if (c.gap > 0)
            tr.run_for(c.gap);
        tap_on(arrow);
        EXPECT_EQ(centred(), c.centred);
        tr.run_for(0.4);
        EXPECT_EQ(chooser().currentIndex, c.centred);
        EXPECT_EQ(panel().LiveButton->object().name(), std::to_string(c.centred));
        EXPECT_EQ(toggles_in_view(), std::vector<int> { c.centred });
        EXPECT_EQ(layout(), c.centred == 4 ? "ChangeSettingsToTimer" : "ChangeSettingsToNoTimer");
        EXPECT_EQ(find("Canvas/SettingsPanel/SettingsOBJ/Sheet/Slot/TimerStrip").transform().local_scale().y, c.centred == 4 ? 1 : 0)
            << "board 4's timer strip shows exactly when board 4 is centred";
        EXPECT_EQ(picker().get_component<rt::Button>()->interactable(), c.centred != 5);
    }
}

TEST_F(Carousel, ThePanelsLayoutFollowsABoardDraggedIntoTheCentre)
{
    open();
    go_to(3);
    ASSERT_EQ(layout(), "ChangeSettingsToNoTimer");
    // Board 4 comes in from the right: held there, the panel already shows its timer strip.
    tr.pointer_down({ 1000, kPress.y });
    tr.frame();
    tr.pointer_move({ 700, kPress.y });
    tr.run_for(0.5);
    EXPECT_EQ(chooser().currentIndex, 4);
    EXPECT_EQ(layout(), "ChangeSettingsToTimer");
    EXPECT_EQ(panel().LiveButton->object().name(), "4");
    // Dragged back before the release, it is board 3's again, and the release stays there.
    tr.pointer_move({ 1000, kPress.y });
    tr.run_for(0.5);
    EXPECT_EQ(layout(), "ChangeSettingsToNoTimer");
    tr.pointer_up({ 1000, kPress.y });
    tr.frame();
    EXPECT_EQ(centred(), 3);
    tr.run_for(0.4);
    EXPECT_EQ(layout(), "ChangeSettingsToNoTimer");
    EXPECT_EQ(find("Canvas/SettingsPanel/SettingsOBJ/Sheet/Slot/TimerStrip").transform().local_scale().y, 0);
}

}

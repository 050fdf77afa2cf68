// The timer section's plus and minus buttons and its opening, on the controller fixture with board
// 4's timer running while the buttons are pressed.

#include "core/support/ControllerFixture.h"

#include "runtime/anim/Animator.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/ui/Text.h"
#include "settings/settingManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

using controller_fixture::ControllerFixture;

namespace {

// Pads but never cuts: 5 gives "05" and 100 gives "100". Expects a value that is not negative.
std::string two_digits(std::int32_t v) { return v < 10 ? "0" + std::to_string(v) : std::to_string(v); }

// The fixture with a set time of `minutes`:`seconds` in the panel and board 4's timer running
// from 1:30.
struct Running {
    // Sets the numbers and their labels together, because the steps count from the numbers while
    // the tests read the labels. Seconds may be 60, which the panel allows.
    Running(std::int32_t minutes, std::int32_t seconds)
    {
        f.show_only(4);
        auto& s = f.settings();
        s.MinitePlus = minutes;
        s.Secplus = seconds;
        s.miniteText->set_text(two_digits(minutes));
        s.SecondText->set_text(two_digits(seconds));
        f.gc().B4TimerMinite->set_text("01");
        f.gc().B4timerSeconds->set_text("30");
        f.run_for(0.1);
        f.gc().StartB4Timer();
        // Lets the timer run for a while, so that the step under test meets a live run and not one
        // that has only just started.
        f.run_for(1.2);
    }
    std::string board() { return f.gc().B4TimerMinite->text() + " " + f.gc().B4timerSeconds->text(); }
    std::string panel() { return f.settings().miniteText->text() + " " + f.settings().SecondText->text(); }

    ControllerFixture f;
};

}

// Each step stops the timer, marks the time changed and puts the set time on the board; a plus at
// the upper end (60 seconds, 99 minutes: board 4 shows the minutes in two digit cells) does nothing
// at all. A value held outside its ends is read as the nearer end.
TEST(TimerSettings, PlusAndMinusStepWithinTheirEnds)
{
    using S = settingManager;
    struct Case {
        char const* what;
        std::int32_t minutes;
        std::int32_t seconds;
        void (S::*step)();
        std::int32_t minutes_after;
        std::int32_t seconds_after;
        char const* panel_after;
        bool refused;
    };
    Case const cases[] = {
        { "60 seconds, plus", 5, 60, &S::secondPlusFunction, 5, 60, "05 60", true },
        { "60 seconds, minus", 5, 60, &S::secondMinusFunction, 5, 59, "05 59", false },
        { "0 minutes, minus", 0, 30, &S::miniteMinusFunction, 0, 30, "00 30", false },
        { "0 seconds, minus", 2, 0, &S::secondMinusFunction, 2, 0, "02 00", false },
        { "9 minutes, plus", 9, 0, &S::minitePlusFunction, 10, 0, "10 00", false },
        { "98 minutes, plus", 98, 5, &S::minitePlusFunction, 99, 5, "99 05", false },
        { "99 minutes, plus", 99, 5, &S::minitePlusFunction, 99, 5, "99 05", true },
        { "99 minutes, minus", 99, 5, &S::miniteMinusFunction, 98, 5, "98 05", false },
        { "123 minutes held, plus", 123, 0, &S::minitePlusFunction, 99, 0, "99 00", false },
        { "123 minutes held, minus", 123, 0, &S::miniteMinusFunction, 98, 0, "98 00", false },
        { "-4 minutes held, minus", -4, 10, &S::miniteMinusFunction, 0, 10, "00 10", false },
        { "75 seconds held, plus", 1, 75, &S::secondPlusFunction, 1, 60, "01 60", false },
        { "9 seconds, plus", 0, 9, &S::secondPlusFunction, 0, 10, "00 10", false },
        { "1 second, minus", 0, 1, &S::secondMinusFunction, 0, 0, "00 00", false },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        Running r(c.minutes, c.seconds);
        ASSERT_TRUE(r.f.gc().StartTimer);
        std::string running = r.board();
        r.f.settings().timerselected = true;

        (r.f.settings().*c.step)();
        EXPECT_EQ(r.f.settings().MinitePlus, c.minutes_after);
        EXPECT_EQ(r.f.settings().Secplus, c.seconds_after);
        EXPECT_EQ(r.panel(), c.panel_after);
        if (c.refused) {
            EXPECT_TRUE(r.f.gc().StartTimer) << "the timer runs on";
            EXPECT_FALSE(r.f.settings().TimeChanged);
            EXPECT_TRUE(r.f.settings().timerselected);
            EXPECT_EQ(r.board(), running);
            continue;
        }
        EXPECT_FALSE(r.f.gc().StartTimer);
        EXPECT_TRUE(r.f.settings().TimeChanged);
        EXPECT_FALSE(r.f.settings().timerselected);
        EXPECT_EQ(r.board(), c.panel_after);
        r.f.run_for(2.5);
        EXPECT_EQ(r.board(), c.panel_after) << "no step of the stopped run changes it";
    }
}

namespace {

// A clip without tracks changes nothing in the scene, so only the animator's state matters. It is
// static and shared because all animators here can use the same constant clip.
std::shared_ptr<rt::AnimationClip const> still_clip()
{
    static auto const clip = std::make_shared<rt::AnimationClip const>(rt::AnimationClip { .length = 0.25f, .loop = false, .tracks = {} });
    return clip;
}

// Adds a child with an animator that rests in "idle" and knows one further state. As "idle" is the
// default, finding the other state later shows that the code under test played it.
rt::Animator& add_animator(rt::SceneObject& parent, char const* name, char const* state)
{
    auto& animator = parent.add_child(name).add_component<rt::Animator>();
    animator.add_state("idle", still_clip());
    animator.add_state(state, still_clip());
    animator.set_default_state("idle");
    return animator;
}

// The timer section's objects, wired into the panel: the section itself and the object that marks
// a dialog open, both inactive.
struct Section {
    rt::SceneObject& section;
    rt::SceneObject& options_open;
};

Section wire_section(Running& r)
{
    auto& s = r.f.settings();
    rt::SceneObject& panel = r.f.t().scene().add_root("Timer section");
    auto& section = panel.add_child("timerSettings");
    section.set_active(false);
    s.timerSettings = section;
    s.TimerAnimator = add_animator(panel, "TimerAnimator", "TimerResetopen");
    s.resetOptionWith_time = add_animator(panel, "resetOptionWith_time", "ResetOptionsclose");
    s.ScrollMinite = panel.add_child("ScrollMinite").add_component<rt::Text>();
    s.ScrollSecond = panel.add_child("ScrollSecond").add_component<rt::Text>();
    auto& options_open = panel.add_child("detect_Options_open");
    options_open.set_active(false);
    s.detect_Options_open = options_open;
    return { section, options_open };
}

}

// Opening the section with 5:60 set leaves 5:59: the panel shows "05" "59", the board "5" "59"
// without leading zeros, the tick "00"; the timer is stopped and the start face follows the toggle.
TEST(TimerSettings, OpeningTheSectionRendersTheSetTimeAgain)
{
    Running r(5, 60);
    auto& s = r.f.settings();
    auto& c = r.f.gc();
    auto [section, options_open] = wire_section(r);
    s.timerselected = true;
    c.MiliSeconds = 7;
    c.startImage->set_active(true);

    s.OnTimerSettings();
    EXPECT_TRUE(section.active_self());
    EXPECT_TRUE(options_open.active_self()) << "a dialog is open";
    EXPECT_EQ(s.TimerAnimator->current_state(), "TimerResetopen");
    EXPECT_EQ(s.resetOptionWith_time->current_state(), "ResetOptionsclose");
    EXPECT_EQ(s.ScrollMinite->text() + " " + s.ScrollSecond->text(), "5 60") << "taken before the steps";
    EXPECT_EQ(s.MinitePlus, 5);
    EXPECT_EQ(s.Secplus, 59);
    EXPECT_EQ(r.panel(), "05 59");
    EXPECT_EQ(r.board(), "5 59");
    EXPECT_EQ(c.MiliSecondText->text(), "00");
    EXPECT_EQ(c.MiliSeconds, 20);
    EXPECT_FALSE(c.StartTimer);
    EXPECT_TRUE(s.TimeChanged);
    EXPECT_FALSE(s.timerselected);
    EXPECT_TRUE(s.isTimerSettingsOn);
    EXPECT_FALSE(c.startImage->active_self()) << "the flag was clear before the toggle";

    s.OnTimerSettings();
    EXPECT_FALSE(s.isTimerSettingsOn);
    EXPECT_TRUE(c.startImage->active_self()) << "the flag was set before the toggle";
    EXPECT_EQ(r.panel(), "05 59");
    EXPECT_EQ(r.board(), "5 59");

    // The start reads the unpadded labels and takes the changed second off.
    r.f.run_for(0.6);
    c.StartB4Timer();
    EXPECT_TRUE(c.StartTimer);
    EXPECT_EQ(r.board(), "05 58");
}

// Opening the section keeps the minutes, at the top too: opened again and again, 99 minutes stay
// 99, and minutes held above the top come out as the top.
TEST(TimerSettings, OpeningTheSectionKeepsTheMinutes)
{
    struct Case {
        std::int32_t minutes;
        char const* panel;
        char const* board;
    };
    for (auto const& c : { Case { 0, "00 30", "0 30" }, Case { 42, "42 30", "42 30" }, Case { 99, "99 30", "99 30" },
             Case { 123, "99 30", "99 30" } }) {
        SCOPED_TRACE(c.minutes);
        Running r(c.minutes, 30);
        wire_section(r);
        for (int opened = 0; opened < 3; ++opened)
            r.f.settings().OnTimerSettings();
        EXPECT_EQ(r.panel(), c.panel);
        EXPECT_EQ(r.board(), c.board);
        EXPECT_FALSE(r.f.gc().StartTimer);
    }
}

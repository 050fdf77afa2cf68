#include "core/support/ControllerFixture.h"

#include "chooser/all_teams_names.h"
#include "core/disabler.h"
#include "core/falseTouch.h"
#include "core/fpsController.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"
#include "settings/ShareAndRate.h"
#include "runtime/ui/Text.h"
#include "settings/settingManager.h"

#include <gtest/gtest.h>

#include <vector>

using controller_fixture::Area;
using controller_fixture::ControllerFixture;

namespace {

// The fixture starts at the platform's default of 30 frames per second.
constexpr int kDefault = 30;

// Every change of the target frame rate, with the app time of the frame that made it.
struct RateChange {
    double at;
    int fps;
};

class Governed {
public:
    Governed()
        : f(kDefault)
    {
        f.after_frame = [this] {
            int fps = f.t().clock().target_frame_rate();
            if (fps != m_last) {
                changes.push_back({ static_cast<double>(f.app_time()), fps });
                m_last = fps;
            }
        };
    }

    // Whether the components the governor switches are enabled (chooser, settings, sharing,
    // falseTouch, disabler).
    std::vector<bool> switched() const
    {
        auto const& b = f.built();
        return { b.chooser->enabled(), b.settings->enabled(), b.share->enabled(), b.false_touch->enabled(),
            b.disabler_component->enabled() };
    }

    ControllerFixture f;
    std::vector<RateChange> changes;

private:
    int m_last { kDefault };
};

std::vector<bool> const kAllOn(5, true);
std::vector<bool> const kAllOff(5, false);

}

TEST(FpsController, OneTapRunsFastUntilTheFirstCheckNineSecondsLater)
{
    Governed g;
    g.f.show_only(1);
    g.f.run_for(3.1);
    double tap = g.f.now();
    g.f.tap(Area::Left, { 320, 400 });
    g.f.run_for(15);

    ASSERT_EQ(g.changes.size(), 2u);
    EXPECT_NEAR(g.changes[0].at, tap, 1e-4);
    EXPECT_EQ(g.changes[0].fps, 60);
    // Checks run on a 2 s grid, so the drop comes between 9 s and 11 s after the tap.
    EXPECT_GT(g.changes[1].at, tap + 9);
    EXPECT_LE(g.changes[1].at, tap + 11.05);
    EXPECT_EQ(g.changes[1].fps, 5);
    EXPECT_EQ(g.switched(), kAllOff);
    EXPECT_FALSE(g.f.gc().ISGameIdle);
    EXPECT_EQ(g.f.governor().waitTimeFPS, 10000);
    // The loading hierarchy, still active here, is gone.
    EXPECT_EQ(g.f.t().runtime().scene()->find("Loading"), nullptr);
}

TEST(FpsController, AFingerDownWhileSlowRestoresEverythingInThatFrame)
{
    Governed g;
    g.f.show_only(1);
    g.f.tap(Area::Left, { 320, 400 });
    g.f.run_for(12);
    ASSERT_EQ(g.f.t().clock().target_frame_rate(), 5);

    g.f.t().pointer_down({ 320, 400 });
    g.f.frame();
    EXPECT_EQ(g.f.t().clock().target_frame_rate(), 60);
    EXPECT_EQ(g.switched(), kAllOn);
    EXPECT_TRUE(g.f.gc().ISGameIdle);
    EXPECT_EQ(g.f.governor().once, 0);
    // The touch is not lost: its tap counts once the finger comes up.
    g.f.t().pointer_up({ 320, 400 });
    g.f.frame();
    EXPECT_EQ(g.f.requested(), std::vector<std::string> { "B1BlueScoreTextClick+0.10" });

    // And the next quiet spell slows it down again.
    g.f.run_for(12);
    EXPECT_EQ(g.f.t().clock().target_frame_rate(), 5);
}

TEST(FpsController, StaysFastWhileBoardFoursTimerRuns)
{
    Governed g;
    g.f.tap(Area::Left, { 320, 400 });
    g.f.gc().StartTimer = true;
    g.f.run_for(40);
    EXPECT_EQ(g.f.t().clock().target_frame_rate(), 60);
    EXPECT_EQ(g.switched(), kAllOn);

    g.f.gc().StartTimer = false;
    double stopped = g.f.now();
    g.f.run_for(12);
    ASSERT_EQ(g.changes.size(), 2u);
    EXPECT_EQ(g.changes[1].fps, 5);
    EXPECT_LE(g.changes[1].at, stopped + 11.05);
}

// Board 4's timer run to its end: the running flag stays set until the next tap, but a timer
// whose time is over counts no more, so the rate drops as after any stop.
TEST(FpsController, SlowsDownOnceBoardFoursTimerHasEnded)
{
    Governed g;
    g.f.show_only(4);
    g.f.run_for(1);
    g.f.tap(Area::Left, { 320, 400 });
    g.f.gc().B4TimerMinite->set_text("00");
    g.f.gc().B4timerSeconds->set_text("12");
    g.f.gc().StartB4Timer();
    ASSERT_TRUE(g.f.gc().StartTimer);
    // "00 12" counts down to "00 00" over 12 s; the end comes a second later.
    g.f.run_for(13.05);
    ASSERT_EQ(g.f.t().audio().played().size(), 1u) << "the time is over";
    double over = g.f.now();
    EXPECT_EQ(g.f.t().clock().target_frame_rate(), 60) << "fast while it counted";
    g.f.run_for(12);
    EXPECT_TRUE(g.f.gc().StartTimer) << "until the next tap";
    ASSERT_EQ(g.changes.size(), 2u);
    EXPECT_EQ(g.changes[1].fps, 5);
    EXPECT_LE(g.changes[1].at, over + 11.05);
    EXPECT_EQ(g.switched(), kAllOff);
}

// Fast while the settings object is open, slow 9 to 11 s after it closes: opened at the start
// without any touch (the start counts as one), or opened after a touch.
TEST(FpsController, StaysFastWhileTheSettingsObjectIsOpen)
{
    for (bool touched : { false, true }) {
        SCOPED_TRACE(touched ? "after a touch" : "without a touch");
        Governed g;
        if (touched)
            g.f.tap(Area::Left, { 320, 400 });
        g.f.settings().SettingsOBJ->set_active(true);
        g.f.run_for(30);
        ASSERT_EQ(g.changes.size(), 1u);
        EXPECT_EQ(g.changes[0].fps, 60);
        EXPECT_NEAR(g.changes[0].at, 0, 1e-6);
        g.f.settings().SettingsOBJ->set_active(false);
        double closed = g.f.now();
        g.f.run_for(14);
        ASSERT_EQ(g.changes.size(), 2u);
        EXPECT_EQ(g.changes[1].fps, 5);
        EXPECT_GT(g.changes[1].at, closed + 7);
        EXPECT_LE(g.changes[1].at, closed + 11.05);
    }
}

// Nobody touches after the start: the quiet spell counts from the start as from a touch, so the
// rate drops at the first check after 9 s (checks run every 2 s from the start) and stays there.
TEST(FpsController, WithoutAnyTouchItSlowsDownNineToElevenSecondsAfterTheStart)
{
    Governed g;
    g.f.show_only(1);
    g.f.run_for(100);
    ASSERT_EQ(g.changes.size(), 1u);
    EXPECT_EQ(g.changes[0].fps, 5);
    EXPECT_GT(g.changes[0].at, 9);
    EXPECT_LE(g.changes[0].at, 11.05);
    EXPECT_EQ(g.switched(), kAllOff);
    EXPECT_FALSE(g.f.gc().ISGameIdle);
    // One check at start, then one every 2 s.
    auto pending = g.f.t().runtime().scene()->pending_invokes(g.f.governor());
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].method, "MyUpdate");
    EXPECT_GT(pending[0].due, g.f.app_time());
    EXPECT_LE(pending[0].due, g.f.app_time() + 2.0f);
}

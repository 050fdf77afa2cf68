#include "core/support/ControllerFixture.h"

#include "chooser/all_teams_names.h"
#include "core/disabler.h"
#include "core/falseTouch.h"
#include "core/fpsController.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"
#include "settings/ShareAndRate.h"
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

TEST(FpsController, StaysFastWhileTheSettingsObjectIsOpen)
{
    // Opened without any touch: the first check raises the rate, and since no finger went down it
    // stays up even after the settings close.
    {
        Governed g;
        g.f.settings().SettingsOBJ->set_active(true);
        g.f.run_for(30);
        g.f.settings().SettingsOBJ->set_active(false);
        g.f.run_for(30);
        ASSERT_EQ(g.changes.size(), 1u);
        EXPECT_EQ(g.changes[0].fps, 60);
        EXPECT_NEAR(g.changes[0].at, 0, 1e-6);
    }
    // Opened after a touch: fast while open, slow 9 to 11 s after it closes.
    {
        Governed g;
        g.f.tap(Area::Left, { 320, 400 });
        g.f.settings().SettingsOBJ->set_active(true);
        g.f.run_for(30);
        EXPECT_EQ(g.f.t().clock().target_frame_rate(), 60);
        g.f.settings().SettingsOBJ->set_active(false);
        double closed = g.f.now();
        g.f.run_for(14);
        ASSERT_EQ(g.changes.size(), 2u);
        EXPECT_EQ(g.changes[1].fps, 5);
        EXPECT_GT(g.changes[1].at, closed + 7);
        EXPECT_LE(g.changes[1].at, closed + 11.05);
    }
}

TEST(FpsController, WithoutAnyTouchNothingChanges)
{
    Governed g;
    g.f.show_only(1);
    g.f.run_for(100);
    EXPECT_TRUE(g.changes.empty());
    EXPECT_EQ(g.switched(), kAllOn);
    // One check at start, then one every 2 s.
    auto pending = g.f.t().runtime().scene()->pending_invokes(g.f.governor());
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].method, "MyUpdate");
    EXPECT_GT(pending[0].due, g.f.app_time());
    EXPECT_LE(pending[0].due, g.f.app_time() + 2.0f);
}

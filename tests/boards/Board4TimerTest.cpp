#include "core/support/ControllerFixture.h"

#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/ui/Text.h"
#include "settings/settingManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

using controller_fixture::ControllerFixture;
using Log = std::vector<std::string>;

namespace {

// 64 frames a second: every frame time, and every time one second after it, is exact, so each
// step falls due exactly on a frame and the logs below can name their times.
constexpr int kFps = 64;

std::string entry(double at, std::string const& what)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.3f %s", at, what.c_str());
    return text;
}

// Board 4's timer in the controller fixture, with a log of what a person sees: the minutes and
// seconds labels each time they change, and every sound, with the time since the log began.
class Timer {
public:
    Timer()
        : f(kFps)
    {
        f.show_only(4);
        f.after_frame = [this] { watch(); };
    }

    GameController& gc() { return f.gc(); }
    std::string shown() { return gc().B4TimerMinite->text() + " " + gc().B4timerSeconds->text(); }

    // The set time on the board, as board navigation puts it there.
    void set(char const* minutes, char const* seconds)
    {
        gc().B4TimerMinite->set_text(minutes);
        gc().B4timerSeconds->set_text(seconds);
    }
    // Starts the log at the current frame, with what the labels show.
    void begin()
    {
        m_origin = f.now() - 1.0 / kFps;
        log.clear();
        m_shown = "";
        m_sounds = 0;
        watch();
    }
    void tap()
    {
        gc().StartB4Timer();
        watch();
    }
    // Runs until `seconds` after the log began.
    void run_until(double seconds)
    {
        while (f.now() - 1.0 / kFps - m_origin < seconds - 1e-9)
            f.frame();
    }
    std::size_t sounds() { return f.t().audio().played().size(); }

    ControllerFixture f;
    Log log;

private:
    void watch()
    {
        double at = static_cast<double>(f.app_time()) - m_origin;
        if (shown() != m_shown) {
            m_shown = shown();
            log.push_back(entry(at, m_shown));
        }
        auto const& played = f.t().audio().played();
        for (; m_sounds < played.size(); ++m_sounds)
            log.push_back(entry(at, "sound " + played[m_sounds]));
    }

    double m_origin { 0 };
    std::string m_shown;
    std::size_t m_sounds { 0 };
};

// Starts a fresh timer one second into the run (past the start-up dead time) at the set time.
void start_at(Timer& timer, char const* minutes, char const* seconds)
{
    timer.f.run_for(1);
    timer.set(minutes, seconds);
    timer.begin();
    timer.tap();
}

std::string two(int v) { return v < 10 ? "0" + std::to_string(v) : std::to_string(v); }

// On the running mark, as the scene has it: the tick sequence starts each time the mark shows.
class StartsTheTicks : public rt::ComponentOf<StartsTheTicks> {
protected:
    void on_enable() override { GameController::instance->startMiliSeconds(); }
};

}

TEST(Board4Timer, CountsOneOhTwoDownToTheEndAndSoundsOnce)
{
    Timer timer;
    start_at(timer, "01", "02");
    timer.run_until(70);

    Log expected { entry(0, "01 02"), entry(1, "01 01"), entry(2, "01 00") };
    for (int s = 59; s >= 0; --s)
        expected.push_back(entry(62 - s, "00 " + two(s)));
    expected.push_back(entry(63, "sound buzzer"));
    EXPECT_EQ(timer.log, expected);
    EXPECT_EQ(timer.gc().MiliSecondText->text(), "00");
    EXPECT_TRUE(timer.gc().StartTimer) << "time over keeps the running flag until the next tap";

    // The first tap afterwards only clears the flag; while the labels read "00" "00" no tap starts
    // anything.
    timer.tap();
    EXPECT_FALSE(timer.gc().StartTimer);
    EXPECT_FALSE(timer.gc().PauseImage->active_self());
    timer.run_until(71);
    timer.tap();
    timer.run_until(75);
    EXPECT_FALSE(timer.gc().StartTimer);
    EXPECT_EQ(timer.shown(), "00 00");
    EXPECT_EQ(timer.sounds(), 1u);
    EXPECT_TRUE(timer.f.requested().empty());
}

TEST(Board4Timer, StartsAndShowsTheTimeAsItAlwaysHas)
{
    struct Case {
        char const* name;
        char const* minutes;
        char const* seconds;
        bool changed; // the setting was changed since the last start
        Log log;      // the first two seconds, from the set time before the tap
        bool running;
    };
    Case const cases[] = {
        { "2:00 shows a whole minute as 60 seconds", "02", "00", false,
            { entry(0, "02 00"), entry(0, "01 60"), entry(1, "01 59"), entry(2, "01 58") }, true },
        { "0:00 starts nothing", "00", "00", false, { entry(0, "00 00") }, false },
        { "0:00 after a change starts nothing", "00", "00", true, { entry(0, "00 00") }, false },
        { "the first start after a change takes a second off", "01", "30", true,
            { entry(0, "01 30"), entry(0, "01 29"), entry(1, "01 28"), entry(2, "01 27") }, true },
        { "without a change it does not", "01", "30", false, { entry(0, "01 30"), entry(1, "01 29"), entry(2, "01 28") }, true },
        { "labels without a leading zero", "1", "5", false,
            { entry(0, "1 5"), entry(0, "01 05"), entry(1, "01 04"), entry(2, "01 03") }, true },
        { "0:01 after a change still runs", "00", "01", true, { entry(0, "00 01"), entry(1, "00 00"), entry(2, "sound buzzer") }, true },
        { "0:01 runs", "00", "01", false, { entry(0, "00 01"), entry(1, "00 00"), entry(2, "sound buzzer") }, true },
        { "0:02 after a change takes its second", "00", "02", true,
            { entry(0, "00 02"), entry(0, "00 01"), entry(1, "00 00"), entry(2, "sound buzzer") }, true },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        Timer timer;
        timer.f.settings().TimeChanged = c.changed;
        timer.f.run_for(1);
        timer.set(c.minutes, c.seconds);
        timer.begin();
        timer.tap();
        timer.run_until(2);
        EXPECT_EQ(timer.log, c.log);
        EXPECT_EQ(timer.gc().StartTimer, c.running);
        EXPECT_FALSE(timer.f.settings().TimeChanged && c.running) << "a start uses up the change";
        EXPECT_TRUE(timer.f.settings().timerselected);
        EXPECT_EQ(timer.gc().startImage->active_self(), !c.running);
    }
}

TEST(Board4Timer, ATapWithinHalfASecondOfTheLastIsIgnored)
{
    Timer timer;
    start_at(timer, "05", "00");
    timer.run_until(0.3);
    timer.tap();
    EXPECT_TRUE(timer.gc().StartTimer);
    EXPECT_FALSE(timer.gc().PauseImage->active_self());
    timer.run_until(0.6);
    timer.tap();
    EXPECT_FALSE(timer.gc().StartTimer);
    EXPECT_TRUE(timer.gc().PauseImage->active_self());
    timer.run_until(0.9);
    timer.tap();
    EXPECT_FALSE(timer.gc().StartTimer) << "0.3 s after the pause";
    timer.run_until(1.2);
    timer.tap();
    EXPECT_TRUE(timer.gc().StartTimer);
    EXPECT_FALSE(timer.gc().PauseImage->active_self());
}

// A pause while the minute step is pending, with a late frame in the pause: the time shown does
// not move, and the resumed run goes on from it.
TEST(Board4Timer, APauseKeepsTheTimeShownWhileTheMinuteStepIsDue)
{
    Timer timer;
    start_at(timer, "03", "00");
    timer.run_until(60.5);
    ASSERT_EQ(timer.shown(), "02 00");
    timer.tap();
    timer.run_until(61.5);
    timer.f.late_frame(1.5);
    timer.run_until(66);
    timer.tap();
    timer.run_until(68.5);
    Log tail(timer.log.end() - 4, timer.log.end());
    EXPECT_EQ(tail, (Log { entry(60, "02 00"), entry(66, "01 60"), entry(67, "01 59"), entry(68, "01 58") }));
    EXPECT_EQ(timer.sounds(), 0u);
}

// A pause or a stop in the last second: the labels stay "00" "00", the alarm never sounds, and
// later taps still read the labels.
TEST(Board4Timer, AStoppedTimerNeverSounds)
{
    for (bool by_tap : { true, false }) {
        SCOPED_TRACE(by_tap ? "paused by a tap" : "stopped by StopB4Timer");
        Timer timer;
        start_at(timer, "00", "03");
        timer.run_until(3.5);
        ASSERT_EQ(timer.shown(), "00 00");
        if (by_tap)
            timer.tap();
        else
            timer.gc().StopB4Timer();
        timer.run_until(4.5);
        timer.f.late_frame(1.25);
        timer.run_until(8);
        EXPECT_EQ(timer.log, (Log { entry(0, "00 03"), entry(1, "00 02"), entry(2, "00 01"), entry(3, "00 00") }));
        timer.tap();
        timer.run_until(10);
        EXPECT_EQ(timer.shown(), "00 00");
        EXPECT_FALSE(timer.gc().StartTimer);
        EXPECT_EQ(timer.sounds(), 0u);
        EXPECT_TRUE(timer.f.requested().empty());
    }
}

// A stop followed at once by a start, and a pause and resume with a late frame just after the
// dropped step was due: the resumed run has one step a second, its own.
TEST(Board4Timer, AResumedTimerCountsOneStepASecond)
{
    {
        Timer timer;
        start_at(timer, "05", "00");
        timer.run_until(10.25);
        ASSERT_EQ(timer.shown(), "04 50");
        timer.gc().StopB4Timer();
        timer.run_until(10.375);
        timer.tap();
        timer.run_until(10.75);
        timer.f.late_frame(0.5);
        timer.run_until(14);
        Log tail(timer.log.end() - 4, timer.log.end());
        EXPECT_EQ(tail, (Log { entry(10, "04 50"), entry(11.375, "04 49"), entry(12.375, "04 48"), entry(13.375, "04 47") }));
    }
    {
        Timer timer;
        start_at(timer, "05", "00");
        timer.run_until(10.25);
        timer.tap(); // pause; its step was due at 11
        timer.run_until(10.875);
        timer.tap(); // resume, past the dead time
        timer.run_until(10.9375);
        timer.f.late_frame(0.5625); // the next frame at 11.5, past the resume's dead time
        timer.run_until(14);
        Log tail(timer.log.end() - 4, timer.log.end());
        EXPECT_EQ(tail, (Log { entry(10, "04 50"), entry(11.875, "04 49"), entry(12.875, "04 48"), entry(13.875, "04 47") }));
    }
}

TEST(Board4Timer, ALabelThatIsNotAWholeNumberEndsTheTap)
{
    for (char const* minutes : { "0-1", "", "1a", " 1", "+1", "99999999999" }) {
        SCOPED_TRACE(minutes);
        Timer timer;
        timer.f.run_for(1);
        timer.set(minutes, "30");
        timer.tap();
        EXPECT_FALSE(timer.gc().StartTimer);
        EXPECT_EQ(timer.shown(), std::string(minutes) + " 30");
        EXPECT_TRUE(timer.f.requested().empty());
        EXPECT_TRUE(timer.gc().startImage->active_self());
    }
}

// The set time on the board is a stopped timer: the tick cell reads "00", the running mark hides
// and no tick sequence runs on under it, whether the timer was running (ticks going), paused (a
// tick left standing) or started less than 0.5 s before (its running mark still to come).
TEST(Board4Timer, PuttingTheSetTimeOnTheBoardStopsTheTimer)
{
    enum class Before { Running, Paused, JustStarted };
    for (Before before : { Before::Running, Before::Paused, Before::JustStarted }) {
        SCOPED_TRACE(before == Before::Running ? "running" : before == Before::Paused ? "paused" : "just started");
        Timer timer;
        GameController& gc = timer.gc();
        gc.click_on_timer->add_component<StartsTheTicks>();
        start_at(timer, "05", "00");
        if (before != Before::JustStarted) {
            timer.run_until(2.3);
            ASSERT_NE(gc.MiliSecondText->text(), "00");
            ASSERT_TRUE(gc.click_on_timer->active_self());
        }
        if (before == Before::Paused) {
            timer.tap();
            timer.run_until(2.6);
            ASSERT_TRUE(gc.PauseImage->active_self());
            ASSERT_NE(gc.MiliSecondText->text(), "00");
        }
        timer.f.settings().miniteText->set_text("07");
        timer.f.settings().SecondText->set_text("30");
        timer.f.settings().timersupportFunction();
        EXPECT_EQ(gc.MiliSecondText->text(), "00");
        timer.run_until(6);
        EXPECT_EQ(timer.shown(), "07 30");
        EXPECT_EQ(gc.MiliSecondText->text(), "00");
        EXPECT_EQ(gc.MiliSeconds, 20);
        EXPECT_FALSE(gc.click_on_timer->active_self());
        EXPECT_EQ(timer.f.t().runtime().scene()->running_sequence_count(), 0u);
        EXPECT_FALSE(gc.StartTimer);
        EXPECT_FALSE(gc.PauseImage->active_self());
        EXPECT_FALSE(timer.f.settings().timerselected);
        EXPECT_TRUE(timer.f.requested().empty());
    }
}

// The tick label counts from "20" towards "00" within each second, one tick per wait of 0.05 s
// (four frames at 64 frames a second); a second start replaces the running sequence rather than
// doubling the speed; a pause ends it.
TEST(Board4Timer, TheTickRunsOnceAtATime)
{
    Timer timer;
    start_at(timer, "05", "00");
    timer.run_until(1); // the second step has just set the tick back to 20
    ASSERT_EQ(timer.gc().MiliSeconds, 20);
    timer.gc().startMiliSeconds();
    timer.gc().startMiliSeconds();
    std::vector<std::string> ticks;
    timer.f.after_frame = [&] {
        auto const& text = timer.gc().MiliSecondText->text();
        if (ticks.empty() || ticks.back() != text)
            ticks.push_back(text);
    };
    timer.run_until(1.9);
    EXPECT_EQ(ticks, (std::vector<std::string> { "20", "19", "18", "17", "16", "15", "14", "13", "12", "11", "10", "09", "08",
                         "07", "06" }));
    timer.tap(); // pause
    float paused = timer.gc().MiliSeconds;
    timer.run_until(3);
    EXPECT_EQ(timer.gc().MiliSeconds, paused);
    EXPECT_EQ(timer.f.t().runtime().scene()->running_sequence_count(), 0u);
}

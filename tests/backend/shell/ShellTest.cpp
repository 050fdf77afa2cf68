// The shell a frame at a time, headless: iterate() runs one frame per call on the virtual clock, a
// driver feeds each frame and reads the ones it asks for, and events reach the output of the
// window they name.

#include "backend/sdl/shell/Options.h"
#include "backend/sdl/scripts/ScriptDriver.h"
#include "backend/sdl/shell/Shell.h"
#include "content/Scenes.h"
#include "content/devtools/TestCard.h"
#include "runtime/Runtime.h"
#include "runtime/scene/SceneRegistry.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <utility>
#include <string>
#include <vector>

namespace {

using backend::Shell;
using backend::ShellDriver;
using Step = ShellDriver::Step;

// The app's scenes and the test card these runs show.
void test_scenes(rt::SceneRegistry& registry)
{
    content::register_scenes(registry);
    content::register_dev_scenes(registry);
}

std::filesystem::path scratch(std::string const& name)
{
    auto dir = std::filesystem::temp_directory_path() / ("scoreboard-shell-" + name + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

backend::Options headless(std::filesystem::path const& dir)
{
    backend::Options options;
    options.headless = true;
    options.width = 320;
    options.height = 180;
    options.scene = "testcard";
    options.store_path = (dir / "prefs.sqlite").string();
    return options;
}

// Records the running time of every frame it is asked about, reads the frames at the indexes in
// `reads`, and ends the run as `end` says before frame `end_at`.
class RecordingDriver final : public ShellDriver {
public:
    std::vector<double> times;
    std::vector<int> reads;
    std::vector<std::pair<int, int>> frame_sizes;
    // Whether each frame read shows anything but the black letterbox.
    std::vector<bool> frame_lit;
    int end_at { 1000 };
    Step end { Step::Finished };
    Step after_read { Step::RunFrame };

    Step before_frame(double now, backend::ScriptHost&) override
    {
        if (static_cast<int>(times.size()) == end_at)
            return end;
        times.push_back(now);
        return Step::RunFrame;
    }
    bool reads_frame() const override
    {
        int frame = static_cast<int>(times.size()) - 1;
        return std::find(reads.begin(), reads.end(), frame) != reads.end();
    }
    Step take_frame(SDL_Surface const* frame, std::string const&) override
    {
        if (frame) {
            frame_sizes.emplace_back(frame->w, frame->h);
            auto const* pixels = static_cast<unsigned char const*>(frame->pixels);
            frame_lit.push_back(std::any_of(pixels, pixels + frame->pitch * frame->h, [](unsigned char c) { return c != 0; }));
        }
        return after_read;
    }
    std::string const& error() const override { return m_error; }

private:
    std::string m_error { "recorded" };
};

}

TEST(Shell, IterateRunsExactlyOneFrameOnTheVirtualClockAndNeverSleepsHeadless)
{
    struct Case {
        std::optional<int> fps;
        int frame_rate;
    };
    for (Case c : { Case { std::nullopt, 30 }, Case { 60, 60 }, Case { 24, 24 } }) {
        SCOPED_TRACE(c.frame_rate);
        auto dir = scratch("clock");
        auto options = headless(dir);
        options.fps = c.fps;
        RecordingDriver driver;
        Shell shell(options, &driver, test_scenes);
        std::string error;
        ASSERT_TRUE(shell.start(error)) << error;
        for (int i = 0; i < 5; ++i) {
            Shell::Next next = shell.iterate();
            EXPECT_FALSE(next.stop);
            EXPECT_EQ(next.sleep_seconds, 0);
            ASSERT_EQ(driver.times.size(), static_cast<std::size_t>(i + 1));
            EXPECT_NEAR(driver.times.back(), i * (1.0 / c.frame_rate), 1e-9);
        }
    }
}

TEST(Shell, TheDriverEndsTheRunAndReadsTheFramesItAsksFor)
{
    struct Case {
        char const* name;
        int end_at;
        Step end;
        Step after_read;
        // The frames run, and how iterate() ends the run.
        std::size_t frames;
        int status;
    };
    Case const cases[] = {
        { "finished before a frame", 91, Step::Finished, Step::RunFrame, 91, 0 },
        { "failed before a frame", 90, Step::Failed, Step::RunFrame, 90, 1 },
        { "failed taking a frame", 1000, Step::Finished, Step::Failed, 90, 1 },
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        auto dir = scratch("driver");
        RecordingDriver driver;
        driver.end_at = c.end_at;
        driver.end = c.end;
        driver.after_read = c.after_read;
        // Three seconds in, board 3 stands still and is not drawn again: only the read makes the
        // frame drawn.
        driver.reads = { 89 };
        auto options = headless(dir);
        options.scene.reset();
        options.board = 3;
        Shell shell(options, &driver, test_scenes);
        std::string error;
        ASSERT_TRUE(shell.start(error)) << error;
        Shell::Next next;
        for (int i = 0; i < 100 && !next.stop; ++i)
            next = shell.iterate();
        EXPECT_TRUE(next.stop);
        EXPECT_EQ(next.status, c.status);
        EXPECT_EQ(driver.times.size(), c.frames);
        ASSERT_EQ(driver.frame_sizes.size(), 1u);
        EXPECT_EQ(driver.frame_sizes[0], std::make_pair(320, 180));
        EXPECT_TRUE(driver.frame_lit[0]);
    }
}

TEST(Shell, EventsReachTheOutputOfTheWindowTheyNameAndNoOther)
{
    auto dir = scratch("events");
    RecordingDriver driver;
    Shell shell(headless(dir), &driver, test_scenes);
    std::string error;
    ASSERT_TRUE(shell.start(error)) << error;
    ASSERT_FALSE(shell.iterate().stop);

    auto press = [](Uint32 window) {
        SDL_Event e {};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.windowID = window;
        e.button.which = 0;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = 100;
        e.button.y = 100;
        return e;
    };
    // A window that is no output of the shell: its press goes nowhere.
    EXPECT_FALSE(shell.take_event(press(4242)));
    EXPECT_FALSE(shell.runtime().input().has_queued_events());
    // The headless frame has no window of its own; an event that names none is the first output's.
    EXPECT_TRUE(shell.take_event(press(0)));
    EXPECT_TRUE(shell.runtime().input().has_queued_events());
}

TEST(Shell, AQuitEndsAHeadlessRunAfterTheFrameItCameBefore)
{
    auto dir = scratch("quit");
    RecordingDriver driver;
    Shell shell(headless(dir), &driver, test_scenes);
    std::string error;
    ASSERT_TRUE(shell.start(error)) << error;
    ASSERT_FALSE(shell.iterate().stop);
    SDL_Event quit {};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    Shell::Next next = shell.iterate();
    EXPECT_TRUE(next.stop);
    EXPECT_EQ(next.status, 0);
    EXPECT_EQ(driver.times.size(), 2u);
}

TEST(Shell, AScreenshotDriverWritesItsFrameIntoAFolderItMakes)
{
    auto dir = scratch("screenshot");
    auto options = headless(dir);
    options.screenshot_path = (dir / "new" / "folder" / "shot.png").string();
    options.screenshot_at = 0.1;
    std::string error;
    auto driver = backend::ScriptDriver::from_options(options, error);
    ASSERT_TRUE(driver) << error;
    Shell shell(options, driver.get(), test_scenes);
    ASSERT_TRUE(shell.start(error)) << error;
    Shell::Next next;
    int frames = 0;
    for (; frames < 100 && !next.stop; ++frames)
        next = shell.iterate();
    EXPECT_EQ(next.status, 0);
    // 0.1 s at 30 fps: frames 0, 1, 2 wait, frame 3 is the screenshot, and the quit comes before
    // frame 4.
    EXPECT_EQ(frames, 5);
    EXPECT_GT(std::filesystem::file_size(*options.screenshot_path), 0u);

    backend::Options none;
    EXPECT_FALSE(backend::ScriptDriver::from_options(none, error));
    EXPECT_TRUE(error.empty());
}

TEST(Shell, AWindowSleepsUntilItsNextFrameIsDueAndTakesTheEventsOfItsWindow)
{
    // A window of SDL's headless video driver: a real window id, paced by the wall clock.
    struct DummyVideo {
        DummyVideo() { setenv("SDL_VIDEODRIVER", "dummy", 1); }
        ~DummyVideo() { unsetenv("SDL_VIDEODRIVER"); }
    } dummy_video;
    auto dir = scratch("window");
    auto options = headless(dir);
    options.headless = false;
    RecordingDriver driver;
    Shell shell(options, &driver, test_scenes);
    std::string error;
    ASSERT_TRUE(shell.start(error)) << error;
    Uint32 window = 0;
    for (Uint32 id = 1; id < 100 && !window; ++id)
        if (SDL_GetWindowFromID(id))
            window = id;
    ASSERT_NE(window, 0u);

    // Never longer than a frame at 30 fps; once the test card stands still, a frame takes far less
    // than that and leaves time to sleep.
    bool slept = false;
    for (int i = 0; i < 30; ++i) {
        Shell::Next next = shell.iterate();
        ASSERT_FALSE(next.stop);
        EXPECT_GE(next.sleep_seconds, 0);
        EXPECT_LE(next.sleep_seconds, 1.0 / 30);
        slept = slept || next.sleep_seconds > 0;
    }
    EXPECT_TRUE(slept);

    SDL_Event press {};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 100;
    press.button.y = 100;
    press.button.windowID = window + 1;
    EXPECT_FALSE(shell.take_event(press));
    EXPECT_FALSE(shell.runtime().input().has_queued_events());
    press.button.windowID = window;
    EXPECT_TRUE(shell.take_event(press));
    EXPECT_TRUE(shell.runtime().input().has_queued_events());
}

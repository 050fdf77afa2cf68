/*
 * Feeds script text through the parser into a ScriptRunner, steps the runner frame by frame
 * against a test runtime, and compares what it asked of its host with an expected list. The
 * recording host and the play loop write to the same list, so it shows host calls and frames in
 * the order they happened. Effects the host does not see, such as field text, store values,
 * screenshot paths and the runner's error, are read directly. A failed run is expected to leave a
 * message that starts with the script's name and the line that failed.
 */
#include "backend/sdl/scripts/ScriptParser.h"
#include "backend/sdl/scripts/ScriptRunner.h"
#include "content/Builders.h"
#include "content/Scenes.h"
#include "core/GameController.h"
#include "core/MatchSeam.h"
#include "runtime/store/PrefStoreMemory.h"
#include "support/Settled.h"
#include "runtime/scene/Scene.h"
#include "runtime/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using backend::ScriptRunner;
using backend::WindowPoint;

namespace {

// Records what the runner asks for; the window is the 1280x720 screen with y flipped.
class RecordingHost final : public backend::ScriptHost {
public:
    explicit RecordingHost(rt::TestRuntime& t)
        : m_test(t)
    {
    }
    rt::Runtime& runtime() override { return m_test.runtime(); }
    void pointer_down(WindowPoint p) override { record("down", p); }
    void pointer_move(WindowPoint p) override { record("move", p); }
    void pointer_up(WindowPoint p) override { record("up", p); }
    void set_escape_held(bool held) override { events.push_back(held ? "escape on" : "escape off"); }
    WindowPoint window_point_of(rt::SceneObject const& o) override
    {
        // Scene y grows upwards and window y downwards, so an object at (100, 200) is clicked at
        // (100, 720 - 200) = (100, 520). The fixed 720 holds only while the scene is laid out on
        // the 1280x720 screen.
        auto p = o.transform().position();
        return { p.x, 720 - p.y };
    }

    bool resize(int width, int height, std::string& error) override
    {
        // A refused size returns before anything is logged or changed, so the list stays as it was
        // and the runner gets the reason through the error text.
        if (width > 4000) {
            error = "too wide for this host";
            return false;
        }
        events.push_back("resize " + std::to_string(width) + "x" + std::to_string(height));
        m_test.runtime().set_screen_size(width, height);
        return true;
    }

    // Public because the play loop adds its "frame" entries here, and the tests clear the list
    // between two runs on the same host.
    std::vector<std::string> events;

private:
    void record(char const* what, WindowPoint p)
    {
        // Rounding to whole pixels keeps tiny floating-point differences out of the string
        // comparison: a move to 19.9999 is logged as 20.
        events.push_back(std::string(what) + " " + std::to_string(std::lround(p.x)) + "," + std::to_string(std::lround(p.y)));
    }
    rt::TestRuntime& m_test;
};

// Every script is named "s.txt", which is why the expected errors begin with that name. The base
// is the directory that relative screenshot paths are joined to.
ScriptRunner runner_for(std::string const& script, std::filesystem::path base = {})
{
    auto parsed = backend::parse_script(script, "s.txt");
    // EXPECT rather than ASSERT, since ASSERT macros can only be used in functions that return
    // void. A parse error is reported here, and the runner is still built from whatever commands
    // came back.
    EXPECT_EQ(parsed.error, "");
    return ScriptRunner(std::move(parsed.commands), "s.txt", std::move(base));
}

// Runs frames as the program does until the runner stops; frames are logged as "frame".
ScriptRunner::Step play(ScriptRunner& runner, rt::TestRuntime& t, RecordingHost& host, std::vector<std::string>* captures = nullptr)
{
    for (;;) {
        // The runner acts before the frame, so a host call is logged ahead of the "frame" entry of
        // the frame it belongs to. Any answer but RunFrame ends the loop without running another
        // frame, and the caller gets that answer.
        auto step = runner.before_frame(t.now(), host);
        if (step != ScriptRunner::Step::RunFrame)
            return step;
        // The capture path is read after the runner has agreed to a frame and before that frame
        // runs, because it belongs to this frame alone. Callers that pass no list just ignore
        // screenshots.
        if (runner.capture() && captures)
            captures->push_back(runner.capture()->string());
        host.events.push_back("frame");
        t.frame();
    }
}

}

TEST(ScriptRunner, SpendsFramesAsEachCommandSays)
{
    rt::TestRuntime t;
    t.scene();
    // The rate fixes the expected counts: at 60 frames a second, 0.05 s is three frames, for the
    // wait and for the swipe's travel alike.
    t.clock().set_target_frame_rate(60);
    RecordingHost host(t);
    // The tap after quit must leave no trace, so the expected list ends with the screenshot's
    // frame.
    auto runner = runner_for("tap 10 20\n"
                             "wait 0.05\n"
                             "swipe 0 0 30 0 0.05\n"
                             "key escape\n"
                             "screenshot a.png\n"
                             "quit\n"
                             "tap 1 1\n",
        "out");
    std::vector<std::string> captures;
    EXPECT_EQ(play(runner, t, host, &captures), ScriptRunner::Step::Finished);
    // The swipe covers 30 pixels in three frames, so it moves 10 at a time, and its release at
    // 30,0 takes a fourth frame. Escape is let go at the start of the next step, which is why
    // "escape off" has no frame of its own before the screenshot's.
    EXPECT_EQ(host.events, (std::vector<std::string> {
                               "down 10,20", "frame", "up 10,20", "frame",                    // tap: press, then release
                               "frame", "frame", "frame",                                     // 0.05 s at 60 fps
                               "down 0,0", "frame", "move 10,0", "frame", "move 20,0", "frame", // swipe over 0.05 s
                               "up 30,0", "frame",                                            //
                               "escape on", "frame", "escape off",                            // held for one frame
                               "frame",                                                       // the screenshot's frame
                           }));
    EXPECT_EQ(captures, (std::vector<std::string> { "out/a.png" }));
}

TEST(ScriptRunner, WaitsTheRunningTimeWithoutAnExtraFrame)
{
    struct Case {
        int fps;
        double seconds;
        int frames;
    };
    Case const cases[] = { { 60, 1.0, 60 }, { 5, 1.0, 5 }, { 30, 0.5, 15 }, { 60, 0.0, 0 } };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.fps);
        rt::TestRuntime t;
        t.scene();
        t.clock().set_target_frame_rate(c.fps);
        RecordingHost host(t);
        auto runner = runner_for("wait " + std::to_string(c.seconds) + "\n");
        play(runner, t, host);
        // The script makes no host calls, so each entry in the list is a frame.
        EXPECT_EQ(static_cast<int>(host.events.size()), c.frames);
    }
}

TEST(ScriptRunner, ClicksTheCentreOfTheNamedActiveObject)
{
    rt::TestRuntime t;
    auto& scene = t.scene();
    auto& canvas = scene.add_root("Canvas");
    content::make_image(canvas, "Target", { 100, 200 }, { 50, 50 }, { 1, 1, 1, 1 });
    // Present in the scene but inactive, so the failing case below covers a name that exists and
    // still cannot be clicked.
    content::make_image(canvas, "Hidden", { 300, 300 }, { 50, 50 }, { 1, 1, 1, 1 }).object().set_active(false);
    RecordingHost host(t);

    auto runner = runner_for("click Target\n");
    EXPECT_EQ(play(runner, t, host), ScriptRunner::Step::Finished);
    // The scene position (100, 200) becomes 100,520 in the window. A click costs two frames like a
    // tap, one for the press and one for the release.
    EXPECT_EQ(host.events, (std::vector<std::string> { "down 100,520", "frame", "up 100,520", "frame" }));

    for (auto const* name : { "Nope", "Hidden" }) {
        SCOPED_TRACE(name);
        host.events.clear();
        // The leading "wait 0" shows that the reported line number is the click's own and not
        // always 1. The tap after it would add events if the runner carried on past the failure.
        auto failing = runner_for(std::string("wait 0\nclick ") + name + "\ntap 1 1\n");
        EXPECT_EQ(play(failing, t, host), ScriptRunner::Step::Failed);
        EXPECT_EQ(failing.error(), std::string("s.txt:2: no active object named \"") + name + "\" to click");
        EXPECT_TRUE(host.events.empty());
    }
}

TEST(ScriptRunner, TypesIntoAFieldAndEndsTheEdit)
{
    rt::TestRuntime t;
    auto& scene = t.scene();
    auto& canvas = scene.add_root("Canvas");
    auto& field = content::make_input_field(canvas, "Name", { 300, 300 }, { 300, 60 }, "Team", {}, { 0, 0, 0, 1 });
    content::make_image(canvas, "Plain", { 600, 300 }, { 50, 50 }, { 1, 1, 1, 1 });
    std::vector<std::string> ended;
    field.on_end_edit = [&](std::string const& text) { ended.push_back(text); };
    t.frame();
    RecordingHost host(t);

    // Two spaces separate the name from the text, and the result is "Home Team" without a leading
    // space. The space inside the text is kept.
    auto runner = runner_for("type Name  Home Team\n");
    EXPECT_EQ(play(runner, t, host), ScriptRunner::Step::Finished);
    // The edit ends exactly once for one type command, with the whole text, so handlers that save
    // on end of edit run as they would for a user.
    EXPECT_EQ(ended, (std::vector<std::string> { "Home Team" }));
    EXPECT_EQ(field.text(), "Home Team");
    EXPECT_FALSE(field.editing());
    EXPECT_TRUE(host.events.empty()); // typing takes no frame of its own

    auto plain = runner_for("type Plain x\n");
    EXPECT_EQ(play(plain, t, host), ScriptRunner::Step::Failed);
    EXPECT_EQ(plain.error(), "s.txt:1: the object \"Plain\" has no enabled text field to type into");

    // The field still exists and is found by name, so this takes a different error from the object
    // without a field above.
    field.set_interactable(false);
    auto locked = runner_for("type Name x\n");
    EXPECT_EQ(play(locked, t, host), ScriptRunner::Step::Failed);
    EXPECT_EQ(locked.error(), "s.txt:1: the text field on \"Name\" does not take input now");
    // Neither failing script may end an edit, so the count stays at the one from the first script.
    EXPECT_EQ(ended.size(), 1u);
}

TEST(ScriptRunner, TypesKeysAndACompositionIntoTheFieldBeingEditedAndEndsItWithEnter)
{
    rt::TestRuntime t;
    auto& scene = t.scene();
    auto& canvas = scene.add_root("Canvas");
    auto& field = content::make_input_field(canvas, "Name", { 300, 300 }, { 300, 60 }, "Team", {}, { 0, 0, 0, 1 });
    std::vector<std::string> ended;
    field.on_end_edit = [&](std::string const& text) { ended.push_back(text); };
    t.frame();
    RecordingHost host(t);

    // Unlike "type", "keys" names no object and goes to whichever field is being edited. With none
    // open, the line fails instead of dropping the text.
    auto not_editing = runner_for("keys abc\n");
    EXPECT_EQ(play(not_editing, t, host), ScriptRunner::Step::Failed);
    EXPECT_EQ(not_editing.error(), "s.txt:1: no text field is being edited to type into (click one first)");

    // The recording host does not press; the field is clicked here. Each command takes a frame.
    field.begin_edit();
    // Each letter is a two-byte UTF-8 sequence, so splitting or counting by bytes would break the
    // text. The composed letter is only provisional: the same letter then arrives through "keys"
    // and must replace the composition, not follow it.
    auto runner = runner_for("keys \xD7\x9E\xD7\x9B\nkeys \xD7\x91\ncompose \xD7\x99\nscreenshot x.png\nkeys \xD7\x99\nkey enter\n");
    EXPECT_EQ(play(runner, t, host), ScriptRunner::Step::Finished);
    // Six commands give six frames and no host calls: the keys, the composition and Enter go to
    // the field, not through the pointer or Escape.
    EXPECT_EQ(host.events, (std::vector<std::string> { "frame", "frame", "frame", "frame", "frame", "frame" }));
    // The last letter appears once although it was both composed and typed, and one entry means
    // that Enter ended the edit once.
    EXPECT_EQ(ended, (std::vector<std::string> { "\xD7\x9E\xD7\x9B\xD7\x91\xD7\x99" }));
    EXPECT_FALSE(field.editing());
    EXPECT_EQ(field.composition(), "");
}

TEST(ScriptRunner, TakesAbsoluteScreenshotPathsAsTheyAre)
{
    rt::TestRuntime t;
    t.scene();
    RecordingHost host(t);
    // Only the relative path is joined to the base, and its own subdirectory is kept, giving
    // "base/rel/y.png".
    auto runner = runner_for("screenshot /tmp/x.png\nscreenshot rel/y.png\n", "base");
    std::vector<std::string> captures;
    play(runner, t, host, &captures);
    EXPECT_EQ(captures, (std::vector<std::string> { "/tmp/x.png", "base/rel/y.png" }));
}

// The editing keys reach the field being edited as the program's keyboard sends them: the caret
// keys, Shift with them, Backspace, Delete, Ctrl with A and V; Escape cancels the edit there and
// is not held, so the app does not quit. Without an edit, Escape is held for a frame.
TEST(ScriptRunner, PressesEditingKeysInTheFieldAndEscapeCancelsTheEditWithoutQuitting)
{
    rt::TestRuntime t;
    auto& scene = t.scene();
    auto& canvas = scene.add_root("Canvas");
    auto& field = content::make_input_field(canvas, "Name", { 300, 300 }, { 300, 60 }, "Team", {}, { 0, 0, 0, 1 });
    std::vector<std::string> ended;
    field.on_end_edit = [&](std::string const& text) { ended.push_back(text); };
    // This is the text that Escape has to bring back once the script has changed it.
    field.set_text("Home Team");
    t.frame();
    RecordingHost host(t);
    // Gives ctrl+v something known to paste in the first script. The second script's cut has to
    // replace it.
    t.system().set_clipboard("Sox");

    field.begin_edit();
    auto runner = runner_for("keys Boston Red\n"
                             "key left\nkey shift+left\nkey shift+left\nkey backspace\n" // "Boston d"
                             "key home\nkey delete\nkey end\nkey ctrl+v\n"               // "oston dSox"
                             "key shift+home\nkeys Red Sox\nkey ctrl+a\nkey right\n"
                             "key escape\n");
    EXPECT_EQ(play(runner, t, host), ScriptRunner::Step::Finished);
    EXPECT_EQ(std::count(host.events.begin(), host.events.end(), "escape on"), 0) << "the edit took the Escape";
    EXPECT_FALSE(field.editing());
    EXPECT_EQ(field.text(), "Home Team");
    // A cancelled edit must not report an end, or a handler would store text the user had given
    // up.
    EXPECT_TRUE(ended.empty());

    field.begin_edit();
    // Select all and type gives "Boston"; shift+left selects the "n" and the cut leaves "Bosto";
    // Home and paste put it in front, giving "nBosto". If the cut left the clipboard alone, the
    // older "Sox" would be pasted instead.
    auto typed = runner_for("key ctrl+a\nkeys Boston\nkey shift+left\nkey ctrl+x\nkey home\nkey ctrl+v\nkey enter\nkey escape\n");
    host.events.clear();
    EXPECT_EQ(play(typed, t, host), ScriptRunner::Step::Finished);
    EXPECT_EQ(ended, (std::vector<std::string> { "nBosto" }));
    // Seven frames for the seven commands up to Enter, which closes the edit. The Escape after it
    // then reaches the host and is held for one frame.
    EXPECT_EQ(host.events, (std::vector<std::string> { "frame", "frame", "frame", "frame", "frame", "frame", "frame", "escape on", "frame", "escape off" }))
        << "once the edit is over, Escape is the app's again";
}

// Canvas and relative coordinates go through the host's placement of the layout; expectations check the scene
// and the store, and the first one that does not hold ends the run with its line.
TEST(ScriptRunner, PlacesCanvasPointsAndChecksExpectations)
{
    // A window twice the layout's size.
    class HalfScale final : public backend::ScriptHost {
    public:
        explicit HalfScale(RecordingHost& inner)
            : m_inner(inner)
        {
        }
        rt::Runtime& runtime() override { return m_inner.runtime(); }
        void pointer_down(WindowPoint p) override { m_inner.pointer_down(p); }
        void pointer_move(WindowPoint p) override { m_inner.pointer_move(p); }
        void pointer_up(WindowPoint p) override { m_inner.pointer_up(p); }
        void set_escape_held(bool held) override { m_inner.set_escape_held(held); }
        WindowPoint window_point_of(rt::SceneObject const& o) override { return m_inner.window_point_of(o); }
        // The one call that is not just forwarded. It doubles canvas points, so a tap at canvas
        // 10,20 must be recorded as 20,40; a runner that skipped this call would record 10,20.
        WindowPoint window_point_of_canvas(WindowPoint c) override { return { c.x * 2, c.y * 2 }; }

    private:
        RecordingHost& m_inner;
    };
    rt::TestRuntime t;
    t.scene().add_root("Shown");
    t.scene().add_root("Hidden").set_active(false);
    // The value the store expectations are compared with: 4 passes in the first script and 5 fails
    // in the table below.
    t.prefs().set_int("Score", 4);
    RecordingHost recording(t);
    HalfScale host(recording);

    auto runner = runner_for("coordinates canvas\ntap 10 20\nexpect active Shown\nexpect inactive Hidden\nexpect store Score 4\n"
                             "coordinates window\ntap 10 20\n");
    // Finishing is itself the check here, since an expectation that does not hold would end the
    // run as Failed.
    EXPECT_EQ(play(runner, t, recording), ScriptRunner::Step::Finished);
    recording.events.clear();
    auto canvas_runner = runner_for("coordinates canvas\ntap 10 20\n");
    // Driven by hand because play takes a RecordingHost, not this wrapper. No "frame" entries are
    // added, so the list holds just the press and the release.
    while (canvas_runner.before_frame(t.now(), host) == ScriptRunner::Step::RunFrame)
        t.frame();
    EXPECT_EQ(recording.events, (std::vector<std::string> { "down 20,40", "up 20,40" }));
    // Relative points are shares of the canvas (1280x720 here), placed as canvas points are.
    recording.events.clear();
    auto relative_runner = runner_for("coordinates relative\ntap 0.25 0.5\n");
    while (relative_runner.before_frame(t.now(), host) == ScriptRunner::Step::RunFrame)
        t.frame();
    // 0.25 of 1280 is 320 and 0.5 of 720 is 360; the host then doubles them to 640,720.
    EXPECT_EQ(recording.events, (std::vector<std::string> { "down 640,720", "up 640,720" }));

    struct Case {
        char const* line;
        char const* error;
    };
    // An object that exists in the wrong state, or a store value that differs, blames an earlier
    // step. A name the scene does not have gets its own case, without that hint in the expected
    // text.
    Case const cases[] = {
        { "expect active Hidden", "s.txt:2: expected an active object named \"Hidden\": a step before this line did not take effect" },
        { "expect inactive Shown", "s.txt:2: expected no active object named \"Shown\": a step before this line did not take effect" },
        { "expect active Nowhere", "s.txt:2: expected an active object named \"Nowhere\"" },
        { "expect store Score 5", "s.txt:2: expected Score = 5 in the store, found 4: a step before this line did not take effect" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.line);
        auto failing = runner_for(std::string("wait 0\n") + c.line + "\nscreenshot never.png\n");
        std::vector<std::string> captures;
        EXPECT_EQ(play(failing, t, recording, &captures), ScriptRunner::Step::Failed);
        // Compares only the start of the message, as long as the expected text, so the runner may
        // add more detail after it.
        EXPECT_EQ(failing.error().substr(0, std::string(c.error).size()), c.error);
        // The screenshot on the line after the failed expectation must not be asked for.
        EXPECT_TRUE(captures.empty());
    }
}

// A resize takes effect before the next frame, which the script then spends; one the host cannot
// make fails the run with its line and the host's reason.
TEST(ScriptRunner, ResizesTheWindowBetweenFrames)
{
    rt::TestRuntime t;
    t.scene();
    RecordingHost host(t);
    auto runner = runner_for("resize 1080 2400\ntap 10 20\nquit\n");
    EXPECT_EQ(play(runner, t, host), ScriptRunner::Step::Finished);
    // The resize is logged ahead of its frame, and the tap begins only in the frame after that.
    // Tap coordinates are in window pixels here and are not rescaled by the new size.
    EXPECT_EQ(host.events, (std::vector<std::string> { "resize 1080x2400", "frame", "down 10,20", "frame", "up 10,20", "frame" }));
    // The canvas keeps the window's 9:20 shape at a smaller scale: 1080 / 1.5 = 720 and 2400 / 1.5
    // = 1600.
    EXPECT_EQ(t.runtime().canvas().size(), (rt::Vec2 { 720, 1600 }));

    auto refused = runner_for("wait 0\nresize 5000 100\n");
    EXPECT_EQ(play(refused, t, host), ScriptRunner::Step::Failed);
    EXPECT_EQ(refused.error(), "s.txt:2: resize 5000 100: too wide for this host");
}

// "press undo" and "press redo" take back and apply again a step of the board shown, through the
// match seam, and the store says so at once; without a board shown the line fails.
TEST(ScriptRunner, PressesUndoAndRedoOnTheBoardShown)
{
    // Declared before the runtime so that it is destroyed after it. The blue score of board 3
    // starts at 5, the value an undo must return to.
    rt::PrefStoreMemory store({ { "HasPlayed", 1 }, { "DefaultBoard", 3 }, { "B3BlueScoreText", 5 } });
    rt::TestRuntime t(store);
    RecordingHost host(t);
    // Run before any scene is loaded, while there is no board to act on.
    auto without = runner_for("press undo\n");
    EXPECT_EQ(play(without, t, host), ScriptRunner::Step::Failed);
    EXPECT_EQ(without.error(), "s.txt:1: press undo needs a board shown");

    // The scenes must be registered before one can be loaded by name, and the controller is used
    // only after the loaded scene has had time to settle.
    content::register_scenes(t.runtime().scenes());
    t.runtime().load_scene_now("myscene");
    t.run_for(support::kMainSceneSettled);
    GameController::instance->match_seam().act({ 3, match::Side::Blue, match::Step::Up });
    t.run_for(0.2);
    // Stops the test if the step did not reach the store, since the undo below would then have
    // nothing to take back.
    ASSERT_EQ(store.get_int("B3BlueScoreText"), 6);
    // The first undo takes 6 back to 5. The second finds no step left and must neither fail the
    // line nor lower the score, nor may it spoil the redo, which brings back 6.
    auto runner = runner_for("press undo\nexpect store B3BlueScoreText 5\npress undo\nexpect store B3BlueScoreText 5\n"
                             "press redo\nexpect store B3BlueScoreText 6\n");
    EXPECT_EQ(play(runner, t, host), ScriptRunner::Step::Finished) << runner.error();
    // The label has to follow the store, so an undo or redo that changed only the saved value
    // would be caught here.
    EXPECT_EQ(GameController::instance->B3BlueScoreText->text(), "6");
}

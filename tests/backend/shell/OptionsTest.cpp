/*
 * Pins down the command line: what parse_options makes of the arguments, which values and
 * combinations it refuses, and with what message. A result holds either options or an error text,
 * so a test looks at r.options before using what is in it. The largest texture is known only once
 * there is a renderer, so size_problem checks the size in a second step, on options that parsed
 * well. Asking for help or the version gets through even on a line that could not run.
 */
#include "backend/sdl/shell/Options.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The list holds the options alone, without a program name in front, so an empty list means that
// nothing was asked for.
backend::OptionsResult parse(std::vector<char const*> args) { return backend::parse_options(args); }

}

TEST(Options, DefaultsToAWindowOf1280x720OnTheSplashScene)
{
    auto r = parse({});
    ASSERT_TRUE(r.options);
    EXPECT_EQ(r.options->width, 1280);
    EXPECT_EQ(r.options->height, 720);
    EXPECT_FALSE(r.options->headless);
    // Options that were not given stay empty instead of being filled with a default, so later code
    // can tell the difference. An empty fps, for instance, makes a headless shell step at 30
    // frames a second.
    EXPECT_FALSE(r.options->scene);
    EXPECT_FALSE(r.options->store_path);
    EXPECT_FALSE(r.options->fps);
    EXPECT_FALSE(r.options->board);
    EXPECT_FALSE(r.options->colours);
    EXPECT_FALSE(r.options->trace_commits);
}

TEST(Options, BoardNamesOneOfTheFiveBoards)
{
    // The two ends of the range 1 to 5. Naming the main scene along with a board is allowed;
    // another scene is refused, as the table of refusals shows.
    for (char const* n : { "1", "5" }) {
        auto r = parse({ "--board", n, "--scene", "myscene" });
        ASSERT_TRUE(r.options) << r.error;
        // Subtracting '0' turns the digit into its number: '5' - '0' is 5.
        EXPECT_EQ(r.options->board, n[0] - '0');
    }
}

TEST(Options, ColoursNamesABoardWithColours)
{
    // The range ends at 4 here, one short of the boards, so "5" is valid for --board but not for
    // --colours.
    for (char const* n : { "1", "4" }) {
        auto r = parse({ "--colours", n });
        ASSERT_TRUE(r.options) << r.error;
        EXPECT_EQ(r.options->colours, n[0] - '0');
    }
}

TEST(Options, ReadsEveryOption)
{
    // The options are spread over three command lines because --script, --screenshot and --demo
    // exclude one another, as do --fullscreen and --headless.
    auto r = parse({ "--size", "1600x900", "--fullscreen", "--store", "/tmp/s.sqlite", "--font", "f.ttf", "--scene", "testcard", "--fps",
        "5", "--report-first-frame", "--trace-commits", "--report-frames", "--script", "s.txt" });
    ASSERT_TRUE(r.options) << r.error;
    auto const& o = *r.options;
    EXPECT_EQ(o.width, 1600);
    EXPECT_EQ(o.height, 900);
    EXPECT_TRUE(o.fullscreen);
    EXPECT_EQ(o.store_path, "/tmp/s.sqlite");
    EXPECT_EQ(o.font_path, "f.ttf");
    EXPECT_EQ(o.scene, "testcard");
    EXPECT_EQ(o.fps, 5);
    EXPECT_TRUE(o.report_first_frame);
    EXPECT_TRUE(o.trace_commits);
    EXPECT_TRUE(o.report_frames);
    EXPECT_EQ(o.script_path, "s.txt");

    // --headless needs something to drive the run, and --screenshot needs its --at, so this is the
    // shortest headless line that takes a picture.
    auto shot = parse({ "--headless", "--screenshot", "a.png", "--at", "2.5" });
    ASSERT_TRUE(shot.options) << shot.error;
    EXPECT_TRUE(shot.options->headless);
    EXPECT_EQ(shot.options->screenshot_path, "a.png");
    EXPECT_DOUBLE_EQ(*shot.options->screenshot_at, 2.5);

    auto demo = parse({ "--headless", "--demo", "out" });
    ASSERT_TRUE(demo.options) << demo.error;
    EXPECT_EQ(demo.options->demo_dir, "out");
}

TEST(Options, RefusesWhatCannotBeUsed)
{
    struct Case {
        std::vector<char const*> args;
        char const* error_part;
    };
    // Only a part of each message is compared, so its other words may change. The width 8193 is
    // one past the limit, and 99999999999 does not fit a 32-bit int, so it must be refused rather
    // than wrapped to a smaller number. For --at, 1e300 and "inf" both parse as floating-point
    // numbers, so the range has to stop them. In the last two cases control bytes and a lone UTF-8
    // lead byte must be echoed as \x escapes, so that they do not reach the terminal raw.
    Case const cases[] = {
        { { "--size", "1600" }, "--size needs WIDTHxHEIGHT" },
        { { "--size", "0x720" }, "--size needs WIDTHxHEIGHT" },
        { { "--size", "16x9x2" }, "--size needs WIDTHxHEIGHT" },
        { { "--size" }, "--size needs WIDTHxHEIGHT" },
        { { "--fps", "0" }, "--fps needs a whole number" },
        { { "--fps", "2.5" }, "--fps needs a whole number" },
        { { "--store" }, "--store needs a value" },
        { { "--scene", "" }, "--scene needs a value" },
        { { "--screenshot", "a.png" }, "--screenshot PATH and --at SECONDS go together" },
        { { "--at", "1" }, "--screenshot PATH and --at SECONDS go together" },
        { { "--screenshot", "a.png", "--at", "-1" }, "--at needs a running time" },
        { { "--script", "s", "--demo", "d" }, "choose one of --script, --screenshot and --demo" },
        { { "--headless" }, "--headless needs --script, --screenshot or --demo" },
        { { "--headless", "--fullscreen", "--demo", "d" }, "--fullscreen has no meaning with --headless" },
        { { "--verbose" }, "unknown option \"--verbose\"" },
        { { "--board", "0" }, "--board needs the number of a board, 1 to 5" },
        { { "--board", "six" }, "--board needs the number of a board, 1 to 5" },
        { { "--board", "3", "--scene", "testcard" }, "--board shows a board of the main scene" },
        { { "--colours", "5" }, "--colours needs the number of a board with colours, 1 to 4" },
        { { "--colours", "0" }, "--colours needs the number of a board with colours, 1 to 4" },
        { { "--colours", "2", "--board", "2" }, "--colours shows its own board" },
        { { "--colours", "2", "--scene", "splash" }, "--colours opens the colour panel of the main scene" },
        { { "--size", "16384x16384" }, "--size needs WIDTHxHEIGHT in pixels, each from 1 to 8192" },
        { { "--size", "8193x720" }, "--size needs WIDTHxHEIGHT" },
        { { "--size", "1280x99999999999" }, "--size needs WIDTHxHEIGHT" },
        { { "--screenshot", "a.png", "--at", "1e300" }, "--at needs a running time in seconds from 0 to 86400" },
        { { "--screenshot", "a.png", "--at", "86400.5" }, "--at needs a running time" },
        { { "--screenshot", "a.png", "--at", "inf" }, "--at needs a running time" },
        { { "--\x1b[2J\x07" }, "unknown option \"--\\x1b[2J\\x07\"" },
        { { "--caf\xc3" }, "unknown option \"--caf\\xc3\"" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.error_part);
        auto r = parse(c.args);
        // A refusal carries no options at all, so a caller cannot go on with half-read ones.
        EXPECT_FALSE(r.options);
        EXPECT_NE(r.error.find(c.error_part), std::string::npos) << r.error;
    }
}

TEST(Options, TakesTheLargestValuesThatAreStillSane)
{
    // Both limits are inclusive: 8192 and 86400 pass here, while 8193 and 86400.5 are refused
    // above.
    auto r = parse({ "--headless", "--size", "8192x8192", "--screenshot", "a.png", "--at", "86400" });
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->width, 8192);
    EXPECT_DOUBLE_EQ(*r.options->screenshot_at, 86400);
}

// Once the renderer is known, a --size beyond its largest texture is refused; no --size, or a
// renderer that states no limit, passes.
TEST(Options, RefusesASizeTheRendererCannotDraw)
{
    struct Case {
        std::vector<char const*> args;
        int largest_width, largest_height;
        bool refused;
    };
    // A side equal to the limit passes and one pixel more on either side is refused. A limit of 0
    // means none was stated. The last case passes although the default width of 1280 is beyond
    // 1024, since only a size asked for with --size is checked.
    Case const cases[] = {
        { { "--size", "4096x2048" }, 4096, 4096, false },
        { { "--size", "4097x2048" }, 4096, 4096, true },
        { { "--size", "2048x4097" }, 4096, 4096, true },
        { { "--size", "8192x8192" }, 0, 0, false },
        { {}, 1024, 1024, false },
    };
    for (auto const& c : cases) {
        auto r = parse(c.args);
        ASSERT_TRUE(r.options) << r.error;
        auto problem = backend::size_problem(*r.options, c.largest_width, c.largest_height);
        EXPECT_EQ(problem.has_value(), c.refused) << problem.value_or("");
        if (problem) {
            // The text names 4096x4096 because both refused cases use that limit; a refused case
            // with another limit would need its own text.
            EXPECT_NE(problem->find("larger than this renderer can draw (4096x4096 at most)"), std::string::npos) << *problem;
        }
    }
}

TEST(Options, HelpWinsOverEverythingElse)
{
    // --headless with nothing to drive it is refused on its own; --help lifts that check.
    auto r = parse({ "--headless", "--help" });
    ASSERT_TRUE(r.options);
    EXPECT_TRUE(r.options->help);
}

TEST(Options, VersionIsAsked)
{
    EXPECT_FALSE(parse({}).options->version);
    // Like --help, it ends the run before anything else, so a command line that could not run
    // still prints the version.
    auto r = parse({ "--headless", "--version" });
    // The same incomplete --headless line as in the help test, so it would be an error without
    // --version.
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_TRUE(r.options->version);
}

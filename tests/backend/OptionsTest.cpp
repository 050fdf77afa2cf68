/*
 * Checks how a command line is turned into options: what holds when nothing is given, which values
 * are read, and which command lines are refused with what message. Each test passes its arguments
 * through one small helper and looks at the two parts of the result, the options, which test false
 * after a refusal, and the error text. The tests share no state, so their order does not matter.
 */
#include "backend/sdl/Options.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The first element is already an option, not the program's name, so an empty list stands for a
// run without arguments.
backend::OptionsResult parse(std::vector<char const*> args) { return backend::parse_options(args); }

}

TEST(Options, DefaultsToAWindowOf1280x720OnTheSplashScene)
{
    auto r = parse({});
    ASSERT_TRUE(r.options);
    EXPECT_EQ(r.options->width, 1280);
    EXPECT_EQ(r.options->height, 720);
    EXPECT_FALSE(r.options->headless);
    // Scene and store path come back empty rather than filled with a default, so code using the
    // options must handle their absence.
    EXPECT_FALSE(r.options->scene);
    EXPECT_FALSE(r.options->store_path);
    EXPECT_FALSE(r.options->fps);
}

TEST(Options, ReadsEveryOption)
{
    auto r = parse({ "--size", "1600x900", "--fullscreen", "--store", "/tmp/s.sqlite", "--font", "f.ttf", "--scene", "testcard", "--fps",
        "5", "--report-first-frame", "--script", "s.txt" });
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
    EXPECT_EQ(o.script_path, "s.txt");

    // Parsed apart from the line above because --script, --screenshot and --demo exclude one
    // another, and --headless refuses --fullscreen.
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
    // Each row breaks one rule and meets the others it touches: "--at -1" comes with --screenshot,
    // so the pair is complete and only the negative time is wrong. Likewise --demo in the
    // --fullscreen row satisfies what --headless needs.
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
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.error_part);
        auto r = parse(c.args);
        EXPECT_FALSE(r.options);
        // A substring search, so the message may say more around the expected part.
        EXPECT_NE(r.error.find(c.error_part), std::string::npos) << r.error;
    }
}

TEST(Options, HelpWinsOverEverythingElse)
{
    // --headless alone is refused in the table above, so getting options here shows that --help
    // bypasses that check.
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
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_TRUE(r.options->version);
}

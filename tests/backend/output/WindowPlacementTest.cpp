/*
 * Takes a saved window placement through each stage it passes: its text form, the reading of that
 * text, the fit to the displays present, the path it lives under and the file on disk. Text and
 * file tests expect a complete placement or an empty optional, so a caller has one failure to
 * handle. The fit takes the display list as an argument, so it needs no screen. The path test
 * changes the process environment, and the disk test writes under the temporary folder, so both
 * put things back.
 */
#include "backend/sdl/output/WindowPlacement.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using backend::DisplayArea;
using backend::WindowPlacement;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    // A null value unsets the variable, which lets a test run as if it had never been set.
    ScopedEnv(char const* name, char const* value)
        : m_name(name)
    {
        // Copied before setenv or unsetenv runs, since either may invalidate the pointer getenv
        // returned.
        if (char const* old = std::getenv(name))
            m_old = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv()
    {
        // An empty optional means the variable was unset before, which differs from set to an
        // empty string, so it is unset again.
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }
    // A copy would restore the variable a second time, at the end of its own life.
    ScopedEnv(ScopedEnv const&) = delete;
    ScopedEnv& operator=(ScopedEnv const&) = delete;

private:
    // Not owned: the name must outlive this object, since the destructor reads it again. String
    // literals do.
    char const* m_name;
    std::optional<std::string> m_old;
};

// Gives a path that does not exist yet. The process id keeps runs side by side apart, and
// remove_all clears what an earlier process with the same id left. The folder is not created here,
// so the code under test has to do it.
std::filesystem::path fresh_dir(std::string const& name)
{
    auto dir = std::filesystem::temp_directory_path() / ("scoreboard-placement-" + name + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    return dir;
}

}

TEST(WindowPlacement, FormatsAndParsesBackTheSamePlacement)
{
    // The second placement has a negative position, as on a display left of the main one, so the
    // sign has to survive the round trip.
    for (auto const& p : { WindowPlacement { 100, 50, 1280, 720, false }, WindowPlacement { -1920, -8, 640, 480, true } }) {
        auto text = p.format();
        EXPECT_EQ(WindowPlacement::parse(text), p) << text;
    }
    // The round trip would still pass if writer and reader changed together, so the exact text is
    // pinned too.
    EXPECT_EQ(WindowPlacement({ 1, 2, 3, 4, true }).format(), "[window]\nx=1\ny=2\nwidth=3\nheight=4\nfullscreen=1\n");
}

TEST(WindowPlacement, ParsingTakesAWholePlacementOrNothing)
{
    struct Case {
        char const* text;
        std::optional<WindowPlacement> expected;
    };
    // Numbers are read to the end of the value: "3O" and "30.5" both begin with a valid number,
    // yet neither may pass as 3 or 30. Sizes must be above zero, while 99999999999 is refused as
    // more than a 32-bit int holds. One bad key drops the whole placement, never just that key.
    std::vector<Case> cases {
        { "x=1\ny=2\nwidth=30\nheight=40\nfullscreen=0\n", WindowPlacement { 1, 2, 30, 40, false } },
        // Any order, spaces, Windows line ends, comments, a section line and keys of a later version.
        { "# placement\r\n[window]\r\n fullscreen = 1 \r\nheight=40\r\nwidth=30\r\ntabs=3\r\ny=2\r\nx=1", WindowPlacement { 1, 2, 30, 40, true } },
        // The last of a repeated key counts.
        { "x=1\nx=5\ny=2\nwidth=30\nheight=40\nfullscreen=0\n", WindowPlacement { 5, 2, 30, 40, false } },
        { "", std::nullopt },
        { "x=1\ny=2\nwidth=30\nheight=40\n", std::nullopt },               // a file cut short
        { "x=1\ny=2\nwidth=30\nheight=\nfullscreen=0\n", std::nullopt },   // an empty value
        { "x=1\ny=2\nwidth=3O\nheight=40\nfullscreen=0\n", std::nullopt }, // not a number
        { "x=1\ny=2\nwidth=30.5\nheight=40\nfullscreen=0\n", std::nullopt },
        { "x=1\ny=2\nwidth=0\nheight=40\nfullscreen=0\n", std::nullopt },
        { "x=1\ny=2\nwidth=30\nheight=-40\nfullscreen=0\n", std::nullopt },
        { "x=1\ny=2\nwidth=30\nheight=40\nfullscreen=2\n", std::nullopt },
        { "x=99999999999\ny=2\nwidth=30\nheight=40\nfullscreen=0\n", std::nullopt },
        { "x=805240832\ny=2\nwidth=30\nheight=40\nfullscreen=0\n", std::nullopt }, // SDL's "centred" marker
        { "x 1\ny=2\nwidth=30\nheight=40\nfullscreen=0\n", std::nullopt },         // a line without '='
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WindowPlacement::parse(c.text), c.expected);
    }
}

TEST(WindowPlacement, FitsTodaysDisplays)
{
    std::vector<DisplayArea> one { { 0, 0, 1920, 1080 } };
    // A second display to the left of the first, as after plugging one in.
    std::vector<DisplayArea> two { { 0, 0, 1920, 1080 }, { -1280, 0, 1280, 1024 } };
    struct Case {
        char const* what;
        std::vector<DisplayArea> displays;
        WindowPlacement saved;
        WindowPlacement fitted;
        // Set when the saved position can't be used. The position itself is still handed back
        // unchanged, so callers must look at this flag before using it.
        bool centred;
    };
    // On a display 1920 wide, x=1860 leaves 60 columns in view and the position stands, while
    // x=1900 leaves 20 and the window is to be centred. At y=1076 only 4 of the 1080 rows would
    // show.
    std::vector<Case> cases {
        { "on the display", one, { 100, 50, 800, 600, false }, { 100, 50, 800, 600, false }, false },
        { "fullscreen is kept", one, { 100, 50, 800, 600, true }, { 100, 50, 800, 600, true }, false },
        { "on the second display", two, { -1200, 40, 800, 600, false }, { -1200, 40, 800, 600, false }, false },
        { "that display is gone", one, { -1200, 40, 800, 600, false }, { -1200, 40, 800, 600, false }, true },
        { "mostly off the right, title bar still grabbable", one, { 1860, 100, 800, 600, false }, { 1860, 100, 800, 600, false }, false },
        { "off the right but for a sliver", one, { 1900, 100, 800, 600, false }, { 1900, 100, 800, 600, false }, true },
        { "title bar above the top", one, { 100, -300, 800, 600, false }, { 100, -300, 800, 600, false }, true },
        { "below the bottom", one, { 100, 1076, 800, 600, false }, { 100, 1076, 800, 600, false }, true },
        { "larger than the display", one, { 0, 0, 3840, 2160, false }, { 0, 0, 1920, 1080, false }, false },
        { "smaller than the least size", one, { 10, 10, 100, 50, false }, { 10, 10, 320, 180, false }, false },
        { "no display known", {}, { 10, 10, 800, 600, false }, { 10, 10, 800, 600, false }, true },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        // 320 by 180 is the least size: 100x50 grows to it, and 3840x2160 shrinks to the display's
        // 1920x1080. With no displays there is nothing to shrink to, so 800x600 stays.
        auto fitted = backend::fit_to_displays(c.saved, c.displays, 320, 180);
        EXPECT_EQ(fitted.placement, c.fitted);
        EXPECT_EQ(fitted.centred, c.centred);
    }
}

TEST(WindowPlacement, LivesInTheUsersConfigFolderUnderTheAppId)
{
    {
        ScopedEnv config("XDG_CONFIG_HOME", "/tmp/cfg");
        ScopedEnv home("HOME", "/home/u");
        EXPECT_EQ(backend::window_placement_path("a.b.App"), "/tmp/cfg/a.b.App/window.ini");
    }
    // An empty or relative XDG_CONFIG_HOME counts as unset, so the path falls back to .config
    // under HOME.
    for (char const* ignored : { "", "relative/cfg" }) {
        SCOPED_TRACE(ignored);
        ScopedEnv config("XDG_CONFIG_HOME", ignored);
        ScopedEnv home("HOME", "/home/u");
        EXPECT_EQ(backend::window_placement_path("a.b.App"), "/home/u/.config/a.b.App/window.ini");
    }
    {
        // With neither variable there is no folder to build on; the result is an empty path, not
        // one relative to the working directory.
        ScopedEnv config("XDG_CONFIG_HOME", nullptr);
        ScopedEnv home("HOME", nullptr);
        EXPECT_EQ(backend::window_placement_path("a.b.App"), "");
    }
}

TEST(WindowPlacement, SavesWholeFilesAndLoadsThemBack)
{
    auto dir = fresh_dir("save");
    // Neither the folder nor "app" in it exists, so the first save has to create both.
    auto path = dir / "app" / "window.ini";
    EXPECT_EQ(backend::load_window_placement(path), std::nullopt) << "nothing saved yet";

    std::string error;
    ASSERT_TRUE(backend::save_window_placement(path, { 10, 20, 800, 600, true }, error)) << error;
    EXPECT_EQ(backend::load_window_placement(path), (WindowPlacement { 10, 20, 800, 600, true }));
    // Saving over an existing file must replace it completely.
    ASSERT_TRUE(backend::save_window_placement(path, { 30, 40, 640, 480, false }, error)) << error;
    EXPECT_EQ(backend::load_window_placement(path), (WindowPlacement { 30, 40, 640, 480, false }));
    std::vector<std::string> names;
    for (auto const& entry : std::filesystem::directory_iterator(path.parent_path()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string> { "window.ini" }) << "no temporary is left beside it";

    {
        // The block closes the stream, so the text is on disk before the load below. It has x and
        // y but no size, so nothing of it may be used.
        std::ofstream damaged(path, std::ios::trunc);
        damaged << "x=30\ny=4";
    }
    EXPECT_EQ(backend::load_window_placement(path), std::nullopt);

    // A file where the folder should be.
    auto blocked = dir / "blocked";
    // The temporary stream is closed at the end of this statement, so the plain file is in place
    // when the save tries to use its path as a folder.
    std::ofstream(blocked) << "not a folder";
    EXPECT_FALSE(backend::save_window_placement(blocked / "window.ini", { 1, 2, 3, 4, false }, error));
    // The message has to name the path that stood in the way.
    EXPECT_NE(error.find(blocked.string()), std::string::npos) << error;
    std::filesystem::remove_all(dir);
}

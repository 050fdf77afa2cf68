/*
 * Checks where the preference store ends up on disk: in a folder named after the app id, with a
 * store found in the older Scoreboard/Scoreboard folder moved there. Each test redirects HOME to a
 * scratch folder, lays out files by hand, calls user_store_path and then looks at the returned
 * path, the files and the log. The environment belongs to the whole process, so the fixture saves
 * the two variables before changing them and puts them back when the test ends.
 */
#include "backend/sdl/services/XdgDirs.h"

#include "runtime/log/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr char kAppId[] = "app.scoreboard.Scoreboard";

// A home of its own for each test: HOME and XDG_DATA_HOME point into a fresh temporary folder and
// are put back afterwards.
class StorePath : public ::testing::Test {
public:
    // Process id and test name together keep test processes that run side by side out of each
    // other's home.
    StorePath()
        : m_home(fs::temp_directory_path()
              / ("store-path-" + std::to_string(getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name()))
    {
        // Clears what an earlier process with the same id may have left behind.
        fs::remove_all(m_home);
        fs::create_directories(m_home);
        // Saving has to come before the setenv below, or the destructor would restore the scratch
        // path as the real HOME.
        save("HOME", m_saved_home);
        save("XDG_DATA_HOME", m_saved_data);
        setenv("HOME", m_home.c_str(), 1);
        unsetenv("XDG_DATA_HOME");
    }
    ~StorePath() override
    {
        restore("HOME", m_saved_home);
        restore("XDG_DATA_HOME", m_saved_data);
        fs::remove_all(m_home);
    }

    fs::path data() const { return m_home / ".local/share"; }
    fs::path old_folder() const { return data() / "Scoreboard/Scoreboard"; }
    fs::path new_folder() const { return data() / kAppId; }

    static void write(fs::path const& path, std::string const& text)
    {
        fs::create_directories(path.parent_path());
        // The unnamed stream closes at the end of this statement, so the text is written out
        // before the next step looks at the file.
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string read(fs::path const& path)
    {
        // A file that is not there reads as an empty string, so comparing with a non-empty text
        // also shows that the file exists.
        std::ifstream in(path, std::ios::binary);
        return { std::istreambuf_iterator<char>(in), {} };
    }

    fs::path m_home;

private:
    static void save(char const* name, std::optional<std::string>& into)
    {
        // The value is copied because a later setenv may invalidate the pointer from getenv. An
        // unset variable leaves the optional empty, which restore tells apart from one set to an
        // empty string.
        if (char const* v = std::getenv(name))
            into = v;
    }
    static void restore(char const* name, std::optional<std::string> const& value)
    {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    std::optional<std::string> m_saved_home, m_saved_data;
};

}

TEST_F(StorePath, AFirstStartGetsAStoreUnderTheAppId)
{
    fs::path path = backend::user_store_path(kAppId);
    EXPECT_EQ(path, new_folder() / "prefs.sqlite");
    EXPECT_TRUE(fs::is_directory(new_folder()));
    // The call makes the folder but not the store file; only the path is handed back.
    EXPECT_FALSE(fs::exists(path));

    // XDG_DATA_HOME wins when it is absolute; a relative one is ignored.
    setenv("XDG_DATA_HOME", (m_home / "data").c_str(), 1);
    EXPECT_EQ(backend::user_store_path(kAppId), m_home / "data" / kAppId / "prefs.sqlite");
    setenv("XDG_DATA_HOME", "relative/data", 1);
    EXPECT_EQ(backend::user_store_path(kAppId), new_folder() / "prefs.sqlite");
}

TEST_F(StorePath, AnOlderStoreMovesOnceWithItsSideFiles)
{
    // The pass without XDG_DATA_HOME must come first, as the variable stays set once the second
    // pass has run.
    for (char const* data_home : { "", "xdg" }) {
        SCOPED_TRACE(*data_home ? "XDG_DATA_HOME set" : "under HOME");
        fs::path base = *data_home ? m_home / data_home : data();
        if (*data_home)
            setenv("XDG_DATA_HOME", base.c_str(), 1);
        fs::path old_dir = base / "Scoreboard/Scoreboard", new_dir = base / kAppId;
        write(old_dir / "prefs.sqlite", "main");
        // SQLite may keep committed writes in the -wal until a checkpoint, so the main file alone
        // could lack the latest ones. Each file gets its own text, so a mix-up would show.
        write(old_dir / "prefs.sqlite-wal", "the last writes");
        write(old_dir / "prefs.sqlite-shm", "index");
        rt::LogCapture log;

        fs::path path = backend::user_store_path(kAppId);
        EXPECT_EQ(path, new_dir / "prefs.sqlite");
        EXPECT_EQ(read(new_dir / "prefs.sqlite"), "main");
        EXPECT_EQ(read(new_dir / "prefs.sqlite-wal"), "the last writes");
        EXPECT_EQ(read(new_dir / "prefs.sqlite-shm"), "index");
        EXPECT_FALSE(fs::exists(old_dir));
        EXPECT_TRUE(log.contains("moved the store from " + old_dir.string()));

        // Once: a store that appears in the old folder later is left alone.
        write(old_dir / "prefs.sqlite", "later");
        EXPECT_EQ(backend::user_store_path(kAppId), new_dir / "prefs.sqlite");
        EXPECT_EQ(read(new_dir / "prefs.sqlite"), "main");
        EXPECT_EQ(read(old_dir / "prefs.sqlite"), "later");
    }
}

TEST_F(StorePath, AMoveCutShortIsFinishedByTheNextStart)
{
    rt::LogCapture log;
    // The side files went over, the store itself had not yet.
    write(old_folder() / "prefs.sqlite", "main");
    // No file name exists in both folders here, so the rest can move without overwriting anything.
    // The next test puts a -wal in both, and there the move is refused.
    write(new_folder() / "prefs.sqlite-wal", "the last writes");
    EXPECT_EQ(backend::user_store_path(kAppId), new_folder() / "prefs.sqlite");
    EXPECT_EQ(read(new_folder() / "prefs.sqlite"), "main");
    EXPECT_EQ(read(new_folder() / "prefs.sqlite-wal"), "the last writes");
}

TEST_F(StorePath, AStoreThatCannotMoveIsUsedWhereItIs)
{
    struct Case {
        char const* name;
        // Lambdas without captures convert to this plain function pointer, so the fixture comes in
        // as an argument.
        void (*block)(StorePath&);
    };
    Case const cases[] = {
        // Both folders hold a -wal: one of them would be lost, or read with the wrong store.
        { "a side file in the way", [](StorePath& t) { write(t.new_folder() / "prefs.sqlite-wal", "stray"); } },
        // The store cannot go into the new folder (nor anything else be written there).
        { "a read-only folder", [](StorePath& t) {
             fs::create_directories(t.new_folder());
             fs::permissions(t.new_folder(), fs::perms::owner_read | fs::perms::owner_exec);
         } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty data folder, without the files the previous one left.
        fs::remove_all(data());
        write(old_folder() / "prefs.sqlite", "main");
        write(old_folder() / "prefs.sqlite-wal", "the last writes");
        c.block(*this);
        // Root may write into a read-only folder: nothing to see there.
        if (geteuid() == 0 && std::string(c.name) == "a read-only folder")
            continue;
        rt::LogCapture log;
        EXPECT_EQ(backend::user_store_path(kAppId), old_folder() / "prefs.sqlite");
        EXPECT_EQ(read(old_folder() / "prefs.sqlite"), "main");
        // The -wal must still be beside its store: a refused move leaves the pair together.
        EXPECT_EQ(read(old_folder() / "prefs.sqlite-wal"), "the last writes");
        EXPECT_FALSE(fs::exists(new_folder() / "prefs.sqlite"));
        EXPECT_TRUE(log.contains("cannot move the store")) << (log.lines().empty() ? "" : log.lines()[0]);
        // Removing entries from a folder needs write permission on it, so that is given back
        // before the next clean-up. Both blocks have created the folder, so the path exists.
        fs::permissions(new_folder(), fs::perms::owner_all);
    }
}

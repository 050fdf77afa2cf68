// The first run on a store on disk that already holds entries but no readable "HasPlayed": the
// app keeps a copy of the file before its defaults overwrite the names and totals.

#include "content/Scenes.h"
#include "core/Keys.h"
#include "platform/store/PrefStoreSqlite.h"
#include "platform/store/StoreFiles.h"
#include "platform/text/TextBoundariesIcu.h"
#include "platform/text/TextCaseIcu.h"
#include "runtime/Runtime.h"
#include "runtime/log/Log.h"
#include "runtime/testing/RecordingAudioSource.h"
#include "runtime/testing/RecordingSystemServices.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace store_test;
using Rows = std::vector<std::vector<std::string>>;

// The main scene on the store at `file`, through its first frames; the log of the run.
std::vector<std::string> start_app(fs::path const& file)
{
    // Declared first so that it is already capturing when the store opens, and is destroyed last.
    rt::LogCapture log;
    auto store = rt::PrefStoreSqlite::open(file);
    rt::RecordingSystemServices system;
    rt::RecordingAudioSource audio;
    rt::TextCaseIcu text_case { "en_US" };
    rt::TextBoundariesIcu text_boundaries;
    auto runtime = std::make_unique<rt::Runtime>(rt::Runtime::Services { *store, system, audio, text_case, text_boundaries });
    content::register_scenes(runtime->scenes());
    runtime->load_scene_now("myscene");
    // The frame times run from 0 to 9 / 60 = 0.15 s.
    for (int frame = 0; frame < 10; ++frame)
        runtime->tick(frame / 60.0);
    // The runtime goes while the store and services handed to it still live, and before the lines
    // are read, so that messages from its teardown count too.
    runtime.reset();
    return log.lines();
}

}

TEST(FirstRunCopy, AStoreWithEntriesButNoReadableHasPlayedIsCopiedBeforeTheDefaults)
{
    // Spliced into the SQL as literals: text, null, an integer past 32 bits (the largest is
    // 2147483647), a real, a blob and a plain 0.
    for (char const* has_played : { "'1'", "NULL", "5000000000", "1.5", "x'01'", "0" }) {
        SCOPED_TRACE(has_played);
        // A new folder for each value, so the copy's number is 1 every time.
        TempFolder folder;
        auto const file = folder.store();
        {
            auto store = rt::PrefStoreSqlite::open(file);
            // Both values differ from the defaults checked at the end, "Away Team" and 0, so an
            // overwrite shows.
            store->set_string(keys::B1BlueTeamName, "Eagles");
            store->set_int(keys::SB5TotalLeft, 42);
        }
        RawDatabase(file).run(("INSERT INTO prefs VALUES ('HasPlayed', 'int', " + std::string(has_played) + ")").c_str());
        // quote() keeps the storage class visible: text '1' and integer 1 give different strings.
        auto const before = RawDatabase(file).rows("SELECT key, type, quote(value) FROM prefs ORDER BY key");

        auto log = start_app(file);

        auto const copy = with_suffix(file, ".before-first-run-1");
        // Stops here on an empty log, since log[0] is read next.
        ASSERT_EQ(log.size(), 1u) << ::testing::PrintToString(log);
        EXPECT_NE(log[0].find(copy.string()), std::string::npos) << log[0];
        EXPECT_EQ(RawDatabase(copy).rows("SELECT key, type, quote(value) FROM prefs ORDER BY key"), before);
        auto store = rt::PrefStoreSqlite::open(file);
        EXPECT_EQ(store->get_int(keys::HasPlayed), 1) << "the first-run defaults are written as before";
        EXPECT_EQ(store->get_string(keys::B1BlueTeamName), "Away Team");
        EXPECT_EQ(store->get_int(keys::SB5TotalLeft), 0);
    }
}

TEST(FirstRunCopy, AFreshStoreAndAPlayedStoreAreNotCopied)
{
    TempFolder folder;
    auto const file = folder.store();
    EXPECT_EQ(start_app(file), std::vector<std::string> {});
    EXPECT_EQ(rt::PrefStoreSqlite::open(file)->get_int(keys::HasPlayed), 1);
    // The second start finds the HasPlayed of 1 that the first one stored.
    EXPECT_EQ(start_app(file), std::vector<std::string> {});
    // Counts directory entries, so a copy or a leftover database side file would make it 2.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1) << "only the store itself";
}

/*
 * Pins down what a preference store promises: exact values, fallbacks for what it cannot read, and
 * no loss without a log line. The typed tests put one contract to the memory store and the SQLite
 * store, the latter both live and reopened from its file. The SQLite tests bring a file into some
 * state with a raw connection, a killed process, permission bits or a file size limit, open it,
 * and look at the values, is_persistent(), moved_aside_to() and the log. Where a log capture
 * starts and where a store is reset therefore matter, as they decide which messages are counted.
 */
#include "platform/store/PrefStoreSqlite.h"
#include "platform/store/StoreFiles.h"
#include "runtime/log/Log.h"
#include "runtime/store/PrefStoreMemory.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <cctype>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace store_test;

// Lets floats be compared by pattern: == takes 0.0 and -0.0 for equal, and a NaN for unequal to
// itself.
std::uint32_t bits(float value) { return std::bit_cast<std::uint32_t>(value); }

// --- The contract, for both implementations ---------------------------------------------------------

struct MemoryStore {
    // False skips the reopening pass of the contract, as a new memory store would start empty. The
    // path given to open() is ignored.
    static constexpr bool persistent = false;
    static std::unique_ptr<rt::PrefStore> open(fs::path const&) { return std::make_unique<rt::PrefStoreMemory>(); }
};

struct SqliteStore {
    static constexpr bool persistent = true;
    static std::unique_ptr<rt::PrefStore> open(fs::path const& file) { return rt::PrefStoreSqlite::open(file); }
};

// Kind supplies open() and the persistent flag; everything else in the contract goes through the
// `rt::PrefStore` interface. Tests reach the members through `this->` because the base class
// depends on a template parameter.
template<typename Kind>
class PrefStoreContract : public ::testing::Test {
protected:
    ~PrefStoreContract() override
    {
        // Covers the first open, the test's own calls and every reopening. The body of a
        // destructor runs before the members are destroyed, so the store is still open at this
        // point.
        EXPECT_EQ(log.lines(), std::vector<std::string> {}) << "a healthy store logs nothing";
    }

    // Runs the checks on the live store and, for a store on disk, again on the same file reopened.
    void check_now_and_after_reopen(std::function<void(rt::PrefStore&)> const& check)
    {
        {
            SCOPED_TRACE("live store");
            check(*store);
        }
        if constexpr (Kind::persistent) {
            SCOPED_TRACE("reopened store");
            // Closing comes first: a plain assignment would open the second store while the first
            // still had the file.
            store.reset();
            store = Kind::open(folder.store());
            check(*store);
        }
    }

    // The order of the members matters. The store's initialiser uses the folder and may log, so it
    // comes last, and as members are destroyed in reverse it is closed while the folder and the
    // capture still exist.
    rt::LogCapture log;
    TempFolder folder;
    std::unique_ptr<rt::PrefStore> store = Kind::open(folder.store());
};

// Gives the typed suites readable names, PrefStoreContract/Memory and PrefStoreContract/Sqlite, in
// place of index numbers.
struct KindNames {
    template<typename Kind>
    static std::string GetName(int) { return Kind::persistent ? "Sqlite" : "Memory"; }
};

using StoreKinds = ::testing::Types<MemoryStore, SqliteStore>;
TYPED_TEST_SUITE(PrefStoreContract, StoreKinds, KindNames);

TYPED_TEST(PrefStoreContract, MissingKeysReadAsFallbacks)
{
    // One real entry lets the look-alike keys below, which differ from it in case or by a trailing
    // space, catch a look-up that is too lenient.
    this->store->set_int("present", 1);
    this->check_now_and_after_reopen([](rt::PrefStore& store) {
        for (std::string_view key : { "never written", "", "PRESENT", "present " }) {
            SCOPED_TRACE(key);
            EXPECT_EQ(store.get_int(key), 0);
            // Compared by bits, so a fallback of -0.0 would fail.
            EXPECT_EQ(bits(store.get_float(key)), bits(0.0f));
            EXPECT_EQ(store.get_string(key), "");
        }
    });
}

TYPED_TEST(PrefStoreContract, RoundTripsEveryValueExactly)
{
    std::vector<std::int32_t> const ints { 0, 1, -1, 21, std::numeric_limits<std::int32_t>::min(),
        std::numeric_limits<std::int32_t>::max() };
    // The edges of the type: negative zero, the smallest normal and denormal numbers, both ends of
    // the range and the infinities, besides fractions such as 0.1 that binary cannot hold exactly.
    std::vector<float> const floats { 0.0f, -0.0f, 0.1f, -2.5f, 3.14159274f, 1.0f / 3.0f,
        std::numeric_limits<float>::min(), std::numeric_limits<float>::denorm_min(),
        std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(),
        std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity() };
    // The explicit length 10 keeps the NUL and what follows it; without it the string would end
    // after "nul". The last entry is not valid UTF-8 and must still come back byte for byte.
    std::vector<std::string> const strings { "", "Red", "Équipe Ünïcødé 队伍 🏐 עברית", std::string("nul\0inside", 10),
        std::string(100000, 'x'), "'); DROP TABLE prefs; --", "\xff\xfe not UTF-8" };

    // Good only for the writes that follow. Reopening destroys this object, so the checks below
    // use their own parameter, which hides this name.
    auto& store = *this->store;
    for (std::size_t i = 0; i < ints.size(); ++i)
        store.set_int("int " + std::to_string(i), ints[i]);
    for (std::size_t i = 0; i < floats.size(); ++i)
        store.set_float("float " + std::to_string(i), floats[i]);
    for (std::size_t i = 0; i < strings.size(); ++i)
        store.set_string("string " + std::to_string(i), strings[i]);
    // Kept out of the list because only its being a NaN is promised, not its bit pattern.
    store.set_float("nan", std::numeric_limits<float>::quiet_NaN());

    this->check_now_and_after_reopen([&](rt::PrefStore& store) {
        for (std::size_t i = 0; i < ints.size(); ++i)
            EXPECT_EQ(store.get_int("int " + std::to_string(i)), ints[i]);
        for (std::size_t i = 0; i < floats.size(); ++i)
            EXPECT_EQ(bits(store.get_float("float " + std::to_string(i))), bits(floats[i])) << floats[i];
        for (std::size_t i = 0; i < strings.size(); ++i)
            EXPECT_EQ(store.get_string("string " + std::to_string(i)), strings[i]) << "string " << i;
        EXPECT_TRUE(std::isnan(store.get_float("nan")));
    });
}

TYPED_TEST(PrefStoreContract, WritingAnotherTypeReplacesTheValue)
{
    // One write to the key "Score", and what each of the three getters must then return.
    struct Step {
        char const* write;
        std::function<void(rt::PrefStore&)> apply;
        std::int32_t as_int;
        float as_float;
        char const* as_string;
    };
    // The steps build on each other, each writing over what the one before left. No getter
    // converts: after the string "7", get_int gives 0 and not 7, and after 7.5 it gives 0 and not
    // a rounded number. The last step covers an int written over an int.
    Step const steps[] = {
        { "int 7", [](rt::PrefStore& s) { s.set_int("Score", 7); }, 7, 0.0f, "" },
        { "string", [](rt::PrefStore& s) { s.set_string("Score", "7"); }, 0, 0.0f, "7" },
        { "float", [](rt::PrefStore& s) { s.set_float("Score", 7.5f); }, 0, 7.5f, "" },
        { "int 8", [](rt::PrefStore& s) { s.set_int("Score", 8); }, 8, 0.0f, "" },
        { "int 9 over int", [](rt::PrefStore& s) { s.set_int("Score", 9); }, 9, 0.0f, "" },
    };
    for (auto const& step : steps) {
        SCOPED_TRACE(step.write);
        // Goes through the member each time, since the check after the previous step may have
        // replaced the store.
        step.apply(*this->store);
        this->check_now_and_after_reopen([&](rt::PrefStore& store) {
            EXPECT_EQ(store.get_int("Score"), step.as_int);
            EXPECT_EQ(store.get_float("Score"), step.as_float);
            EXPECT_EQ(store.get_string("Score"), step.as_string);
        });
    }
}

TYPED_TEST(PrefStoreContract, DeleteRemovesOnlyThatKey)
{
    auto& store = *this->store;
    store.set_int("Blue", 3);
    store.set_string("BlueName", "Eagles");
    store.set_float("Volume", 0.5f);
    // "Blue" is also the start of "BlueName", so a delete that matched by prefix would show.
    // Deleting a key that was not written must do nothing, and a deleted key must take a new
    // value, here "Hawks".
    store.delete_key("Blue");
    store.delete_key("BlueName");
    store.delete_key("never written");
    store.set_string("BlueName", "Hawks");

    this->check_now_and_after_reopen([](rt::PrefStore& store) {
        EXPECT_EQ(store.get_int("Blue"), 0);
        EXPECT_EQ(store.get_string("Blue"), "");
        EXPECT_EQ(store.get_string("BlueName"), "Hawks");
        EXPECT_EQ(store.get_float("Volume"), 0.5f);
    });
}

// Each key must reach only its own row: text that would change a query if it were pasted into SQL,
// and keys that differ only in case, spacing or after a NUL.
TYPED_TEST(PrefStoreContract, KeysAreMatchedExactlyAsText)
{
    // The length 3 keeps "a", NUL and "b" together, so that key and the plain "a" after it collide
    // if a key is cut at its NUL. "%" and "_" would match other keys under LIKE.
    std::vector<std::string> const keys { "", "plain", "Plain", "plain ", "it's", "\"quoted\"", "x' OR '1'='1",
        "'; DELETE FROM prefs; --", "%", "_", "\\", "Spieler Ä 🏐", std::string("a\0b", 3), "a", std::string(2000, 'k') };
    auto& store = *this->store;
    // Each key gets its index plus 100, so the 15 keys hold 100 to 114: no value equals the
    // fallback 0, and a wrong one tells which row was hit.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // The empty key goes through a default view, which has no data pointer at all.
        store.set_int(keys[i].empty() ? std::string_view {} : std::string_view(keys[i]), static_cast<std::int32_t>(i) + 100);
    }
    // The same kind of text as a value, which must be stored and not run.
    store.set_string("echo", "x' OR '1'='1");

    this->check_now_and_after_reopen([&](rt::PrefStore& store) {
        for (std::size_t i = 0; i < keys.size(); ++i)
            EXPECT_EQ(store.get_int(keys[i]), static_cast<std::int32_t>(i) + 100) << "key #" << i;
        EXPECT_EQ(store.get_string("echo"), "x' OR '1'='1");
    });
}

// --- SQLite only ---------------------------------------------------------------------------------

TEST(PrefStoreSqlite, WriteThatReturnedSurvivesAKilledApp)
{
    TempFolder folder;
    // The statement runs in a child process. SIGKILL cannot be caught and no destructor runs, so
    // only what had reached the file by the time each setter returned can be found by the parent.
    EXPECT_EXIT(
        {
            auto store = rt::PrefStoreSqlite::open(folder.store());
            store->set_int("BlueScore", 12);
            store->set_string("BlueName", "Eagles");
            std::raise(SIGKILL);
        },
        ::testing::KilledBySignal(SIGKILL), "");

    // Starts after the child has died, so it judges the recovery alone: opening a file left behind
    // by a kill is normal and must log nothing.
    rt::LogCapture log;
    auto store = rt::PrefStoreSqlite::open(folder.store());
    EXPECT_EQ(store->get_int("BlueScore"), 12);
    EXPECT_EQ(store->get_string("BlueName"), "Eagles");
    EXPECT_TRUE(log.lines().empty());
}

TEST(PrefStoreSqlite, FileHoldsOneTypedRowPerKey)
{
    // Closes the store at the end of the scope, so the raw connection below reads a file no one
    // else has open.
    TempFolder folder;
    {
        auto store = rt::PrefStoreSqlite::open(folder.store());
        ASSERT_TRUE(store->is_persistent());
        store->set_int("a int", -4);
        store->set_float("b float", 0.1f);
        store->set_string("c string", "Red");
        store->set_int("d gone", 1);
        store->delete_key("d gone");
    }
    RawDatabase db(folder.store());
    EXPECT_EQ(db.value("PRAGMA user_version"), "1");
    EXPECT_EQ(db.value("PRAGMA journal_mode"), "wal");
    // typeof() shows the storage class SQLite really used, beside the type name the store wrote.
    // The float 0.1f widened to a double is about 0.10000000149011612, which SQLite prints with 15
    // significant digits. The deleted key must leave no row.
    EXPECT_EQ(db.rows("SELECT key, type, typeof(value), value FROM prefs ORDER BY key"),
        (std::vector<std::vector<std::string>> {
            { "a int", "int", "integer", "-4" },
            { "b float", "float", "real", "0.100000001490116" },
            { "c string", "string", "text", "Red" },
        }));
    // Compares with the double nearest to 0.1, which differs from the widened float; equality
    // would mean that the value had gone through decimal text.
    EXPECT_EQ(db.value("SELECT value = CAST(0.1 AS REAL) FROM prefs WHERE key = 'b float'"), "0")
        << "a float is stored widened, not as its shortest decimal";
}

// The schema check must accept any file with the right table, not only the text this code writes,
// and a row whose value does not fit its type reads as the fallback.
TEST(PrefStoreSqlite, ReadsAStoreWrittenByAnotherProgram)
{
    TempFolder folder;
    {
        RawDatabase db(folder.store());
        // The value column has no declared type, so SQLite converts nothing: '5' stays text and 2
        // stays an integer. 5000000000 lies above the largest 32-bit integer, 2147483647.
        db.run("create table prefs(key text not null primary key, type text not null, value);"
               "pragma user_version=1;"
               "insert into prefs values ('int', 'int', 5), ('float', 'float', 1.25), ('string', 'string', 'hi'),"
               " ('text in int', 'int', '5'), ('too big', 'int', 5000000000), ('odd type', 'colour', 3),"
               " ('float as integer', 'float', 2);");
    }
    rt::LogCapture log;
    auto store = rt::PrefStoreSqlite::open(folder.store());
    EXPECT_TRUE(store->is_persistent());
    EXPECT_TRUE(store->moved_aside_to().empty());
    EXPECT_EQ(store->get_int("int"), 5);
    EXPECT_EQ(store->get_float("float"), 1.25f);
    EXPECT_EQ(store->get_string("string"), "hi");
    // An integer in a float row is still a number and reads as 2.0, unlike text in an int row,
    // which reads as the fallback.
    EXPECT_EQ(store->get_float("float as integer"), 2.0f);
    EXPECT_EQ(store->get_int("text in int"), 0);
    // The type column decides, so the text does not show through get_string either while its row
    // says int.
    EXPECT_EQ(store->get_string("text in int"), "");
    EXPECT_EQ(store->get_int("too big"), 0);
    EXPECT_EQ(store->get_int("odd type"), 0);
    EXPECT_TRUE(log.lines().empty());
}

// Filler that is the same at every call for a given size, so a test can make it again to compare.
// The number varies the lines (0, 919, 838 and so on), and the final resize cuts the last one to
// the exact size.
std::string garbage(std::size_t size)
{
    std::string bytes;
    for (std::size_t i = 0; bytes.size() < size; ++i)
        bytes += "not a database " + std::to_string(i * 7919 % 1000) + "\n";
    bytes.resize(size);
    return bytes;
}

// A closed store of some 25 pages.
void write_many_rows(fs::path const& file)
{
    {
        // 300 values of 300 bytes make at least 90000 bytes, more than the 81920 asked for below.
        // The scope closes the store before the size is taken, so that the rows have moved from
        // the log into the main file.
        auto store = rt::PrefStoreSqlite::open(file);
        for (int i = 0; i < 300; ++i)
            store->set_string("team " + std::to_string(i), std::string(300, static_cast<char>('a' + i % 26)));
    }
    // Makes sure the places the callers damage lie inside the file. A failed ASSERT leaves only
    // this helper, not the test that called it.
    ASSERT_GT(fs::file_size(file), 20u * 4096u);
}

// As a crash leaves it: the main file holds little, the -wal beside it the rest.
void make_newer_store_with_its_data_in_the_log(fs::path const& file)
{
    RawDatabase db(file);
    // Stops SQLite from folding the log into the main file when this connection closes, which it
    // would otherwise do as the last one out. Switching to WAL before creating the table puts the
    // table, the row and the version number into the log.
    sqlite3_db_config(db.handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    db.run("PRAGMA journal_mode = WAL;"
           "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value);"
           "INSERT INTO prefs VALUES ('BlueScore', 'int', 99);"
           "PRAGMA user_version = 2;");
}

// A store whose key index points at the wrong rows: every page is well formed, so only a check
// that compares the index with the table tells. It is made by swapping the root pages of the
// store's key index and of another table's key index; a look-up by key then finds another row,
// and a write to one key would overwrite a different one.
void make_store_whose_key_index_disagrees_with_its_rows(fs::path const& file)
{
    // Each temporary connection closes at the end of its statement, so the next one reads the
    // schema afresh. The two tables hold the same keys in opposite order, so the two indexes have
    // the same entries but point at different rows.
    RawDatabase(file).run("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value);"
                          "INSERT INTO prefs VALUES ('BlueScore', 'int', 99), ('RedScore', 'int', 7);"
                          "CREATE TABLE other (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value);"
                          "INSERT INTO other VALUES ('RedScore', 'int', 1), ('BlueScore', 'int', 2);"
                          "PRAGMA user_version = 1;");
    // Setting each root page to the sum less itself swaps the two: with pages 3 and 5 the sum is
    // 8, giving 5 and 3. SQLite refuses to change its schema table unless writable_schema is on.
    RawDatabase(file).run("PRAGMA writable_schema = ON;"
                          "UPDATE sqlite_schema SET rootpage = (SELECT sum(rootpage) FROM sqlite_schema"
                          " WHERE name IN ('sqlite_autoindex_prefs_1', 'sqlite_autoindex_other_1')) - rootpage"
                          " WHERE name IN ('sqlite_autoindex_prefs_1', 'sqlite_autoindex_other_1');"
                          "PRAGMA writable_schema = OFF;");
    RawDatabase db(file);
    // The other table's index places 'BlueScore' in row 2, which in prefs is the row of 'RedScore'
    // with 7. Without the swap this would read 99.
    ASSERT_EQ(db.value("SELECT value FROM prefs WHERE key = 'BlueScore'"), "7") << "the index was not swapped";
    // quick_check leaves out the comparison of indexes with their tables that integrity_check
    // makes, so a store checked with it alone would pass for whole.
    ASSERT_EQ(db.value("PRAGMA quick_check"), "ok") << "the damage must be one that only a full check finds";
}

// A name for the failure trace, and a function that leaves an unusable file at the given path.
struct DamagedCase {
    char const* name;
    std::function<void(fs::path const&)> make;
};

// From plain rubbish to files SQLite opens happily but the store must refuse. In the second case
// the length 16 takes in the NUL that ends the header text, and 16 + 8176 = 8192 bytes makes two
// whole pages of 4096.
DamagedCase const s_damaged_cases[] = {
    { "garbage bytes", [](fs::path const& file) { write_file(file, garbage(5000)); } },
    { "an SQLite header with garbage behind it",
        [](fs::path const& file) { write_file(file, std::string("SQLite format 3\0", 16) + garbage(8176)); } },
    { "a truncated store",
        [](fs::path const& file) {
            write_many_rows(file);
            // The odd 1000 makes the cut fall inside a page: 25 pages, 102400 bytes, would become
            // 52200, which is 12 pages and 3048 bytes.
            fs::resize_file(file, fs::file_size(file) / 2 + 1000);
        } },
    { "a store with one page overwritten",
        [](fs::path const& file) {
            write_many_rows(file);
            // Opened for reading as well as writing, since writing alone would empty the file
            // first. The offset 40960 is the start of the eleventh page, well behind the header.
            std::fstream io(file, std::ios::binary | std::ios::in | std::ios::out);
            io.seekp(10 * 4096);
            io << garbage(4096);
        } },
    { "a store of a newer version",
        [](fs::path const& file) {
            // The temporary store closes at the end of this statement, before the raw connection
            // raises the version.
            rt::PrefStoreSqlite::open(file)->set_int("BlueScore", 99);
            RawDatabase(file).run("PRAGMA user_version = 2");
        } },
    { "another program's database",
        [](fs::path const& file) {
            // A sound database whose user_version is 0, as in a brand-new file. The version alone
            // therefore cannot tell the two apart; the foreign table has to.
            RawDatabase(file).run("CREATE TABLE scores (team TEXT, points INTEGER); INSERT INTO scores VALUES ('Blue', 99);");
        } },
    { "a prefs table of another shape",
        [](fs::path const& file) {
            // Here the version is right and only the columns are wrong.
            RawDatabase(file).run("CREATE TABLE prefs (name TEXT, data BLOB); PRAGMA user_version = 1;");
        } },
    { "a newer store whose data is still in its write-ahead log", make_newer_store_with_its_data_in_the_log },
    { "a store whose key index disagrees with its rows", make_store_whose_key_index_disagrees_with_its_rows },
};

TEST(PrefStoreSqlite, UnusableFileIsMovedAsideAndReplaced)
{
    for (auto const& damaged : s_damaged_cases) {
        SCOPED_TRACE(damaged.name);
        TempFolder folder;
        auto const file = folder.store();
        damaged.make(file);
        // Read before the store is opened, since opening moves the files. Only the files that
        // exist are noted, as some cases have no -wal.
        std::vector<std::pair<std::string, std::string>> originals;
        for (char const* suffix : { "", "-wal" }) {
            if (fs::exists(with_suffix(file, suffix)))
                originals.emplace_back(suffix, read_file(with_suffix(file, suffix)));
        }

        // Starts after the damage is done, because some cases use a real store to make their file.
        rt::LogCapture log;
        auto store = rt::PrefStoreSqlite::open(file);
        auto const aside = with_suffix(file, ".damaged-1");
        EXPECT_TRUE(store->is_persistent());
        EXPECT_EQ(store->moved_aside_to(), aside);
        // The suffix goes after the new name, giving ".damaged-1-wal", because SQLite finds a log
        // by the name of its main file. Comparing inside EXPECT_TRUE keeps thousands of raw bytes
        // out of a failure report.
        for (auto const& [suffix, bytes] : originals)
            EXPECT_TRUE(read_file(with_suffix(aside, suffix)) == bytes) << "moved" << suffix << " differs from the original";
        // An ASSERT, because the lines below read the first entry.
        ASSERT_EQ(log.lines().size(), 1u) << ::testing::PrintToString(log.lines());
        // The space matters: the new path begins with the old one, so without it the name of the
        // moved file would satisfy this search too.
        EXPECT_NE(log.lines()[0].find(file.string() + " "), std::string::npos) << log.lines()[0];
        EXPECT_NE(log.lines()[0].find(aside.string()), std::string::npos) << log.lines()[0];
        EXPECT_EQ(log.lines()[0].find('\n'), std::string::npos) << "one line: " << log.lines()[0];

        // Several of the damaged files hold 99 under this key, so any value but 0 would come from
        // them.
        EXPECT_EQ(store->get_int("BlueScore"), 0) << "the fresh store must not pick up the old file's data";
        store->set_int("BlueScore", 3);
        // Closed before the log is cleared, so what follows counts only the second open, which
        // must find the replacement in order and move nothing.
        store.reset();
        log.clear();
        store = rt::PrefStoreSqlite::open(file);
        EXPECT_EQ(store->get_int("BlueScore"), 3);
        EXPECT_TRUE(store->moved_aside_to().empty());
        EXPECT_TRUE(log.lines().empty()) << ::testing::PrintToString(log.lines());
    }
}

TEST(PrefStoreSqlite, MovedStoreKeepsItsWriteAheadLog)
{
    TempFolder folder;
    make_newer_store_with_its_data_in_the_log(folder.store());
    ASSERT_GT(fs::file_size(with_suffix(folder.store(), "-wal")), 0u);
    rt::LogCapture log;
    // The returned path is copied into `aside`, as the temporary store is gone after this
    // statement.
    auto aside = rt::PrefStoreSqlite::open(folder.store())->moved_aside_to();
    ASSERT_FALSE(aside.empty());
    // Opening the moved file makes SQLite read the log beside it. The version 2 and the score 99
    // were written to that log alone, so both would be missing if it had stayed behind or had been
    // given another name.
    RawDatabase db(aside);
    EXPECT_EQ(db.value("PRAGMA user_version"), "2");
    EXPECT_EQ(db.value("SELECT value FROM prefs WHERE key = 'BlueScore'"), "99");
}

TEST(PrefStoreSqlite, MovingAsideNeverOverwritesAnEarlierCopy)
{
    TempFolder folder;
    auto const file = folder.store();
    // Number 2 is taken by a lone -wal, with no main file. A search that looked only for main
    // files would choose 2 and write over that log, or pair it with the wrong database; the first
    // number with nothing under it is 3.
    write_file(with_suffix(file, ".damaged-1"), "first");
    write_file(with_suffix(file, ".damaged-2-wal"), "second");
    write_file(file, garbage(3000));

    rt::LogCapture log;
    auto store = rt::PrefStoreSqlite::open(file);
    EXPECT_EQ(store->moved_aside_to(), with_suffix(file, ".damaged-3"));
    EXPECT_EQ(read_file(with_suffix(file, ".damaged-1")), "first");
    EXPECT_EQ(read_file(with_suffix(file, ".damaged-2-wal")), "second");
    EXPECT_EQ(read_file(with_suffix(file, ".damaged-3")), garbage(3000));
}

TEST(PrefStoreSqlite, EmptyOrMissingFileBecomesAStore)
{
    // The path is relative to the test's folder; the flag tells an existing file of no bytes from
    // no file at all.
    struct Case {
        char const* name;
        fs::path relative;
        bool make_empty_file;
    };
    Case const cases[] = {
        { "an empty file", "prefs.sqlite", true },
        { "no file", "prefs.sqlite", false },
        { "missing folders", "a/b/prefs.sqlite", false },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        // In the last case the folders a/b do not exist, and opening the store has to create them.
        auto const file = folder.path() / c.relative;
        if (c.make_empty_file)
            write_file(file, "");

        rt::LogCapture log;
        auto store = rt::PrefStoreSqlite::open(file);
        EXPECT_TRUE(store->is_persistent());
        EXPECT_TRUE(store->moved_aside_to().empty());
        store->set_string("RedName", "Lions");
        // Closing and opening again shows that the value came from the file and was not merely
        // held in memory.
        store.reset();
        store = rt::PrefStoreSqlite::open(file);
        EXPECT_EQ(store->get_string("RedName"), "Lions");
        EXPECT_TRUE(log.lines().empty()) << ::testing::PrintToString(log.lines());
        // Counted while the store is open, as SQLite deletes the two side files when the last
        // connection closes cleanly. A set-aside copy would make it four.
        EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 3)
            << "only the store and its -wal/-shm";
    }
}

// For places where no store can be opened or made: the values last for the session and the 151
// changes below cause one log line, not one each.
void expect_works_in_memory(fs::path const& file)
{
    rt::LogCapture log;
    auto store = rt::PrefStoreSqlite::open(file);
    EXPECT_FALSE(store->is_persistent());
    EXPECT_TRUE(store->moved_aside_to().empty());
    // The names go round five keys, so "Name 4" is last written at i = 49, and "Name 0" at i = 45
    // before it is deleted.
    for (int i = 0; i < 50; ++i) {
        store->set_int("Score", i);
        store->set_float("Volume", static_cast<float>(i) / 50.0f);
        store->set_string("Name " + std::to_string(i % 5), "Team " + std::to_string(i));
    }
    store->delete_key("Name 0");
    EXPECT_EQ(store->get_int("Score"), 49);
    EXPECT_EQ(store->get_float("Volume"), 49.0f / 50.0f);
    EXPECT_EQ(store->get_string("Name 4"), "Team 49");
    EXPECT_EQ(store->get_string("Name 0"), "");
    EXPECT_EQ(store->get_int("Name 4"), 0);
    // Closed before the lines are counted, so a message at closing would count as well.
    store.reset();
    ASSERT_EQ(log.lines().size(), 1u) << ::testing::PrintToString(log.lines());
    EXPECT_NE(log.lines()[0].find(file.string()), std::string::npos) << log.lines()[0];
}

TEST(PrefStoreSqlite, UnwritableLocationKeepsValuesInMemory)
{
    // `file` is where the store should go, and `in_the_way` is what already stands on that path;
    // both are relative to the test's folder.
    struct Case {
        char const* name;
        fs::path file;
        fs::path in_the_way;
        bool in_the_way_is_folder;
    };
    Case const cases[] = {
        { "a folder where the file should be", "prefs.sqlite", "prefs.sqlite", true },
        { "a regular file where a folder should be", "afile/sub/prefs.sqlite", "afile", false },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        // The file that must survive: "prefs.sqlite/kept" inside the folder in the first case, and
        // "afile" itself in the second. Creating its parent folders also creates the folder that
        // stands in the way.
        auto const kept = c.in_the_way_is_folder ? folder.path() / c.in_the_way / "kept" : folder.path() / c.in_the_way;
        fs::create_directories(kept.parent_path());
        write_file(kept, "kept");

        expect_works_in_memory(folder.path() / c.file);
        EXPECT_EQ(read_file(kept), "kept");
    }
    // /proc is made by the kernel and takes no new files, not even from root. Systems without it
    // skip this part.
    if (fs::is_directory("/proc")) {
        SCOPED_TRACE("a folder where no file can be created");
        expect_works_in_memory("/proc/scoreboard-prefs.sqlite");
    }
}

// Runs `body` as a user that permission bits stop. Root ignores them, so under root the body runs
// in a child process that has given up root for "nobody". Returns false when that is not possible.
bool run_unprivileged(std::function<void()> const& body)
{
    if (::geteuid() != 0) {
        body();
        return true;
    }
    // An exit status apart from the 0 and 1 used for the result, so being unable to give up root
    // is not taken for a failed check.
    constexpr int k_cannot_drop = 77;
    // The child leaves through _exit on every path, which runs no destructors, so the objects it
    // inherited are torn down only in the parent.
    pid_t pid = ::fork();
    if (pid == 0) {
        constexpr uid_t nobody = 65534;
        // The groups go before the user, because once setuid has succeeded the process may no
        // longer change them.
        if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0)
            ::_exit(k_cannot_drop);
        // Only the body's own results count: the child inherits the test's earlier ones.
        auto const& result = *::testing::UnitTest::GetInstance()->current_test_info()->result();
        // Failures recorded in the child stay in its copy of memory, so it compares the results
        // from this index on and passes the verdict back as its exit status.
        int const first = result.total_part_count();
        body();
        for (int i = first; i < result.total_part_count(); ++i) {
            if (result.GetTestPartResult(i).failed())
                ::_exit(1);
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == k_cannot_drop)
        return false;
    // Also fails when the child was ended by a signal, for then WIFEXITED is false.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the unprivileged part failed (its report is above)";
    return true;
}

// A valid store the user may read but not write: its values show, writes read back for the
// session without reaching the file, and one line says so.
void expect_served_read_only(fs::path const& file)
{
    // Read by the same restricted user as the store. An empty result would mean the set-up is
    // wrong, and the comparison at the end would prove nothing.
    auto const bytes = read_file(file);
    ASSERT_FALSE(bytes.empty()) << "the store must be readable";
    rt::LogCapture log;
    auto store = rt::PrefStoreSqlite::open(file);
    EXPECT_FALSE(store->is_persistent());
    EXPECT_TRUE(store->moved_aside_to().empty());
    EXPECT_EQ(store->get_string("RedName"), "Lions");
    EXPECT_EQ(store->get_int("RedScore"), 7);
    store->set_string("RedName", "Tigers");
    {
        // Changes made inside a step must read back just like the single write before it.
        rt::PrefStore::StepScope step(*store);
        store->set_int("RedScore", 8);
        store->delete_key("BlueScore");
    }
    EXPECT_EQ(store->get_string("RedName"), "Tigers");
    EXPECT_EQ(store->get_int("RedScore"), 8);
    EXPECT_EQ(store->get_int("BlueScore"), 0);
    // Closed before the last checks, so that neither the one log line nor the unchanged file can
    // be upset by what closing does.
    store.reset();
    ASSERT_EQ(log.lines().size(), 1u) << ::testing::PrintToString(log.lines());
    EXPECT_NE(log.lines()[0].find(file.string()), std::string::npos) << log.lines()[0];
    EXPECT_TRUE(read_file(file) == bytes) << "a read-only store must not change";
}

TEST(PrefStoreSqlite, ReadOnlyLocationServesItsValuesAndKeepsChangesInMemory)
{
    // The execute bits stay set, since without them the files inside a folder cannot be reached at
    // all.
    auto const read_only_folder = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read
        | fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
    auto const read_only_file = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    // The store closes as the lambda returns, so its file is complete before any permission is
    // taken away.
    auto make_store = [](fs::path const& file) {
        auto store = rt::PrefStoreSqlite::open(file);
        store->set_string("RedName", "Lions");
        store->set_int("RedScore", 7);
        store->set_int("BlueScore", 3);
    };
    // `file` counts only where a store is made. `doubled_slash` defaults to false, so the first
    // three cases leave it out.
    struct Case {
        char const* name;
        bool make_store;
        fs::perms folder;
        fs::perms file;
        // The path as given: "//" in front of the absolute path, which names the same file.
        bool doubled_slash { false };
    };
    Case const cases[] = {
        { "a folder without write permission, no store yet", false, read_only_folder, read_only_file },
        { "a valid store in a folder without write permission", true, read_only_folder, read_only_file },
        { "a valid store that is a read-only file", true, fs::perms::all, read_only_file },
        { "a valid store in a folder without write permission, named after //", true, read_only_folder, read_only_file, true },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        if (c.make_store) {
            make_store(folder.store());
            fs::permissions(folder.store(), c.file);
        }
        fs::permissions(folder.path(), c.folder);
        // An absolute path already begins with a slash, so one more gives "//tmp/..." for
        // "/tmp/...".
        auto const path = c.doubled_slash ? fs::path("/" + folder.store().string()) : folder.store();
        // Opened inside the helper, because root would get past the permission bits and find the
        // store writable.
        bool ran = run_unprivileged([&] {
            if (c.make_store)
                expect_served_read_only(path);
            else
                expect_works_in_memory(path);
        });
        // Leaves the whole test at the first case that cannot run, as the others need the same
        // change of user.
        if (!ran)
            GTEST_SKIP() << "cannot give up root here, and root ignores permission bits";
    }
}

// A valid store that cannot be written at start-up (a full disk; here a file size limit of one
// byte, under which the -wal can be created empty but the -shm index cannot be sized) is served
// read-only, whatever side files it has or the failed open leaves: its values show, those of steps
// still in its write-ahead log included, writes read back for the session without reaching the
// files, and one line says so. Once space is back, the next start writes to it again.
TEST(PrefStoreSqlite, AStoreThatCannotBeWrittenAtStartIsServedReadOnlyWhateverItsSideFiles)
{
    // The state of the -wal before the open under test: not there, there with no bytes, or holding
    // a step the main file lacks.
    enum class Log { None, Empty, Steps };
    // The state of the -shm: removed, three bytes that cannot be an index, or left just as the
    // last connection had it.
    enum class Index { None, Short, Whole };
    struct Case {
        char const* name;
        Log log;
        Index index;
    };
    Case const cases[] = {
        { "a closed store", Log::None, Index::None },
        { "an empty -wal, as a failed open leaves it", Log::Empty, Index::None },
        { "an empty -wal and a short -shm", Log::Empty, Index::Short },
        { "steps still in the -wal, no -shm", Log::Steps, Index::None },
        { "steps still in the -wal, a short -shm", Log::Steps, Index::Short },
        { "steps still in the -wal with its -shm, as a killed app leaves them", Log::Steps, Index::Whole },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        auto const file = folder.store();
        {
            auto store = rt::PrefStoreSqlite::open(file);
            store->set_string("RedName", "Lions");
            // The main file keeps 6 when the step that makes it 7 is left in the log. Every case
            // must then read 7, and a reader that skipped the log would give itself away with 6.
            store->set_int("RedScore", c.log == Log::Steps ? 6 : 7);
            store->set_int("BlueScore", 3);
        }
        if (c.log == Log::Steps) {
            // The last step is only in the log: a connection that closes without folding it in.
            RawDatabase db(file);
            // Without this, closing the connection would fold the step into the main file and
            // remove the log.
            sqlite3_db_config(db.handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            db.run("PRAGMA journal_mode = WAL; UPDATE prefs SET value = 7 WHERE key = 'RedScore'");
        }
        auto const wal = with_suffix(file, "-wal"), shm = with_suffix(file, "-shm");
        if (c.log == Log::Empty)
            write_file(wal, "");
        // Removing a file that is not there is no error, so this also suits a store that closed
        // cleanly.
        if (c.index == Index::None)
            fs::remove(shm);
        else if (c.index == Index::Short)
            write_file(shm, "abc");
        // These two check that the set-up really produced the state its case names before anything
        // is concluded from it.
        ASSERT_EQ(fs::exists(wal), c.log != Log::None);
        ASSERT_EQ(c.log == Log::Steps, fs::exists(wal) && fs::file_size(wal) > 0);
        auto const main_bytes = read_file(file);
        // A missing file reads as an empty string, so where there was no -wal, one left behind
        // without any bytes also passes the comparison below.
        auto const wal_bytes = read_file(wal);
        {
            // Declared first in the block, so it still holds when the store is closed, and gone
            // before the normal start that follows.
            FileSizeLimit limit(1);
            rt::LogCapture log;
            auto store = rt::PrefStoreSqlite::open(file);
            EXPECT_TRUE(store->moved_aside_to().empty());
            EXPECT_EQ(store->get_string("RedName"), "Lions");
            EXPECT_EQ(store->get_int("RedScore"), 7);
            EXPECT_EQ(store->get_int("BlueScore"), 3);
            store->set_int("RedScore", 8);
            EXPECT_EQ(store->get_int("RedScore"), 8);
            store.reset();
            EXPECT_EQ(log.lines().size(), 1u) << ::testing::PrintToString(log.lines());
            EXPECT_TRUE(read_file(file) == main_bytes) << "the store must not change";
            EXPECT_TRUE(read_file(wal) == wal_bytes) << "its log must not change";
        }
        rt::LogCapture log;
        auto store = rt::PrefStoreSqlite::open(file);
        EXPECT_TRUE(store->is_persistent());
        // 7 and not 8: the change made under the limit belonged to that session and must not reach
        // the file later.
        EXPECT_EQ(store->get_int("RedScore"), 7);
        store->set_int("RedScore", 9);
        store.reset();
        // Read through a newly opened store, so 9 can only have come from disk.
        EXPECT_EQ(rt::PrefStoreSqlite::open(file)->get_int("RedScore"), 9);
        EXPECT_TRUE(log.lines().empty()) << ::testing::PrintToString(log.lines());
    }
}

// Any path that opens for reading is served read-only, whatever characters it holds: one whose
// first segment follows "//", which a "file://" address would take for a host, and names with
// the characters that end or escape an address.
TEST(PrefStoreSqlite, AnyPathThatOpensForReadingIsServedReadOnly)
{
    // In an address "%" starts an escape, "?" a query and "#" a fragment: "a%2Fb" decoded would
    // become the folder a with b inside it, and "what?" would be cut short.
    for (std::string name : { "plain", "100% sure", "what?", "#1 team", "caf\xc3\xa9 \xe9\x98\x9f", "a%2Fb", "file:x" }) {
        for (bool doubled : { false, true }) {
            SCOPED_TRACE(name + (doubled ? " after //" : ""));
            TempFolder folder;
            fs::create_directories(folder.path() / name);
            auto const path = fs::path((doubled ? "/" : "") + (folder.path() / name / "prefs.sqlite").string());
            rt::PrefStoreSqlite::open(path)->set_int("RedScore", 7);
            // Read through the undoubled path, so a store that had landed under another name would
            // be noticed here, before the read-only open is tried.
            ASSERT_EQ(RawDatabase(folder.path() / name / "prefs.sqlite").value("SELECT value FROM prefs WHERE key = 'RedScore'"), "7");

            // Limits the space only now that the store has been written and closed; the open below
            // can then read but not write.
            FileSizeLimit limit(1);
            rt::LogCapture log;
            auto store = rt::PrefStoreSqlite::open(path);
            EXPECT_EQ(store->get_int("RedScore"), 7);
            EXPECT_FALSE(store->is_persistent());
            ASSERT_EQ(log.lines().size(), 1u) << ::testing::PrintToString(log.lines());
            // The message must give the path as the caller wrote it, with the doubled slash and
            // the special characters unchanged.
            EXPECT_NE(log.lines()[0].find(path.string()), std::string::npos) << log.lines()[0];
        }
    }
}

TEST(PrefStoreSqlite, FailedWritesAreLoggedOnceKeptAndSavedLater)
{
    // Opened and written while there is space, which sets this apart from a store that is
    // read-only from the start: it stays persistent and owes the file whatever fails later.
    TempFolder folder;
    auto store = rt::PrefStoreSqlite::open(folder.store());
    store->set_int("Blue", 1);
    store->set_int("Red", 1);

    rt::LogCapture log;
    {
        // An int, a long string, a deletion and a float all fail in here, so each kind of change
        // has to be kept. Four failures must still give only one line.
        FileSizeLimit limit(1);
        store->set_int("Blue", 2);
        store->set_string("BlueName", std::string(20000, 'e'));
        store->delete_key("Red");
        store->set_float("Volume", 0.25f);
    }
    // Failed writes do not turn the store into a memory one, as it goes on trying to save.
    EXPECT_TRUE(store->is_persistent());
    ASSERT_EQ(log.lines().size(), 1u) << ::testing::PrintToString(log.lines());
    EXPECT_NE(log.lines()[0].find(folder.store().string()), std::string::npos) << log.lines()[0];
    EXPECT_EQ(store->get_int("Blue"), 2);
    EXPECT_EQ(store->get_string("BlueName"), std::string(20000, 'e'));
    // The file still has 1 for this key, so the kept deletion must hide the row.
    EXPECT_EQ(store->get_int("Red"), 0);
    EXPECT_EQ(store->get_float("Volume"), 0.25f);

    // The limit is gone, and this one successful write must bring the four kept changes with it.
    store->set_int("Green", 4);
    EXPECT_EQ(log.lines().size(), 2u) << "a write that works again is worth a line";
    {
        SCOPED_TRACE("on disk while the store is open");
        // A second store on the same file sees only what is on disk, not what the first holds in
        // memory.
        auto other = rt::PrefStoreSqlite::open(folder.store());
        EXPECT_EQ(other->get_int("Blue"), 2);
        EXPECT_EQ(other->get_string("BlueName"), std::string(20000, 'e'));
        EXPECT_EQ(other->get_int("Red"), 0);
        EXPECT_EQ(other->get_float("Volume"), 0.25f);
        EXPECT_EQ(other->get_int("Green"), 4);
    }

    {
        // The limit ends before the store is closed, with no write in between, so closing alone
        // has to save the 5.
        FileSizeLimit limit(1);
        store->set_int("Blue", 5);
    }
    store.reset();
    EXPECT_EQ(rt::PrefStoreSqlite::open(folder.store())->get_int("Blue"), 5) << "closing the store saves what it kept";
}

}

// Closing a store is the last chance for what failed writes kept in memory: saved if the file
// takes it by then, otherwise lost, which close() reports (so the program can exit with a status
// that says so) with one line naming the keys, once.
TEST(PrefStoreSqlite, CloseSavesWhatFailedWritesKeptOrReportsThemLost)
{
    for (bool space_back : { true, false }) {
        SCOPED_TRACE(space_back ? "space back before the close" : "still no space at the close");
        TempFolder folder;
        auto store = rt::PrefStoreSqlite::open(folder.store());
        store->set_int("B3BlueScoreText", 10);
        rt::LogCapture log;
        {
            // Optional so that one case can lift the limit before the close while the other keeps
            // it until after.
            std::optional<FileSizeLimit> limit;
            limit.emplace(1);
            // Twenty steps rewrite the same two keys, so the loss to report is 2 keys, not 40
            // changes, and the value to save is the last, 30.
            for (int score = 11; score <= 30; ++score) {
                rt::PrefStore::StepScope step(*store);
                store->set_int("B3BlueScoreText", score);
                store->set_string("B3BlueTeamName", "Team " + std::to_string(score));
            }
            if (space_back)
                limit.reset();
            EXPECT_EQ(store->close(), space_back);
        }
        // Once the loss has been reported nothing is pending, so a second close succeeds in both
        // cases, and the reset after it must not add a line.
        EXPECT_TRUE(store->close()) << "nothing is left to lose";
        store.reset();
        // The first line tells of the failed writes; the second says that saving works again or
        // that the changes were lost.
        if (space_back) {
            EXPECT_EQ(log.lines().size(), 2u) << ::testing::PrintToString(log.lines());
        } else {
            ASSERT_EQ(log.lines().size(), 2u) << ::testing::PrintToString(log.lines());
            EXPECT_EQ(log.lines()[1], "lost the last changes to 2 keys (B3BlueScoreText, B3BlueTeamName): they could not be saved to "
                    + folder.store().string());
        }
        auto reopened = rt::PrefStoreSqlite::open(folder.store());
        // 10 is the value saved before the limit, so lost changes leave the older value whole.
        EXPECT_EQ(reopened->get_int("B3BlueScoreText"), space_back ? 30 : 10);
    }

    // A store that could not be written from the start said so as it opened: closing it loses
    // nothing that was to be saved.
    TempFolder folder;
    rt::PrefStoreSqlite::open(folder.store())->set_int("B3BlueScoreText", 10);
    // Set after the temporary store has closed, so the file holds 10 but the next open cannot
    // write to it.
    FileSizeLimit limit(1);
    rt::LogCapture log;
    auto store = rt::PrefStoreSqlite::open(folder.store());
    ASSERT_FALSE(store->is_persistent());
    store->set_int("B3BlueScoreText", 11);
    // True although 11 is not on disk, since this store did not promise to save it; the memory
    // store below follows the same rule.
    EXPECT_TRUE(store->close());
    rt::PrefStoreMemory memory;
    memory.set_int("B3BlueScoreText", 1);
    EXPECT_TRUE(memory.close());
}

// What the first run uses before it writes its defaults over a store: whether the store holds
// anything, and a copy of it under the first free name, write-ahead log included.
TEST(PrefStoreSqlite, KeepsACopyOfWhatItHoldsUnderTheFirstFreeName)
{
    TempFolder folder;
    auto const file = folder.store();
    rt::LogCapture log;
    auto store = rt::PrefStoreSqlite::open(file);
    EXPECT_FALSE(store->holds_entries());
    store->set_string("B1BlueTeamName", "Eagles");
    store->set_int("BlueAnimCounter", 40);
    // The deleted key must not turn up in the copies, while the name that is left is enough for
    // the store to count as holding something.
    store->delete_key("BlueAnimCounter");
    EXPECT_TRUE(store->holds_entries());
    ASSERT_GT(fs::file_size(with_suffix(file, "-wal")), 0u) << "the rows must still be in the log, as in a running app";

    EXPECT_EQ(store->keep_copy(".before-first-run"), with_suffix(file, ".before-first-run-1").string());
    // Takes the second name, so the next copy must go to 3 and leave this file alone.
    write_file(with_suffix(file, ".before-first-run-2"), "someone's");
    EXPECT_EQ(store->keep_copy(".before-first-run"), with_suffix(file, ".before-first-run-3").string());
    EXPECT_EQ(read_file(with_suffix(file, ".before-first-run-2")), "someone's");
    for (char const* copy : { ".before-first-run-1", ".before-first-run-3" }) {
        SCOPED_TRACE(copy);
        // A raw connection reads the copy by itself. The row was still in the original's log when
        // the copy was made, so finding it here shows that the log's content was included.
        RawDatabase db(with_suffix(file, copy));
        EXPECT_EQ(db.rows("SELECT key, type, value FROM prefs"), (std::vector<std::vector<std::string>> { { "B1BlueTeamName", "string", "Eagles" } }));
        EXPECT_EQ(db.value("PRAGMA user_version"), "1");
    }
    // The store must go on working after being copied.
    EXPECT_EQ(store->get_string("B1BlueTeamName"), "Eagles");
    EXPECT_TRUE(log.lines().empty()) << ::testing::PrintToString(log.lines());

    rt::PrefStoreMemory memory;
    memory.set_int("HasPlayed", 1);
    // False even with a value set, because the question is whether a file holds something worth
    // copying; keep_copy accordingly returns nothing.
    EXPECT_FALSE(memory.holds_entries()) << "a store in memory has no file to keep";
    EXPECT_EQ(memory.keep_copy(".before-first-run"), std::nullopt);
}

// Every "HasPlayed" that is not an integer of 32 bits reads 0, which the app takes for a first run,
// while the store still holds entries.
TEST(PrefStoreSqlite, AnUnreadableValueReadsZeroAndStillCountsAsAnEntry)
{
    // Text, NULL, an integer beyond 32 bits, a real, a blob, and a string row. The untyped column
    // keeps 1.0 a real, so even a number equal to 1 does not count as an integer.
    for (char const* row : { "('HasPlayed', 'int', '1')", "('HasPlayed', 'int', NULL)", "('HasPlayed', 'int', 5000000000)",
             "('HasPlayed', 'int', 1.0)", "('HasPlayed', 'int', x'01')", "('HasPlayed', 'string', '1')" }) {
        SCOPED_TRACE(row);
        TempFolder folder;
        // The temporary store creates the table and closes at once, and the raw connection then
        // inserts a row the setters would not write.
        rt::PrefStoreSqlite::open(folder.store());
        RawDatabase(folder.store()).run(("INSERT INTO prefs VALUES " + std::string(row)).c_str());
        auto store = rt::PrefStoreSqlite::open(folder.store());
        EXPECT_EQ(store->get_int("HasPlayed"), 0);
        // Reading 0 must not be mistaken for an empty store, or the first run would write its
        // defaults without keeping a copy.
        EXPECT_TRUE(store->holds_entries());
    }
}

// Two copies of the app started together on a new file, 20 times over: the second waits for the
// first one's checks and schema, so both end on the one valid store; neither moves it aside, falls
// back to memory or logs anything, and the write of each is in the file.
TEST(PrefStoreSqlite, TwoCopiesStartingTogetherOnANewFileShareOneValidStore)
{
    // Separate bits, so one exit status can carry several findings: 5 would mean memory only and
    // logged.
    enum Outcome { MemoryOnly = 1, MovedAside = 2, Logged = 4, Crashed = 8 };
    int memory_only = 0, moved_aside = 0, logged = 0, crashed = 0;
    for (int run = 0; run < 20; ++run) {
        SCOPED_TRACE(run);
        TempFolder folder;
        // A pipe used as a starting gate: nothing is written to it, and a read returns only when
        // every copy of its write end is closed.
        int gate[2];
        ASSERT_EQ(::pipe(gate), 0);
        std::vector<pid_t> copies;
        for (int copy = 0; copy < 2; ++copy) {
            pid_t pid = ::fork();
            ASSERT_GE(pid, 0);
            // The child closes its own copy of the write end first; otherwise its read would wait
            // for itself and not return.
            if (pid == 0) {
                ::close(gate[1]);
                char ignored;
                // Both copies block here until the test closes its end, then open at once.
                while (::read(gate[0], &ignored, 1) > 0) {
                }
                int outcome = 0;
                {
                    rt::LogCapture log;
                    auto store = rt::PrefStoreSqlite::open(folder.store());
                    outcome |= store->is_persistent() ? 0 : MemoryOnly;
                    outcome |= store->moved_aside_to().empty() ? 0 : MovedAside;
                    store->set_int("Copy " + std::to_string(copy), copy + 1);
                    // Closed before the log is looked at, so trouble while closing beside the
                    // other copy is counted too.
                    store.reset();
                    outcome |= log.lines().empty() ? 0 : Logged;
                }
                ::_exit(outcome);
            }
            copies.push_back(pid);
        }
        ::close(gate[0]);
        ::close(gate[1]);
        for (pid_t pid : copies) {
            int status = 0;
            ::waitpid(pid, &status, 0);
            // A copy ended by a signal has no exit status of its own and is counted as crashed.
            int outcome = WIFEXITED(status) ? WEXITSTATUS(status) : Crashed;
            memory_only += (outcome & MemoryOnly) != 0;
            moved_aside += (outcome & MovedAside) != 0;
            logged += (outcome & Logged) != 0;
            crashed += (outcome & Crashed) != 0;
        }
        auto store = rt::PrefStoreSqlite::open(folder.store());
        // The copies wrote 1 and 2 under their own keys, so a lost write reads as 0 and shows
        // whose it was.
        EXPECT_EQ(store->get_int("Copy 0"), 1);
        EXPECT_EQ(store->get_int("Copy 1"), 2);
        store.reset();
        for (auto const& entry : fs::directory_iterator(folder.path()))
            EXPECT_EQ(entry.path().filename().string().find(".damaged"), std::string::npos) << entry.path();
    }
    // Totals over all 20 runs, so a failure tells how often each outcome came up among the 40
    // copies.
    EXPECT_EQ(memory_only, 0);
    EXPECT_EQ(moved_aside, 0);
    EXPECT_EQ(logged, 0);
    EXPECT_EQ(crashed, 0);
}

#include "platform/store/PrefStoreSqlite.h"

#include "runtime/log/Log.h"

#include <sqlite3.h>

#include <array>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <system_error>
#include <type_traits>
#include <utility>
#include <variant>

namespace fs = std::filesystem;

namespace rt {

namespace {

constexpr int k_format_version = 1;
// Opening waits this long for another copy of the app that is checking or creating the same store:
// the second one then finds the first one's valid store instead of judging a half-made file.
constexpr int k_open_busy_timeout_ms = 5000;
// How long the opening sleeps before it tries again a step that SQLite refused as busy without waiting.
constexpr int k_open_retry_ms = 10;
// Another copy of the app writing a step holds the lock for a millisecond or so; a longer wait
// means something is wrong, and the step is kept in memory instead of freezing the frame.
constexpr int k_busy_timeout_ms = 200;
constexpr std::array k_sibling_suffixes { "-wal", "-shm", "-journal" };

std::string utf8(fs::path const& path)
{
    auto text = path.u8string();
    return { reinterpret_cast<char const*>(text.data()), text.size() };
}

void bind_text(sqlite3_stmt* statement, int index, std::string_view text)
{
    // An empty view may have no data pointer, and a null pointer would bind NULL instead of "".
    sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string column_text(sqlite3_stmt* statement, int column)
{
    auto const* text = reinterpret_cast<char const*>(sqlite3_column_text(statement, column));
    if (!text)
        return {};
    return { text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)) };
}

// Resets a reused statement when the call that stepped it ends, so no read transaction outlives it.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement)
        : m_statement(statement)
    {
    }
    ~StatementUse() { sqlite3_reset(m_statement); }
    StatementUse(StatementUse const&) = delete;
    StatementUse& operator=(StatementUse const&) = delete;

private:
    sqlite3_stmt* m_statement;
};

// Runs fixed SQL (never text from keys or values).
int run(sqlite3* db, char const* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// Steps a fixed single-value query; the first column of the first row goes to `out`.
int query_text(sqlite3* db, char const* sql, std::string& out)
{
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW) {
            out = column_text(statement, 0);
            rc = SQLITE_OK;
        } else if (rc == SQLITE_DONE) {
            out.clear();
            rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(statement);
    return rc;
}

int query_int(sqlite3* db, char const* sql, std::int64_t& out)
{
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(statement);
        out = rc == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : 0;
        if (rc == SQLITE_ROW || rc == SQLITE_DONE)
            rc = SQLITE_OK;
    }
    sqlite3_finalize(statement);
    return rc;
}

bool has_prefs_table(sqlite3* db)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name, pk FROM pragma_table_info('prefs') ORDER BY cid", -1, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return false;
    }
    constexpr std::array<std::pair<std::string_view, int>, 3> expected { { { "key", 1 }, { "type", 0 }, { "value", 0 } } };
    std::size_t rows = 0;
    bool matches = true;
    while (matches && sqlite3_step(statement) == SQLITE_ROW) {
        matches = rows < expected.size() && column_text(statement, 0) == expected[rows].first
            && sqlite3_column_int(statement, 1) == expected[rows].second;
        ++rows;
    }
    sqlite3_finalize(statement);
    return matches && rows == expected.size();
}

enum class Verdict {
    Usable,
    Empty,
    NotAStore,
    Unreachable,
};

struct Opened {
    sqlite3* db { nullptr };
    Verdict verdict { Verdict::Unreachable };
    std::string reason;
};

Opened failed(sqlite3* db, int rc)
{
    auto primary = rc & 0xff;
    bool damaged = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
    return { db, damaged ? Verdict::NotAStore : Verdict::Unreachable, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc) };
}

enum class Access {
    // Read and write where the file and its folder allow it.
    Normal,
    // Read only, without the -shm index that a write-ahead log needs: for a store that cannot be
    // written whose log holds nothing. Only safe when no -wal file holds data the main file lacks.
    Immutable,
    // Read only, the write-ahead log included: its index is built in memory from the log, and the
    // -shm file (which must exist, empty or stale will do) is only read. For a store that cannot be
    // written whose log may hold steps the main file lacks.
    ReadOnlyWithLog,
};

// An SQLite URI for `path`, with `query` after a '?' when it is not empty. The authority is empty
// ("file://" then the absolute path), so a path that starts with "//" keeps its first segment
// instead of having it taken for a host; every byte but the unreserved ones and '/' is
// percent-escaped, so nothing in a name ends or changes the path ('?', '#', '%', spaces, bytes
// past ASCII).
std::string uri_of(fs::path const& path, std::string_view query = {})
{
    std::error_code error;
    fs::path absolute = fs::absolute(path, error);
    // Without a current folder a relative path stays relative, and then needs no authority.
    bool rooted = !error && absolute.is_absolute();
    std::string uri = rooted ? "file://" : "file:";
    for (char c : utf8(rooted ? absolute : path)) {
        auto byte = static_cast<unsigned char>(c);
        bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') || byte == '-'
            || byte == '.' || byte == '_' || byte == '~' || byte == '/';
        if (plain) {
            uri += c;
        } else {
            static constexpr char hex[] = "0123456789ABCDEF";
            uri += '%';
            uri += hex[byte >> 4];
            uri += hex[byte & 0xf];
        }
    }
    if (!query.empty())
        uri.append("?").append(query);
    return uri;
}

int open_database(fs::path const& path, Access access, sqlite3** db)
{
    switch (access) {
    case Access::Normal:
        return sqlite3_open_v2(uri_of(path).c_str(), db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
    case Access::Immutable:
        return sqlite3_open_v2(uri_of(path, "immutable=1").c_str(), db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    case Access::ReadOnlyWithLog:
        return sqlite3_open_v2(uri_of(path, "mode=ro&readonly_shm=1").c_str(), db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    }
    return SQLITE_MISUSE;
}

// What PRAGMA integrity_check says first, on one line: its report opens with a heading line for
// the database ("*** in database main ***") and gives each problem a line of its own.
std::string first_problem(std::string_view const whole)
{
    std::string line;
    std::string_view report = whole;
    while (!report.empty()) {
        auto end = report.find('\n');
        std::string_view part = report.substr(0, end);
        report = end == std::string_view::npos ? std::string_view {} : report.substr(end + 1);
        if (part.empty() || part.starts_with("*** "))
            continue;
        if (!line.empty())
            line += "; ";
        line += part;
    }
    return line.empty() ? std::string(whole) : line;
}

// Opens `path` and decides what it holds, inside one transaction that is left open for the caller:
// a write transaction where the file can be written, so a second copy of the app opening the same
// file at the same moment waits for this one's verdict (and the schema it creates) instead of
// judging a half-made store. Reads only: a file that turns out not to be a store must reach its
// new place unchanged, and rolling back a transaction that wrote nothing leaves the file as it was.
Opened open_and_check(fs::path const& path, Access access)
{
    sqlite3* db = nullptr;
    int rc = open_database(path, access, &db);
    if (rc != SQLITE_OK)
        return failed(db, rc);
    // Closing the last connection would otherwise fold a foreign -wal into the file being judged.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(db, k_open_busy_timeout_ms);

    // Garbage shows as SQLITE_NOTADB at the first statement that reads, not at open.
    if (rc = run(db, sqlite3_db_readonly(db, "main") == 1 ? "BEGIN" : "BEGIN IMMEDIATE"); rc != SQLITE_OK)
        return failed(db, rc);
    std::int64_t version = 0;
    if (rc = query_int(db, "PRAGMA user_version", version); rc != SQLITE_OK)
        return failed(db, rc);
    // The full check, not quick_check: quick_check does not compare the key index with the rows, and
    // a store whose index points at the wrong rows reads one key's value for another and overwrites
    // the wrong row on a write. A store holds a few hundred rows at most, so the check is cheap.
    std::string check;
    if (rc = query_text(db, "PRAGMA integrity_check", check); rc != SQLITE_OK)
        return failed(db, rc);
    if (check != "ok")
        return { db, Verdict::NotAStore, "damaged: " + first_problem(check) };
    std::int64_t objects = 0;
    if (rc = query_int(db, "SELECT count(*) FROM sqlite_schema", objects); rc != SQLITE_OK)
        return failed(db, rc);

    if (version == 0 && objects == 0)
        return { db, Verdict::Empty, {} };
    if (version > k_format_version)
        return { db, Verdict::NotAStore, "written by a newer version of the app, format " + std::to_string(version) };
    if (version != k_format_version || !has_prefs_table(db))
        return { db, Verdict::NotAStore, "a database of another kind" };
    return { db, Verdict::Usable, {} };
}

// Creates the table in the transaction that open_and_check left open.
int create_schema(sqlite3* db)
{
    static constexpr char const* create = "CREATE TABLE IF NOT EXISTS prefs ("
                                          " key TEXT PRIMARY KEY NOT NULL,"
                                          " type TEXT NOT NULL CHECK (type IN ('int', 'float', 'string')),"
                                          " value)";
    if (int rc = run(db, create); rc != SQLITE_OK)
        return rc;
    return run(db, ("PRAGMA user_version = " + std::to_string(k_format_version)).c_str());
}

bool taken(fs::path const& path)
{
    std::error_code error;
    return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

fs::path with_suffix(fs::path path, std::string_view suffix)
{
    path += suffix;
    return path;
}

// Moves the file and its SQLite siblings to the first free "<name>.damaged-<N>". A sibling left behind
// would be replayed into the fresh store, so failing to move one fails the whole move.
std::optional<fs::path> move_aside(fs::path const& path, std::error_code& error)
{
    for (int n = 1; n < 10000; ++n) {
        auto target = with_suffix(path, ".damaged-" + std::to_string(n));
        bool free = !taken(target);
        for (auto suffix : k_sibling_suffixes)
            free = free && !taken(with_suffix(target, suffix));
        if (!free)
            continue;
        fs::rename(path, target, error);
        if (error)
            return {};
        for (auto suffix : k_sibling_suffixes) {
            auto sibling = with_suffix(path, suffix);
            if (!taken(sibling))
                continue;
            fs::rename(sibling, with_suffix(target, suffix), error);
            if (error)
                return {};
        }
        return target;
    }
    error = std::make_error_code(std::errc::file_exists);
    return {};
}

// Creates the folder and says why the path cannot hold a database file, if it cannot.
std::optional<std::string> location_problem(fs::path const& path)
{
    std::error_code error;
    if (auto folder = path.parent_path(); !folder.empty()) {
        fs::create_directories(folder, error);
        if (error)
            return "cannot create the folder " + utf8(folder) + ": " + error.message();
    }
    auto type = fs::status(path, error).type();
    if (type == fs::file_type::not_found || type == fs::file_type::regular)
        return {};
    if (type == fs::file_type::directory)
        return "it is a folder";
    if (error)
        return error.message();
    return "it is not a regular file";
}

// How a store that cannot be written is read, if it can be: the file alone when no write-ahead
// log beside it holds anything (an absent or empty -wal, as a failed open on a full disk leaves),
// otherwise the file with its log, which needs a -shm file to read (any, even an empty one: it is
// only read), so an absent one is created empty where that is possible. Nothing when the path is
// not a file with content.
std::optional<Access> read_only_access(fs::path const& path)
{
    std::error_code error;
    if (!fs::is_regular_file(path, error) || fs::file_size(path, error) == 0 || error)
        return std::nullopt;
    auto wal = with_suffix(path, "-wal");
    if (!taken(wal))
        return Access::Immutable;
    auto wal_size = fs::file_size(wal, error);
    if (error)
        return std::nullopt;
    if (wal_size == 0)
        return Access::Immutable;
    auto shm = with_suffix(path, "-shm");
    if (!taken(shm))
        std::ofstream(shm, std::ios::binary | std::ios::app);
    return Access::ReadOnlyWithLog;
}

template<typename T>
T value_as(std::optional<PrefStoreMemory::Value> const& value)
{
    if (value) {
        if (auto const* typed = std::get_if<T>(&*value))
            return *typed;
    }
    return T {};
}

char const* type_name(PrefStoreMemory::Value const& value)
{
    static constexpr std::array<char const*, 3> names { "int", "float", "string" };
    return names[value.index()];
}

}

PrefStoreSqlite::PrefStoreSqlite(fs::path path)
    : m_path(std::move(path))
{
}

std::unique_ptr<PrefStoreSqlite> PrefStoreSqlite::open(fs::path const& file)
{
    std::unique_ptr<PrefStoreSqlite> store(new PrefStoreSqlite(file));
    store->attach();
    return store;
}

bool PrefStoreSqlite::close()
{
    if (m_persistence != Persistence::Disk || m_unsaved.empty())
        return true;
    // One last step for what earlier failures kept in memory.
    std::string problem;
    if (begin_transaction(problem)) {
        m_step = StepState::Open;
        end_step();
    }
    if (m_unsaved.empty())
        return true;
    // The keys, a few of them by name: what a person would look for on the board.
    constexpr std::size_t k_named = 4;
    std::string keys;
    std::size_t named = 0;
    for (auto const& [key, value] : m_unsaved) {
        if (named++ == k_named) {
            keys += ", ...";
            break;
        }
        keys += (keys.empty() ? "" : ", ") + key;
    }
    auto lost = m_unsaved.size();
    Log::error("lost the last changes to " + std::to_string(lost) + (lost == 1 ? " key" : " keys") + " (" + keys
        + "): they could not be saved to " + utf8(m_path) + (problem.empty() ? "" : " (" + problem + ")"));
    m_unsaved.clear();
    return false;
}

PrefStoreSqlite::~PrefStoreSqlite()
{
    close();
    for (auto* statement : { m_select, m_upsert, m_delete, m_begin, m_commit, m_rollback })
        sqlite3_finalize(statement);
    sqlite3_close(m_db);
}

void PrefStoreSqlite::attach()
{
    if (auto problem = location_problem(m_path)) {
        keep_in_memory(*problem);
        return;
    }
    auto opened = open_and_check(m_path, Access::Normal);
    if (opened.verdict == Verdict::NotAStore) {
        sqlite3_close(opened.db);
        std::error_code error;
        auto target = move_aside(m_path, error);
        if (!target) {
            keep_in_memory(opened.reason + ", and moving it aside failed: " + error.message());
            return;
        }
        m_moved_aside_to = *target;
        Log::warning("moved the unusable store " + utf8(m_path) + " to " + utf8(m_moved_aside_to) + " (" + opened.reason
            + "); starting with a fresh store");
        opened = open_and_check(m_path, Access::Normal);
        if (opened.verdict == Verdict::NotAStore)
            opened.verdict = Verdict::Unreachable;
    }
    // Why the store cannot be written, when it turns out to be served read-only.
    std::string unwritable;
    if (opened.verdict == Verdict::Unreachable) {
        // A valid store that cannot be opened for writing (its folder read-only, the disk full, a
        // file size limit) is still read: whatever side files the failed open found or left, its
        // values show and the session's changes stay in memory.
        // The failed connection goes first: connections of one process share what SQLite keeps
        // of a file, the half-made -shm index included.
        sqlite3_close(opened.db);
        opened.db = nullptr;
        if (auto access = read_only_access(m_path)) {
            auto read_only = open_and_check(m_path, *access);
            if (read_only.verdict == Verdict::Usable) {
                unwritable = std::move(opened.reason);
                opened = std::move(read_only);
            } else {
                sqlite3_close(read_only.db);
            }
        }
    }
    if (opened.verdict == Verdict::Unreachable) {
        sqlite3_close(opened.db);
        keep_in_memory(opened.reason);
        return;
    }

    m_db = opened.db;
    std::string problem;
    bool schema_ready = true;
    if (opened.verdict == Verdict::Empty && create_schema(m_db) != SQLITE_OK) {
        problem = sqlite3_errmsg(m_db);
        schema_ready = false;
    }
    // The checks wrote nothing and the schema is new or valid: either way the transaction ends here.
    if (run(m_db, schema_ready ? "COMMIT" : "ROLLBACK") != SQLITE_OK && schema_ready) {
        problem = sqlite3_errmsg(m_db);
        schema_ready = false;
        run(m_db, "ROLLBACK");
    }
    if (!unwritable.empty() || !schema_ready || !make_writable(problem)) {
        // A valid store that cannot be written still serves what it holds.
        std::string ignored;
        if (opened.verdict == Verdict::Usable)
            prepare_statements(ignored);
        keep_in_memory(unwritable.empty() ? problem : unwritable);
        return;
    }
    m_persistence = Persistence::Disk;
    if (!prepare_statements(problem)) {
        m_persistence = Persistence::MemoryOnly;
        keep_in_memory(problem);
    }
}

bool PrefStoreSqlite::make_writable(std::string& problem)
{
    if (sqlite3_db_readonly(m_db, "main") == 1) {
        problem = "the file or its folder is read-only";
        return false;
    }
    // Switching to the write-ahead log needs the file to itself. Another copy of the app opening
    // the same file at this moment holds it for its own checks, and SQLite reports that at once
    // rather than waiting (waiting could deadlock the two), so the switch is tried again until the
    // opening's patience runs out.
    std::string mode;
    int rc = SQLITE_OK;
    for (int waited_ms = 0;; waited_ms += k_open_retry_ms) {
        rc = query_text(m_db, "PRAGMA journal_mode = WAL", mode);
        if ((rc & 0xff) != SQLITE_BUSY && (rc & 0xff) != SQLITE_LOCKED)
            break;
        if (waited_ms >= k_open_busy_timeout_ms)
            break;
        sqlite3_sleep(k_open_retry_ms);
    }
    if (rc != SQLITE_OK) {
        problem = sqlite3_errmsg(m_db);
        return false;
    }
    if (mode != "wal") {
        problem = "it cannot keep a write-ahead log there";
        return false;
    }
    if (run(m_db, "PRAGMA synchronous = NORMAL") != SQLITE_OK) {
        problem = sqlite3_errmsg(m_db);
        return false;
    }
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    sqlite3_busy_timeout(m_db, k_busy_timeout_ms);
    return true;
}

bool PrefStoreSqlite::prepare_statements(std::string& problem)
{
    auto prepare = [&](char const* sql, sqlite3_stmt*& statement) {
        if (sqlite3_prepare_v3(m_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) == SQLITE_OK)
            return true;
        problem = sqlite3_errmsg(m_db);
        return false;
    };
    if (!prepare("SELECT type, value FROM prefs WHERE key = ?1", m_select))
        return false;
    if (m_persistence == Persistence::MemoryOnly)
        return true;
    return prepare("INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"
                   " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
               m_upsert)
        && prepare("DELETE FROM prefs WHERE key = ?1", m_delete)
        // IMMEDIATE: the step takes the write lock at once, so a step never fails half way because
        // another copy of the app wrote between its reads and its writes.
        && prepare("BEGIN IMMEDIATE", m_begin) && prepare("COMMIT", m_commit) && prepare("ROLLBACK", m_rollback);
}

void PrefStoreSqlite::keep_in_memory(std::string_view reason)
{
    m_persistence = Persistence::MemoryOnly;
    Log::warning("cannot write the store " + utf8(m_path) + " (" + std::string(reason)
        + "); keeping preferences in memory for this session");
}

std::optional<PrefStoreSqlite::Value> PrefStoreSqlite::load(std::string_view key)
{
    if (auto it = m_unsaved.find(key); it != m_unsaved.end())
        return it->second;
    if (!m_select)
        return {};

    StatementUse use(m_select);
    bind_text(m_select, 1, key);
    int rc = sqlite3_step(m_select);
    if (rc != SQLITE_ROW) {
        if (rc != SQLITE_DONE && !std::exchange(m_read_failing, true))
            Log::error("could not read \"" + std::string(key) + "\" from " + utf8(m_path) + " (" + sqlite3_errmsg(m_db) + ")");
        return {};
    }
    m_read_failing = false;

    auto type = column_text(m_select, 0);
    auto column_type = sqlite3_column_type(m_select, 1);
    if (type == "int" && column_type == SQLITE_INTEGER) {
        auto value = sqlite3_column_int64(m_select, 1);
        if (value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max())
            return Value { static_cast<std::int32_t>(value) };
    } else if (type == "float") {
        // SQLite stores a NaN as NULL.
        if (column_type == SQLITE_NULL)
            return Value { std::numeric_limits<float>::quiet_NaN() };
        if (column_type == SQLITE_FLOAT || column_type == SQLITE_INTEGER)
            return Value { static_cast<float>(sqlite3_column_double(m_select, 1)) };
    } else if (type == "string" && column_type == SQLITE_TEXT) {
        return Value { column_text(m_select, 1) };
    }
    return {};
}

bool PrefStoreSqlite::run_statement(sqlite3_stmt* statement, std::string& problem)
{
    StatementUse use(statement);
    if (sqlite3_step(statement) == SQLITE_DONE)
        return true;
    problem = sqlite3_errmsg(m_db);
    return false;
}

bool PrefStoreSqlite::write(std::string_view key, std::optional<Value> const& value, std::string& problem)
{
    auto* statement = value ? m_upsert : m_delete;
    bind_text(statement, 1, key);
    if (value) {
        sqlite3_bind_text(statement, 2, type_name(*value), -1, SQLITE_STATIC);
        std::visit(
            [&](auto const& typed) {
                using T = std::decay_t<decltype(typed)>;
                if constexpr (std::is_same_v<T, std::int32_t>)
                    sqlite3_bind_int(statement, 3, typed);
                else if constexpr (std::is_same_v<T, float>)
                    sqlite3_bind_double(statement, 3, static_cast<double>(typed));
                else
                    bind_text(statement, 3, typed);
            },
            *value);
    }
    return run_statement(statement, problem);
}

void PrefStoreSqlite::remember(Changes& changes, std::string_view key, std::optional<Value> value)
{
    if (auto it = changes.find(key); it != changes.end())
        it->second = std::move(value);
    else
        changes.emplace(key, std::move(value));
}

bool PrefStoreSqlite::begin_transaction(std::string& problem)
{
    if (!run_statement(m_begin, problem))
        return false;
    // What earlier failures kept in memory goes in with this step, before the step's own writes.
    for (auto const& [key, value] : m_unsaved) {
        if (!write(key, value, problem)) {
            abandon_transaction();
            return false;
        }
    }
    tell_step_begun();
    return true;
}

void PrefStoreSqlite::abandon_transaction()
{
    // A failed write may already have rolled the transaction back.
    if (!sqlite3_get_autocommit(m_db)) {
        std::string ignored;
        run_statement(m_rollback, ignored);
    }
    for (auto& [key, value] : m_step_writes)
        remember(m_unsaved, key, std::move(value));
    m_step_writes.clear();
}

void PrefStoreSqlite::report_failure(std::string_view problem)
{
    if (!std::exchange(m_write_failing, true))
        Log::error("could not save a step to " + utf8(m_path) + " (" + std::string(problem)
            + "); keeping its changes in memory until a save succeeds");
}

void PrefStoreSqlite::store(std::string_view key, std::optional<Value> value)
{
    if (m_persistence == Persistence::MemoryOnly) {
        remember(m_unsaved, key, std::move(value));
        return;
    }
    if (!in_step()) {
        // A write outside any step is a step of its own.
        StepScope step(*this);
        store(key, std::move(value));
        return;
    }

    std::string problem;
    if (m_step == StepState::Idle) {
        if (begin_transaction(problem)) {
            m_step = StepState::Open;
        } else {
            m_step = StepState::Failed;
            report_failure(problem);
        }
    }
    if (m_step == StepState::Failed) {
        // The rest of a failed step stays in memory with the part already tried, so it is saved
        // whole or not at all.
        remember(m_unsaved, key, std::move(value));
        return;
    }
    if (write(key, value, problem)) {
        if (auto it = m_unsaved.find(key); it != m_unsaved.end())
            m_unsaved.erase(it);
        remember(m_step_writes, key, std::move(value));
        return;
    }
    abandon_transaction();
    remember(m_unsaved, key, std::move(value));
    m_step = StepState::Failed;
    report_failure(problem);
}

void PrefStoreSqlite::end_step() noexcept
{
    if (std::exchange(m_step, StepState::Idle) != StepState::Open)
        return;
    std::string problem;
    if (!run_statement(m_commit, problem)) {
        abandon_transaction();
        report_failure(problem);
        return;
    }
    if (observed()) {
        // The step saved what earlier failures kept in memory too; its own writes are the later.
        Changes saved = std::move(m_unsaved);
        for (auto& [key, value] : m_step_writes)
            remember(saved, key, std::move(value));
        tell_step_committed(saved);
    }
    m_unsaved.clear();
    m_step_writes.clear();
    if (std::exchange(m_write_failing, false))
        Log::info("saving to " + utf8(m_path) + " works again; the changes kept in memory are saved");
}

bool PrefStoreSqlite::holds_entries()
{
    for (auto const& [key, value] : m_unsaved) {
        if (value)
            return true;
    }
    if (!m_db)
        return false;
    std::int64_t rows = 0;
    return query_int(m_db, "SELECT EXISTS (SELECT 1 FROM prefs)", rows) == SQLITE_OK && rows != 0;
}

std::optional<std::string> PrefStoreSqlite::keep_copy(std::string_view suffix)
{
    if (!m_db)
        return std::nullopt;
    std::string problem = "no free name";
    for (int n = 1; n < 10000; ++n) {
        auto target = with_suffix(m_path, std::string(suffix) + "-" + std::to_string(n));
        if (taken(target))
            continue;
        // A copy of what the store holds, its write-ahead log included; it cannot run inside the
        // step's own transaction, so it is taken before the step writes.
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(m_db, "VACUUM INTO ?1", -1, &statement, nullptr) == SQLITE_OK) {
            // The connection takes file names as addresses, so the copy's is given as one too.
            auto address = uri_of(target);
            bind_text(statement, 1, address);
            if (sqlite3_step(statement) == SQLITE_DONE) {
                sqlite3_finalize(statement);
                return utf8(target);
            }
        }
        problem = sqlite3_errmsg(m_db);
        sqlite3_finalize(statement);
        break;
    }
    Log::error("could not keep a copy of the store " + utf8(m_path) + " (" + problem + ")");
    return std::nullopt;
}

std::int32_t PrefStoreSqlite::get_int(std::string_view key) { return value_as<std::int32_t>(load(key)); }
float PrefStoreSqlite::get_float(std::string_view key) { return value_as<float>(load(key)); }
std::string PrefStoreSqlite::get_string(std::string_view key) { return value_as<std::string>(load(key)); }
std::optional<rt::PrefValue> PrefStoreSqlite::find(std::string_view key) { return load(key); }

void PrefStoreSqlite::set_int(std::string_view key, std::int32_t value) { store(key, Value { value }); }
void PrefStoreSqlite::set_float(std::string_view key, float value) { store(key, Value { value }); }
void PrefStoreSqlite::set_string(std::string_view key, std::string_view value) { store(key, Value { std::string(value) }); }
void PrefStoreSqlite::delete_key(std::string_view key) { store(key, std::nullopt); }

}

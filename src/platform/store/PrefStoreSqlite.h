#pragma once

#include "runtime/store/PrefStore.h"
#include "runtime/store/PrefStoreMemory.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace rt {

// The store on disk: one SQLite file with one row per key (key, type, value), a write-ahead log and
// synchronous=NORMAL. Each step is one transaction, begun at the step's first write (a step that
// writes nothing costs nothing) and committed when the step ends; a write outside any step is its
// own transaction. A step that ended survives a crash of the app; a power loss may roll back the
// last few.
//
// open() checks the file, and creates the schema of a new one, inside one write transaction that
// waits up to 5 s for another copy of the app doing the same, so two copies starting together on a
// new file both end up on the one valid store. It never fails:
// - A file that is not a usable store (not a database, damaged, written by a newer version, another
//   schema) is moved aside beside it as "<name>.damaged-<N>" together with its -wal/-shm files, one
//   line names both paths, and a fresh store takes its place. An empty file simply becomes the store.
// - A location that cannot be written leaves a store that keeps values in memory for the session,
//   said once in the log. A valid store that cannot be written (a read-only file or folder, a full
//   disk or a file size limit at start-up) still serves its values, those of steps still in its
//   write-ahead log included, whatever side files it has; writes then stay in memory. The file is
//   named to SQLite by an address built from its absolute path, so any path that opens for reading
//   is served.
// - A step whose writes fail later, or whose commit fails, is rolled back, logged (once, until a
//   step succeeds again) and kept in memory, so it reads back this session; the next step that
//   commits saves it too, whole.
//
// Not thread-safe: use one store from one thread.
class PrefStoreSqlite final : public PrefStore {
public:
    enum class Persistence { Disk, MemoryOnly };

    static std::unique_ptr<PrefStoreSqlite> open(std::filesystem::path const& file);

    ~PrefStoreSqlite() override;
    PrefStoreSqlite(PrefStoreSqlite const&) = delete;
    PrefStoreSqlite& operator=(PrefStoreSqlite const&) = delete;

    std::int32_t get_int(std::string_view key) override;
    void set_int(std::string_view key, std::int32_t value) override;
    float get_float(std::string_view key) override;
    void set_float(std::string_view key, float value) override;
    std::string get_string(std::string_view key) override;
    std::optional<rt::PrefValue> find(std::string_view key) override;
    bool can_find() const override { return true; }
    void set_string(std::string_view key, std::string_view value) override;
    void delete_key(std::string_view key) override;

    Persistence persistence() const { return m_persistence; }
    bool is_persistent() const { return m_persistence == Persistence::Disk; }
    std::filesystem::path const& path() const { return m_path; }
    // Where open() moved an unusable file; empty when it moved nothing.
    std::filesystem::path const& moved_aside_to() const { return m_moved_aside_to; }

    // Saves what earlier failures kept in memory, if it can; false, with a line in the log, when
    // some of it is lost. The destructor calls it too.
    bool close() override;

    bool holds_entries() override;
    // A copy made with VACUUM INTO, so it holds what the write-ahead log holds too. Call it before
    // the step's first write: it cannot run inside a transaction.
    std::optional<std::string> keep_copy(std::string_view suffix) override;

protected:
    void end_step() noexcept override;

private:
    using Value = PrefStoreMemory::Value;
    // Changes by key; an empty value is a delete.
    using Changes = StepWrites;
    enum class StepState {
        Idle, // no transaction: the step has not written yet
        Open, // the step's transaction is open
        Failed, // the step's transaction failed; the rest of the step goes to memory
    };

    explicit PrefStoreSqlite(std::filesystem::path);

    void attach();
    bool make_writable(std::string& problem);
    bool prepare_statements(std::string& problem);
    void keep_in_memory(std::string_view reason);

    std::optional<Value> load(std::string_view key);
    void store(std::string_view key, std::optional<Value>);
    bool write(std::string_view key, std::optional<Value> const&, std::string& problem);
    bool run_statement(sqlite3_stmt*, std::string& problem);
    static void remember(Changes&, std::string_view key, std::optional<Value>);
    bool begin_transaction(std::string& problem);
    void abandon_transaction();
    void report_failure(std::string_view problem);

    std::filesystem::path m_path;
    std::filesystem::path m_moved_aside_to;
    Persistence m_persistence { Persistence::MemoryOnly };
    sqlite3* m_db { nullptr };
    sqlite3_stmt* m_select { nullptr };
    sqlite3_stmt* m_upsert { nullptr };
    sqlite3_stmt* m_delete { nullptr };
    sqlite3_stmt* m_begin { nullptr };
    sqlite3_stmt* m_commit { nullptr };
    sqlite3_stmt* m_rollback { nullptr };
    // Changes not on disk yet (all of them when the store is memory-only). While a step's
    // transaction is open they are written in it too, and go when it commits.
    Changes m_unsaved;
    // The writes of the open transaction, kept until it commits in case it is rolled back.
    Changes m_step_writes;
    StepState m_step { StepState::Idle };
    bool m_write_failing { false };
    bool m_read_failing { false };
};

}

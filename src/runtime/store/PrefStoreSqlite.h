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
// synchronous=NORMAL, each set_* or delete_key its own transaction. A write that returned survives a
// crash of the app; a power loss may roll back the last few.
//
// open() never fails:
// - A file that is not a usable store (not a database, damaged, written by a newer version, another
//   schema) is moved aside beside it as "<name>.damaged-<N>" together with its -wal/-shm files, one
//   line names both paths, and a fresh store takes its place. An empty file simply becomes the store.
// - A location that cannot be written leaves a store that keeps values in memory for the session,
//   said once in the log. A read-only file that is a valid store still serves its values.
// - A write that fails later is logged (once, until a write succeeds again) and kept in memory, so it
//   reads back this session; the next write that succeeds saves it too.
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
    void set_string(std::string_view key, std::string_view value) override;
    void delete_key(std::string_view key) override;

    Persistence persistence() const { return m_persistence; }
    bool is_persistent() const { return m_persistence == Persistence::Disk; }
    std::filesystem::path const& path() const { return m_path; }
    // Where open() moved an unusable file; empty when it moved nothing.
    std::filesystem::path const& moved_aside_to() const { return m_moved_aside_to; }

private:
    using Value = PrefStoreMemory::Value;
    enum class Schema { Exists, Create };

    explicit PrefStoreSqlite(std::filesystem::path);

    void attach();
    bool make_writable(Schema, std::string& problem);
    bool prepare_statements(std::string& problem);
    void keep_in_memory(std::string_view reason);

    std::optional<Value> load(std::string_view key);
    void store(std::string_view key, std::optional<Value>);
    bool write(std::string_view key, std::optional<Value> const&, std::string& problem);
    bool save_unsaved();

    std::filesystem::path m_path;
    std::filesystem::path m_moved_aside_to;
    Persistence m_persistence { Persistence::MemoryOnly };
    sqlite3* m_db { nullptr };
    sqlite3_stmt* m_select { nullptr };
    sqlite3_stmt* m_upsert { nullptr };
    sqlite3_stmt* m_delete { nullptr };
    // Changes not on disk yet (all of them when the store is memory-only); an empty value is a delete.
    std::map<std::string, std::optional<Value>, std::less<>> m_unsaved;
    bool m_write_failing { false };
    bool m_read_failing { false };
};

}

// Any bytes as the store file: opening never crashes and always gives a store that works for the
// session. A file that is not a usable store is moved aside byte-identical (with its write-ahead
// log) and one log line naming it, and the fresh store that replaces it keeps what was written
// through a reopen; a file that stays in place as a memory-only store is left as it was.
//
// The bytes after the first k_wal_marker, if any, are the store's -wal file.

#include "FuzzCheck.h"

#include "platform/store/PrefStoreSqlite.h"
#include "runtime/log/Log.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// One folder per process in the temporary folder (scripts/fuzz points TMPDIR at a folder in
// memory and removes it afterwards), emptied before every input.
fs::path const& work_folder()
{
    static fs::path const folder = fs::temp_directory_path() / ("scoreboard-store-fuzz-" + std::to_string(getpid()));
    return folder;
}

// Removes the folder when the process exits normally (libFuzzer's own exits skip it). The
// constructor makes the folder's path first, so that the path outlives this object at exit.
struct FolderCleanup {
    FolderCleanup() { (void)work_folder(); }
    ~FolderCleanup()
    {
        std::error_code error;
        fs::remove_all(work_folder(), error);
    }
};

std::string contents(fs::path const& file)
{
    std::ifstream in(file, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

int lines_naming(rt::LogCapture const& log, std::string const& path)
{
    int count = 0;
    for (auto const& line : log.lines())
        count += line.find(path) != std::string::npos ? 1 : 0;
    return count;
}

constexpr std::string_view k_wal_marker = "\n--wal--\n";
constexpr char k_written_key[] = "BlueAnimCounter";
constexpr std::int32_t k_written_value = 117;

}

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size)
{
    static FolderCleanup cleanup;
    std::string_view bytes(reinterpret_cast<char const*>(data), size);
    std::optional<std::string_view> wal;
    if (auto at = bytes.find(k_wal_marker); at != std::string_view::npos) {
        wal = bytes.substr(at + k_wal_marker.size());
        bytes = bytes.substr(0, at);
    }
    fs::path const folder = work_folder();
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::path const file = folder / "prefs.sqlite";
    fs::path const wal_file = folder / "prefs.sqlite-wal";
    auto write = [](fs::path const& path, std::string_view content) {
        std::ofstream out(path, std::ios::binary);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        FUZZ_CHECK(out.good(), "could not write %s", path.c_str());
    };
    write(file, bytes);
    if (wal)
        write(wal_file, *wal);

    rt::LogCapture log;
    rt::PrefStoreSqlite::Persistence persistence;
    fs::path moved;
    {
        auto store = rt::PrefStoreSqlite::open(file);
        // Whatever the file holds, reads give some value of the right type and never throw.
        (void)store->get_int("HasPlayed");
        (void)store->get_string("B1BlueTeamName");
        (void)store->get_float("Blue1R");
        (void)store->get_string(k_written_key);
        store->set_int(k_written_key, k_written_value);
        FUZZ_CHECK(store->get_int(k_written_key) == k_written_value, "a written value does not read back in the session");
        persistence = store->persistence();
        moved = store->moved_aside_to();
    }

    if (!moved.empty()) {
        FUZZ_CHECK(persistence == rt::PrefStoreSqlite::Persistence::Disk, "the fresh store after moving %s aside is not on disk", moved.c_str());
        FUZZ_CHECK(contents(moved) == bytes, "%s is not the file as it was", moved.c_str());
        if (wal)
            FUZZ_CHECK(contents(fs::path(moved) += "-wal") == *wal, "the write-ahead log did not move with %s unchanged", moved.c_str());
        FUZZ_CHECK(lines_naming(log, moved.string()) == 1, "%d log lines name %s", lines_naming(log, moved.string()), moved.c_str());
    }
    if (persistence == rt::PrefStoreSqlite::Persistence::MemoryOnly) {
        FUZZ_CHECK(moved.empty(), "moved aside and yet memory-only");
        FUZZ_CHECK(contents(file) == bytes, "a store that stayed in memory changed its file");
        return 0;
    }

    // On disk: the write is durable, and the file is now a store that opens as it is.
    log.clear();
    auto again = rt::PrefStoreSqlite::open(file);
    FUZZ_CHECK(again->moved_aside_to().empty(), "the store written a moment ago was moved aside to %s", again->moved_aside_to().c_str());
    FUZZ_CHECK(again->is_persistent(), "the store written a moment ago opens memory-only");
    FUZZ_CHECK(again->get_int(k_written_key) == k_written_value, "the written value did not survive a reopen");
    return 0;
}

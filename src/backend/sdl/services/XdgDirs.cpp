#include "backend/sdl/services/XdgDirs.h"

#include "runtime/log/Log.h"

#include <array>
#include <cstdlib>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace backend {

std::filesystem::path xdg_base_dir(char const* variable, char const* home_relative)
{
    char const* value = std::getenv(variable);
    if (value && *value && std::filesystem::path(value).is_absolute())
        return value;
    char const* home = std::getenv("HOME");
    if (!home || !*home)
        return {};
    return std::filesystem::path(home) / home_relative;
}

}

namespace backend {

namespace {

constexpr char kStoreFile[] = "prefs.sqlite";

// Renames `from` to `to`, or copies and then removes it when they lie on different file systems.
bool move_file(std::filesystem::path const& from, std::filesystem::path const& to, std::error_code& ec)
{
    std::filesystem::rename(from, to, ec);
    if (!ec)
        return true;
    if (ec != std::errc::cross_device_link)
        return false;
    ec.clear();
    if (!std::filesystem::copy_file(from, to, ec))
        return false;
    std::filesystem::remove(from, ec);
    return !ec;
}

}

std::filesystem::path user_store_path(char const* app_id)
{
    std::filesystem::path base = xdg_base_dir("XDG_DATA_HOME", ".local/share");
    if (base.empty())
        return {};
    std::filesystem::path folder = base / app_id;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        rt::Log::warning("cannot make the store's folder " + folder.string() + " (" + ec.message() + ")");
        return {};
    }
    std::filesystem::path store = folder / kStoreFile;
    std::filesystem::path old_folder = base / "Scoreboard" / "Scoreboard";
    std::filesystem::path old_store = old_folder / kStoreFile;
    if (std::filesystem::exists(store, ec) || !std::filesystem::exists(old_store, ec))
        return store;

    // The main file last: until it has moved, the next start sees the old store and goes on.
    static constexpr std::array<char const*, 3> kSuffixes { "-wal", "-shm", "" };
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> moved;
    for (char const* suffix : kSuffixes) {
        std::filesystem::path from = old_folder / (std::string(kStoreFile) + suffix);
        std::filesystem::path to = folder / (std::string(kStoreFile) + suffix);
        if (!std::filesystem::exists(from, ec))
            continue;
        // A side file of the same name in the new folder would be read with the moved store.
        bool clash = std::filesystem::exists(to, ec);
        if (clash || !move_file(from, to, ec)) {
            rt::Log::warning("cannot move the store from " + old_folder.string() + " to " + folder.string() + " ("
                + (clash ? to.string() + " is in the way" : ec.message()) + "); using it where it is");
            for (auto it = moved.rbegin(); it != moved.rend(); ++it) {
                std::error_code back;
                move_file(it->second, it->first, back);
            }
            return old_store;
        }
        moved.emplace_back(from, to);
    }
    rt::Log::info("moved the store from " + old_folder.string() + " to " + folder.string());
    // The old folders go if nothing else is in them.
    std::filesystem::remove(old_folder, ec);
    std::filesystem::remove(old_folder.parent_path(), ec);
    return store;
}

}

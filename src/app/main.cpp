#include "backend/sdl/services/AppIdentity.h"
#include "backend/sdl/services/XdgDirs.h"
#include "backend/sdl/shell/Options.h"
#include "backend/sdl/shell/SdlApp.h"
#include "content/Scenes.h"
#include "runtime/scene/SceneRegistry.h"
#include "runtime/ui/Picture.h"

// The browser build runs in the page's frame callback, with no threads and no files that outlive
// the page: it paints pictures when they are first needed and keeps no disk cache.
#if defined(__EMSCRIPTEN__)
#include "app/web/BrowserLoop.h"
#else
#include "platform/pictures/PictureDiskCache.h"
#include "platform/work/ThreadedWork.h"
#endif

#if defined(SCOREBOARD_DEV_SCENES)
#include "content/devtools/TestCard.h"
#endif

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace {

#if !defined(__EMSCRIPTEN__)
// Blocks of at least this size are mapped on their own and go back to the system when freed.
// glibc otherwise raises the threshold to the largest block freed so far, so once a picture's
// pixels (megabytes) have been freed, later ones come from the heap and stay there after they
// are freed too, and the process keeps its largest start-up as resident memory for good.
// (glibc only; other C libraries keep their own rules.)
constexpr int kOwnMappingFrom = 256 * 1024;
// What the top of the heap keeps when freed memory goes back to the system. Fixing the mapping
// threshold above also fixes the trim threshold at glibc's 128 KiB, so a block of 128 to 256 KiB
// freed at the top of the heap was handed back at once and faulted in afresh the next time it was
// asked for: SQLite's page cache for the table each store write builds to check its type column
// (about 176 KiB) went that way on every write, which made a step of a hundred writes cost more
// than a frame. A pad above the largest heap block keeps such a block resident between writes.
constexpr int kHeapTopPad = 2 * kOwnMappingFrom;

// The exit status of a run that ended normally but lost changes the store could not save.
constexpr int kChangesLost = 3;

// The user's cache folder for this program: $XDG_CACHE_HOME/<app id>, or ~/.cache/<app id>
// (a relative XDG_CACHE_HOME is ignored, as the base directory rules say); empty without a home.
std::filesystem::path cache_folder()
{
    std::filesystem::path base = backend::xdg_base_dir("XDG_CACHE_HOME", ".cache");
    return base.empty() ? base : base / backend::identity::kAppId;
}
#endif

// The scenes --scene may name: the app's; the program built for tests (scoreboard_dev) has the
// developer's test card beside them.
void program_scenes(rt::SceneRegistry& registry)
{
    content::register_scenes(registry);
#if defined(SCOREBOARD_DEV_SCENES)
    content::register_dev_scenes(registry);
#endif
}

}

int main(int argc, char** argv)
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
    mallopt(M_TOP_PAD, kHeapTopPad);
#endif
#if defined(SIGXFSZ)
    // A write past a file-size limit (ulimit -f) then fails with EFBIG like any other failed write,
    // which the store logs and survives, instead of killing the program.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    auto parsed = backend::parse_options(std::span<char const* const>(argv + 1, static_cast<std::size_t>(argc > 0 ? argc - 1 : 0)));
    if (!parsed.options) {
        std::fprintf(stderr, "scoreboard: %s\n", parsed.error.c_str());
        return 2;
    }
#if defined(__EMSCRIPTEN__)
    std::string error;
    if (!app::start_browser_loop(std::move(*parsed.options), program_scenes, error)) {
        std::fprintf(stderr, "scoreboard: %s\n", error.c_str());
        return 1;
    }
    return 0;
#else
    // Painted pictures are kept in the user's cache folder between runs, so that a start reads the
    // splash's picture instead of painting it. Headless, screenshot and demo runs paint every
    // picture themselves: the pictures they write never depend on what an earlier run left there.
    // Pictures are painted ahead on worker threads, while the window and the renderer start. Both
    // outlive the app, whose pictures (and their painting) go with it.
    static rt::ThreadedWork painting;
    rt::Picture::use_background_work(painting);
    auto const& options = *parsed.options;
    std::optional<rt::PictureDiskCache> disk_cache;
    if (!options.headless && !options.demo_dir && !options.screenshot_path) {
        std::filesystem::path folder = cache_folder();
        if (!folder.empty()) {
            disk_cache.emplace(folder);
            rt::Picture::use_pixel_store(&*disk_cache);
        }
    }
    int status = 0;
    {
        backend::SdlApp app(std::move(*parsed.options), program_scenes);
        status = app.run();
        // Changes the store could not save (a full disk, a file size limit) are lost with the
        // process: the log has said so, and the exit status says it too, so a script or a session
        // manager sees it.
        if (!app.close_store() && status == 0)
            status = kChangesLost;
    }
    rt::Picture::use_pixel_store(nullptr);
    return status;
#endif
}

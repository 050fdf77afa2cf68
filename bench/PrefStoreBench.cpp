#include "content/Scenes.h"
#include "core/Keys.h"
#include "core/Names.h"
#include "platform/store/PrefStoreSqlite.h"
#include "platform/text/TextBoundariesIcu.h"
#include "platform/text/TextCaseIcu.h"
#include "runtime/Runtime.h"
#include "runtime/testing/RecordingAudioSource.h"
#include "runtime/testing/RecordingSystemServices.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A store in a folder of its own, removed when the benchmark ends.
class BenchStore {
public:
    explicit BenchStore(std::string const& name)
        : m_folder(fs::temp_directory_path() / ("scoreboard-bench-" + std::to_string(::getpid()) + "-" + name))
    {
        fs::remove_all(m_folder);
        m_store = rt::PrefStoreSqlite::open(m_folder / "prefs.sqlite");
    }
    ~BenchStore()
    {
        m_store.reset();
        std::error_code error;
        fs::remove_all(m_folder, error);
    }
    BenchStore(BenchStore const&) = delete;
    BenchStore& operator=(BenchStore const&) = delete;

    rt::PrefStoreSqlite* operator->() { return m_store.get(); }

private:
    fs::path m_folder;
    std::unique_ptr<rt::PrefStoreSqlite> m_store;
};

// One tap: a score written and committed.
void BM_SqliteSetInt(benchmark::State& state)
{
    BenchStore store("set-int");
    if (!store->is_persistent())
        state.SkipWithError("the store is not on disk");
    std::int32_t value = 0;
    for (auto _ : state) {
        store->set_int("BlueScore", value);
        value ^= 1;
    }
}
BENCHMARK(BM_SqliteSetInt);

void BM_SqliteGetInt(benchmark::State& state)
{
    BenchStore store("get-int");
    store->set_int("BlueScore", 7);
    for (auto _ : state)
        benchmark::DoNotOptimize(store->get_int("BlueScore"));
}
BENCHMARK(BM_SqliteGetInt);

// A start of the app on a played store on disk whose four flip counters stand at 213 (score 199
// after the restore): the main scene is built and wakes, and its first frame runs
// GameController.start, whose restore replays 214 up steps per side of boards 1 and 2.
void BM_StartUpRestoreAt213(benchmark::State& state)
{
    BenchStore store("restore-213");
    if (!store->is_persistent())
        state.SkipWithError("the store is not on disk");
    auto seed = [&] {
        store->set_int(keys::HasPlayed, 1);
        store->set_int(keys::DefaultBoard, 1);
        for (char const* counter : { keys::BlueAnimCounter, keys::RedAnimCounter, keys::SB2BlueAnimCounter, keys::SB2RedAnimCounter })
            store->set_int(counter, 213);
        for (char const* marker : { keys::lastDown, keys::lastDownRed, keys::SB2lastDown, keys::SB2lastDownRed })
            store->set_string(marker, "s");
    };
    rt::RecordingSystemServices system;
    rt::RecordingAudioSource audio;
    rt::TextCaseIcu text_case { "en_US" };
    rt::TextBoundariesIcu text_boundaries;
    for (auto _ : state) {
        state.PauseTiming();
        seed();
        auto runtime = std::make_unique<rt::Runtime>(rt::Runtime::Services { *store.operator->(), system, audio, text_case, text_boundaries });
        content::register_scenes(runtime->scenes());
        state.ResumeTiming();
        runtime->load_scene_now(scenes::myscene);
        runtime->tick(0.0);
        state.PauseTiming();
        runtime.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpRestoreAt213)->Unit(benchmark::kMillisecond);

}

BENCHMARK_MAIN();

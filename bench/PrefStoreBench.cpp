#include "runtime/store/PrefStoreSqlite.h"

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

}

BENCHMARK_MAIN();

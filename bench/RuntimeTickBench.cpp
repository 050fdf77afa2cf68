#include "runtime/scene/Component.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/testing/TestRuntime.h"
#include "runtime/ui/Image.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The least an update can do: count, so the call cannot be optimised away.
class Counter : public rt::ComponentOf<Counter> {
protected:
    void update() override
    {
        ++m_updates;
        benchmark::DoNotOptimize(m_updates);
    }

private:
    long m_updates { 0 };
};

// One frame of a scene of `total` objects under one root, each with an Image and a Counter, of
// which only `active` are active, spread evenly (most cards and dialogs of a board are inactive at
// any time). A frame should cost the same whatever the number of inactive objects: compare
// 10,000/1,000 with 1,000/1,000.
void BM_Tick(benchmark::State& state)
{
    auto const total = static_cast<int>(state.range(0));
    auto const active = static_cast<int>(state.range(1));
    rt::TestRuntime t;
    t.load("bench", [&](rt::Scene& scene) {
        auto& canvas = scene.add_root("Canvas");
        for (int i = 0; i < total; ++i) {
            auto& o = canvas.add_child("Object " + std::to_string(i));
            o.set_rect({ 100, 100 });
            o.add_component<rt::Image>();
            o.add_component<Counter>();
            if (i % (total / active) != 0)
                o.set_active(false);
        }
    });
    t.frame(); // the start() pass
    for (auto _ : state)
        t.frame();
    state.SetItemsProcessed(state.iterations() * active);
    state.counters["objects"] = total;
    state.counters["active"] = active;
}
BENCHMARK(BM_Tick)->Args({ 1000, 100 })->Args({ 10000, 1000 })->Args({ 1000, 1000 });
}

BENCHMARK_MAIN();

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

// One frame of a scene of 1,000 objects under one root, each with an Image and a Counter; nine in
// ten are inactive, as most cards and dialogs of a board are at any time.
void BM_TickThousandObjects(benchmark::State& state)
{
    constexpr int kObjects = 1000;
    rt::TestRuntime t;
    t.load("bench", [](rt::Scene& scene) {
        auto& canvas = scene.add_root("Canvas");
        for (int i = 0; i < kObjects; ++i) {
            auto& o = canvas.add_child("Object " + std::to_string(i));
            o.set_rect({ 100, 100 });
            o.add_component<rt::Image>();
            o.add_component<Counter>();
            if (i % 10 != 0)
                o.set_active(false);
        }
    });
    t.frame(); // the start() pass
    for (auto _ : state)
        t.frame();
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_TickThousandObjects);

}

BENCHMARK_MAIN();

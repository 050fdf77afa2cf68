#include "runtime/ui/TintPickerCore.h"

#include <benchmark/benchmark.h>

namespace {

// A picker following a drag remakes its square and its seven sliders every frame; at 60 frames
// per second the whole set must fit well inside 16 ms.
void BM_TintPickerPicturesPerFrame(benchmark::State& state)
{
    rt::TintPickerCore picker({ 0.2f, 0.6f, 0.4f, 1 }, rt::MainPickingMode::VH);
    float x = 0;
    for (auto _ : state) {
        x = x >= 1 ? 0 : x + 0.01f;
        picker.set_square_point({ x, 0.5f });
        auto square = picker.square_picture(256, 256);
        benchmark::DoNotOptimize(square->pixels()->data());
        for (auto c : { rt::PickerComponent::Red, rt::PickerComponent::Green, rt::PickerComponent::Blue, rt::PickerComponent::Hue,
                 rt::PickerComponent::Saturation, rt::PickerComponent::Value, rt::PickerComponent::Alpha }) {
            auto slider = picker.slider_picture(c, 256, 24);
            benchmark::DoNotOptimize(slider->pixels()->data());
        }
    }
}
BENCHMARK(BM_TintPickerPicturesPerFrame)->Unit(benchmark::kMillisecond);

}
BENCHMARK_MAIN();

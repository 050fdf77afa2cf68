#include "content/artwork/Artwork.h"
#include "platform/pictures/PictureDiskCache.h"
#include "runtime/ui/Picture.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// The splash's full-screen picture painted as a start without the disk cache paints it: in
// bands on a few threads (pinned to one core, e.g. taskset -c 0, it takes about three times as
// long).
void BM_PaintSplashPicture(benchmark::State& state)
{
    rt::Picture::use_pixel_store(nullptr);
    auto picture = content::artwork::splash_wide();
    for (auto _ : state) {
        picture->release_pixels();
        benchmark::DoNotOptimize(picture->pixels()->data());
    }
}
BENCHMARK(BM_PaintSplashPicture)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same picture read back from the disk cache, as every start after the first reads it.
void BM_ReadSplashPictureFromDiskCache(benchmark::State& state)
{
    auto folder = std::filesystem::temp_directory_path() / ("picture-bench-" + std::to_string(::getpid()));
    rt::PictureDiskCache cache(folder);
    rt::Picture::use_pixel_store(&cache);
    auto picture = content::artwork::splash_wide();
    picture->pixels(); // painted and stored once
    for (auto _ : state) {
        picture->release_pixels();
        benchmark::DoNotOptimize(picture->pixels()->data());
    }
    rt::Picture::use_pixel_store(nullptr);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ReadSplashPictureFromDiskCache)->Unit(benchmark::kMillisecond)->UseRealTime();

}

BENCHMARK_MAIN();

/*
 * Gives tests a painted picture whose pixels are predictable and whose paint runs are counted, so
 * they can check what was painted and how often. The painter and the function for the expected
 * bytes repeat one pattern in two loops, so a change to one needs the same change in the other.
 */
#pragma once

#include "runtime/ui/Picture.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace picture_test {

// A painted picture that counts its paints: pixel i holds (i, i * 3, i * 7, 255) in its bytes.
struct Counted {
    // The paint callback holds its own reference to the count, so painting stays valid even after
    // this struct is gone.
    std::shared_ptr<std::atomic<int>> paints = std::make_shared<std::atomic<int>>(0);
    rt::PictureRef picture;

    Counted(int w, int h, rt::PictureName name = {})
    {
        picture = rt::make_painted_picture(w, h, std::move(name), [paints = paints](std::span<std::uint8_t> rgba, int, int) {
            ++*paints;
            for (std::size_t i = 0; i < rgba.size(); i += 4) {
                std::size_t n = i / 4;
                // The casts keep the low byte: pixel 100 holds 100, 300 - 256 = 44 and 700 - 512 =
                // 188.
                rgba[i] = static_cast<std::uint8_t>(n);
                rgba[i + 1] = static_cast<std::uint8_t>(n * 3);
                rgba[i + 2] = static_cast<std::uint8_t>(n * 7);
                rgba[i + 3] = 255;
            }
        });
    }
};

inline std::vector<std::uint8_t> expected_pixels(int w, int h)
{
    std::vector<std::uint8_t> v(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    for (std::size_t i = 0; i < v.size(); i += 4) {
        std::size_t n = i / 4;
        v[i] = static_cast<std::uint8_t>(n);
        v[i + 1] = static_cast<std::uint8_t>(n * 3);
        v[i + 2] = static_cast<std::uint8_t>(n * 7);
        v[i + 3] = 255;
    }
    return v;
}

}

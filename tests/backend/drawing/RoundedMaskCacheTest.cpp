#include "backend/sdl/drawing/RoundedMaskCache.h"

#include <gtest/gtest.h>

using backend::RoundedMaskCache;

TEST(RoundedMaskCache, CoverageIsASmoothSymmetricDisc)
{
    int const r = 10, size = 2 * r;
    auto c = RoundedMaskCache::coverage(r);
    ASSERT_EQ(c.size(), static_cast<std::size_t>(size * size));
    auto at = [&](int x, int y) { return static_cast<int>(c[static_cast<std::size_t>(y * size + x)]); };
    EXPECT_EQ(at(r, r), 255);         // inside
    EXPECT_EQ(at(0, 0), 0);           // the square's corner is outside
    EXPECT_EQ(at(r, 0), 255);         // the middle of an edge touches the circle
    // The edge is anti-aliased: pixels it crosses are partly covered, and the coverage adds up
    // to the disc's area.
    int partial = 0;
    double total = 0;
    for (auto v : c) {
        partial += v > 0 && v < 255;
        total += v / 255.0;
    }
    EXPECT_GE(partial, 2 * size);
    EXPECT_NEAR(total, 3.14159265 * r * r, 0.02 * 3.14159265 * r * r);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            ASSERT_EQ(at(x, y), at(size - 1 - x, y));
            ASSERT_EQ(at(x, y), at(x, size - 1 - y));
        }
    }
}

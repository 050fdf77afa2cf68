#include "backend/sdl/text/TextInk.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

struct Shape {
    std::string what;
    int w, h;
    std::function<bool(int x, int y)> inked;
};

}

// Every texel that a pixel's linear filtering reads together with an inked one (its neighbours,
// diagonals included) lies in exactly one part, no part leaves the surface, and the parts spare
// what they can: the line height around a glyph, the hole of a ring, the sides of a bar.
TEST(TextInk, ThePartsCoverWhatFilteringReachesOnceAndSpareTheRest)
{
    auto ring = [](int x, int y) {
        float r = std::hypot(static_cast<float>(x) - 60, (static_cast<float>(y) - 100) * 0.6f);
        return r > 30 && r < 55;
    };
    Shape const shapes[] = {
        { "a ring in a tall line", 120, 200, ring },
        { "a bar", 120, 200, [](int x, int y) { return x >= 50 && x < 70 && y >= 30 && y < 170; } },
        { "ink at the edges", 40, 40, [](int x, int y) { return x == 0 || y == 39; } },
        { "one texel", 9, 9, [](int x, int y) { return x == 4 && y == 4; } },
    };
    for (auto const& shape : shapes) {
        SCOPED_TRACE(shape.what);
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, shape.w, shape.h, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface, nullptr) << SDL_GetError();
        for (int y = 0; y < shape.h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
            for (int x = 0; x < shape.w; ++x)
                row[x] = shape.inked(x, y) ? 0x40FFFFFFu : 0x00FFFFFFu;
        }
        auto ink = backend::TextInk::of(surface);
        std::vector<int> covers(static_cast<std::size_t>(shape.w * shape.h), 0);
        long drawn = 0;
        for (auto const& part : ink.parts) {
            ASSERT_GE(part.x, 0);
            ASSERT_GE(part.y, 0);
            ASSERT_LE(part.x + part.w, shape.w);
            ASSERT_LE(part.y + part.h, shape.h);
            for (int y = part.y; y < part.y + part.h; ++y) {
                for (int x = part.x; x < part.x + part.w; ++x)
                    ++covers[static_cast<std::size_t>(y * shape.w + x)];
            }
            drawn += static_cast<long>(part.w) * part.h;
        }
        for (int y = 0; y < shape.h; ++y) {
            for (int x = 0; x < shape.w; ++x) {
                int c = covers[static_cast<std::size_t>(y * shape.w + x)];
                EXPECT_LE(c, 1) << x << "," << y;
                bool reached = false;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        int nx = x + dx, ny = y + dy;
                        reached = reached || (nx >= 0 && ny >= 0 && nx < shape.w && ny < shape.h && shape.inked(nx, ny));
                    }
                }
                if (reached) {
                    EXPECT_EQ(c, 1) << x << "," << y;
                }
            }
        }
        // The ring's hole is left out; the bar is its bounds a texel wider all round.
        if (shape.what == "a ring in a tall line") {
            EXPECT_LT(drawn, static_cast<long>(ink.bounds.w) * ink.bounds.h * 9 / 10);
        }
        if (shape.what == "a bar") {
            EXPECT_EQ(drawn, static_cast<long>(ink.bounds.w + 2) * (ink.bounds.h + 2));
        }
        SDL_FreeSurface(surface);
    }

    SDL_Surface* clear = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(clear, nullptr);
    EXPECT_TRUE(backend::TextInk::of(clear).parts.empty());
    SDL_FreeSurface(clear);
}

#include "backend/sdl/PictureCache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A picture replaced every frame, as the colour picker's are while dragged: the cache holds the
// texture of the picture alive and at most the one before it, however many frames go by.
TEST(PictureCache, APictureReplacedEveryFrameLeavesNoTexturesBehind)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    {
        backend::PictureCache cache(renderer);
        auto kept = std::make_shared<rt::Picture const>(8, 8);
        ASSERT_NE(cache.get(kept).texture, nullptr);
        rt::PictureRef current;
        for (int frame = 0; frame < 1000; ++frame) {
            current = std::make_shared<rt::Picture const>(256, 256);
            ASSERT_NE(cache.get(current).texture, nullptr);
            ASSERT_NE(cache.get(kept).texture, nullptr);
            EXPECT_LE(cache.size(), 2u) << "frame " << frame;
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

}

#include "backend/sdl/drawing/PictureCache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <vector>

namespace {

// A software renderer drawing into a surface of 64x64 that the test can read back.
class SoftwareTarget : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(m_surface, nullptr) << SDL_GetError();
        m_renderer = SDL_CreateSoftwareRenderer(m_surface);
        ASSERT_NE(m_renderer, nullptr) << SDL_GetError();
    }
    void TearDown() override
    {
        if (m_renderer)
            SDL_DestroyRenderer(m_renderer);
        if (m_surface)
            SDL_FreeSurface(m_surface);
    }
    // The target's pixel (x, y) as 0xAARRGGBB after drawing `texture` over the whole of it.
    std::uint32_t drawn(SDL_Texture* texture, int x, int y)
    {
        SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
        SDL_RenderClear(m_renderer);
        SDL_RenderCopy(m_renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(m_renderer);
        return static_cast<std::uint32_t const*>(m_surface->pixels)[y * m_surface->pitch / 4 + x];
    }

    SDL_Surface* m_surface { nullptr };
    SDL_Renderer* m_renderer { nullptr };
};

// An opaque painted picture of one colour, counting its paints.
rt::PictureRef solid(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::shared_ptr<std::atomic<int>> paints)
{
    return rt::make_painted_picture(8, 8, {}, [=](std::span<std::uint8_t> rgba, int, int) {
        ++*paints;
        for (std::size_t i = 0; i < rgba.size(); i += 4) {
            rgba[i] = r;
            rgba[i + 1] = g;
            rgba[i + 2] = b;
            rgba[i + 3] = 255;
        }
    });
}

// A picture replaced every frame, as the colour picker's are while dragged: the cache holds the
// texture of the picture alive and at most the one before it, however many frames go by.
TEST_F(SoftwareTarget, APictureReplacedEveryFrameLeavesNoTexturesBehind)
{
    backend::PictureCache cache(m_renderer);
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

// Once its texture is made a painted picture holds no pixels of its own: the texture is the one
// copy, drawn as ever, and a lost texture is made again from a new painting.
TEST_F(SoftwareTarget, APaintedPicturesPixelsGoOnceItsTextureHoldsThem)
{
    backend::PictureCache cache(m_renderer);
    auto paints = std::make_shared<std::atomic<int>>(0);
    auto picture = solid(200, 40, 10, paints);
    auto texture = cache.get(picture);
    ASSERT_NE(texture.texture, nullptr);
    EXPECT_TRUE(texture.opaque);
    EXPECT_FALSE(picture->holds_pixels());
    EXPECT_EQ(drawn(texture.texture, 30, 30), 0xFFC8280Au);
    EXPECT_EQ(cache.get(picture).texture, texture.texture);
    EXPECT_EQ(*paints, 1) << "drawing it again needs no pixels";

    cache.clear(); // as when the renderer loses its textures
    auto again = cache.get(picture);
    ASSERT_NE(again.texture, nullptr);
    EXPECT_EQ(*paints, 2);
    EXPECT_FALSE(picture->holds_pixels());
    EXPECT_EQ(drawn(again.texture, 5, 60), 0xFFC8280Au);

    // A plain picture cannot paint itself again, so it keeps its pixels.
    auto plain = std::make_shared<rt::Picture const>(4, 4);
    ASSERT_NE(cache.get(plain).texture, nullptr);
    EXPECT_TRUE(plain->holds_pixels());
}

// A picture that is gone takes its texture with it at the next fetch of a picture still shown,
// with no new picture needed to trigger the sweep: the last frame of a page's peel fetches only
// the few pictures of the board under it, and nothing is drawn after it while the board rests.
TEST_F(SoftwareTarget, TexturesOfPicturesThatAreGoneAreSweptWhileOthersAreDrawn)
{
    backend::PictureCache cache(m_renderer);
    auto paints = std::make_shared<std::atomic<int>>(0);
    auto shown = solid(1, 2, 3, paints);
    std::vector<rt::PictureRef> peeled;
    for (int i = 0; i < 5; ++i) {
        peeled.push_back(solid(4, 5, 6, paints));
        ASSERT_NE(cache.get(peeled.back()).texture, nullptr);
    }
    ASSERT_NE(cache.get(shown).texture, nullptr);
    EXPECT_EQ(cache.size(), 6u);
    peeled.clear();
    ASSERT_NE(cache.get(shown).texture, nullptr);
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(*paints, 6) << "the picture still shown kept its texture";
}

}

// What the renderer hands the composer on GL: a picture opaque in its middle in three pieces once
// its texture is made, and a text only over its ink, both drawn flat with the very pixels of the
// whole quads. GL here is SDL's offscreen video driver on Mesa's software GL; where it cannot
// start, the test is skipped.

#include "backend/sdl/drawing/Renderer.h"
#include "backend/sdl/text/TextCache.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/testing/TestRuntime.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Picture.h"
#include "runtime/ui/Text.h"
#include "support/OffscreenGl.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 640, kHeight = 360;

// A card 200 by 240 texels: its top and bottom 20 rows half clear (a soft edge), opaque between.
rt::PictureRef card_picture()
{
    auto picture = std::make_shared<rt::Picture>(200, 240);
    for (int y = 0; y < 240; ++y) {
        for (int x = 0; x < 200; ++x) {
            std::uint8_t* p = picture->pixel(x, y);
            p[0] = static_cast<std::uint8_t>(x);
            p[1] = static_cast<std::uint8_t>(y);
            p[2] = 120;
            p[3] = y < 20 || y >= 220 ? 128 : 255;
        }
    }
    return picture;
}

class RendererPieces : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (auto why = m_gl.open("pieces", kWidth, kHeight); !why.empty())
            GTEST_SKIP() << why;
        m_renderer = m_gl.renderer();
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        m_ttf = true;
        std::string error;
        m_text = backend::TextCache::open(m_renderer, std::nullopt, error);
        ASSERT_NE(m_text, nullptr) << error;

        // The canvas is twice the output: the card lands a little larger than its texels and off
        // whole pixels, so that filtering mixes them, next to the opaque band too.
        auto& scene = t.scene();
        auto& card = scene.add_root("Card");
        card.transform().set_local_position({ 640, 359.4f, 0 });
        card.set_rect({ 410, 490 });
        auto& image = card.add_component<rt::Image>();
        image.set_shape(rt::ImageShape::Picture);
        image.set_picture(card_picture());
        auto& digit = card.add_child("Digit");
        digit.set_rect({ 400, 480 });
        // A little smaller than it is rendered, so that filtering mixes its texels too.
        digit.transform().set_local_scale({ 0.93f, 0.93f, 1 });
        auto& text = digit.add_component<rt::Text>();
        text.set_text("42");
        text.set_font_size(200);
    }
    void TearDown() override
    {
        m_text.reset();
        if (m_ttf)
            TTF_Quit();
    }

    // Two frames drawn by a renderer told it draws with this kind of triangles (SoftwareSafe: the
    // whole quads): the items of each, and the last frame's pixels.
    std::vector<Uint32> draw(backend::Projection::Triangles triangles, std::vector<int>& items)
    {
        backend::Renderer renderer(m_renderer, *m_text, triangles);
        for (int frame = 0; frame < 2; ++frame) {
            SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
            SDL_RenderClear(m_renderer);
            renderer.draw(t.scene(), t.runtime().canvas(), kHeight);
            items.push_back(renderer.last_stats().items);
        }
        std::vector<Uint32> pixels(static_cast<std::size_t>(kWidth * kHeight));
        SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), kWidth * 4);
        return pixels;
    }

    rt::TestRuntime t { kWidth, kHeight };

private:
    support::OffscreenGl m_gl;
    SDL_Renderer* m_renderer { nullptr };
    bool m_ttf { false };
    std::unique_ptr<backend::TextCache> m_text;
};

}

TEST_F(RendererPieces, APictureOpaqueInItsMiddleAndATextAreDrawnInPiecesOnGlWithTheSamePixels)
{
    std::vector<int> whole_items, piece_items;
    auto whole = draw(backend::Projection::Triangles::SoftwareSafe, whole_items);
    auto pieces = draw(backend::Projection::Triangles::Any, piece_items);
    // The card and the text; on GL the card's texture is known from the second frame on, and it
    // goes in three pieces.
    EXPECT_EQ(whole_items, (std::vector<int> { 2, 2 }));
    EXPECT_EQ(piece_items, (std::vector<int> { 2, 4 }));
    int differ = 0;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (whole[i] != pieces[i]) {
            if (differ < 12)
                ADD_FAILURE() << "at " << i % kWidth << "," << i / kWidth << ": " << std::hex << whole[i] << " vs " << pieces[i];
            ++differ;
        }
    }
    EXPECT_EQ(differ, 0);
}

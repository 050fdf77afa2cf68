#include "backend/sdl/drawing/DigitGlyphs.h"
#include "backend/sdl/text/FontFallback.h"
#include "backend/sdl/text/TextCache.h"
#include "backend/sdl/text/TextShaper.h"
#include "support/SamePixels.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

namespace {

std::string face_text(int value) { return value < 0 ? "\u2212" + std::to_string(-value) : std::to_string(value); }


}

TEST(DigitGlyphs, TellsScoreFacesFromOtherTexts)
{
    for (char const* face : { "0", "7", "199", "\u221215", "\u22120" })
        EXPECT_TRUE(backend::DigitGlyphs::is_face(face)) << face;
    for (char const* other : { "", "-15", "1.5", "12:00", " 1", "Away Team", "123456789" })
        EXPECT_FALSE(backend::DigitGlyphs::is_face(other)) << other;
}

// A face composed from the atlas is the very surface SDL_ttf draws for the whole text, for every
// score a board shows, in both faces of the font and at the sizes cards and labels use, so the
// screen does not change by a pixel.
TEST(DigitGlyphs, ComposesEveryScoreExactlyAsSdlTtfDrawsIt)
{
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    for (auto const* path : { &backend::TextCache::kDefaultBold, &backend::TextCache::kDefaultRegular }) {
        backend::FontPtr font(TTF_OpenFont(path->c_str(), 32));
        ASSERT_NE(font, nullptr) << TTF_GetError();
        backend::DigitGlyphs glyphs;
        for (int size : { 11, 28, 142, 207, 303 }) {
            for (int value = -15; value <= 199; value += (size > 100 ? 7 : 1)) {
                std::string text = face_text(value);
                SCOPED_TRACE(path->string() + " at " + std::to_string(size) + ": " + text);
                backend::SurfacePtr composed = glyphs.compose(font.get(), size, text);
                ASSERT_NE(composed, nullptr);
                TTF_SetFontSize(font.get(), size);
                backend::SurfacePtr whole(TTF_RenderUTF8_Blended(font.get(), text.c_str(), SDL_Color { 255, 255, 255, 255 }));
                ASSERT_NE(whole, nullptr);
                ASSERT_TRUE(support::same_pixels(composed.get(), whole.get()));
            }
        }
    }
    TTF_Quit();
}

// TextCache draws every other text through the shaper (runs, fallback fonts, one line box), so a
// face from the atlas must also be exactly what the shaper draws for it, with the fonts left in
// whatever direction and script the shaper set last.
TEST(DigitGlyphs, ComposesEveryScoreExactlyAsTheShaperDrawsIt)
{
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    {
        backend::FontPtr regular(TTF_OpenFont(backend::TextCache::kDefaultRegular.c_str(), 32));
        backend::FontPtr bold(TTF_OpenFont(backend::TextCache::kDefaultBold.c_str(), 32));
        ASSERT_TRUE(regular && bold) << TTF_GetError();
        backend::FontFallback fonts(regular.get(), bold.get());
        backend::TextShaper shaper(fonts);
        backend::DigitGlyphs glyphs;
        for (auto [weight, font] : { std::pair { rt::FontWeight::Bold, bold.get() }, std::pair { rt::FontWeight::Regular, regular.get() } }) {
            for (int size : { 11, 28, 142, 207, 303 }) {
                for (int value = -15; value <= 199; value += (size > 100 ? 7 : 1)) {
                    std::string text = face_text(value);
                    SCOPED_TRACE(std::to_string(size) + ": " + text);
                    ASSERT_EQ(shaper.runs(text, weight).size(), 1u);
                    backend::SurfacePtr shaped = shaper.render(text, weight, rt::TextAlign::Center, size);
                    ASSERT_NE(shaped, nullptr);
                    backend::SurfacePtr composed = glyphs.compose(font, size, text);
                    ASSERT_NE(composed, nullptr);
                    ASSERT_TRUE(support::same_pixels(composed.get(), shaped.get()));
                }
            }
        }
    }
    TTF_Quit();
}

TEST(DigitGlyphs, LeavesStyledFontsToTheWholeText)
{
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    {
        backend::FontPtr font(TTF_OpenFont(backend::TextCache::kDefaultRegular.c_str(), 32));
        ASSERT_NE(font, nullptr);
        TTF_SetFontStyle(font.get(), TTF_STYLE_BOLD);
        backend::DigitGlyphs glyphs;
        EXPECT_EQ(glyphs.compose(font.get(), 40, "12"), nullptr);
    }
    TTF_Quit();
}

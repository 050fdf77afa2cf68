#include "backend/sdl/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A text cache drawing with SDL's software renderer onto a surface: no window, no display.
class TextCacheFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        m_surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(m_surface, nullptr) << SDL_GetError();
        m_renderer = SDL_CreateSoftwareRenderer(m_surface);
        ASSERT_NE(m_renderer, nullptr) << SDL_GetError();
        std::string error;
        cache = backend::TextCache::open(m_renderer, std::nullopt, error);
        ASSERT_NE(cache, nullptr) << error;
    }
    void TearDown() override
    {
        cache.reset();
        SDL_DestroyRenderer(m_renderer);
        SDL_FreeSurface(m_surface);
        TTF_Quit();
    }

    std::unique_ptr<backend::TextCache> cache;

    SDL_Surface* m_surface { nullptr };
    SDL_Renderer* m_renderer { nullptr };
};

std::string repeated(std::string const& piece, std::size_t times)
{
    std::string text;
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

bool starts_with(std::string const& text, std::string const& start) { return text.compare(0, start.size(), start) == 0; }

std::string const kEllipsis = "\u2026";

}

// A name is shown whole while it fits at half its size or more; beyond that it is cut and ends
// with "…", and whatever its length the texture fits the width it was given.
TEST_F(TextCacheFixture, ANameOfAnyLengthIsShrunkThenCutToItsWidth)
{
    struct Case {
        char const* name;
        std::string text;
        bool whole;
    };
    Case const cases[] = {
        { "a short name", "Eagles", true },
        { "a name that fits when shrunk", "Wolverhampton Wanderers", true },
        { "a long name", repeated("Wolverhampton ", 8), false },
        { "700,000 letters", std::string(700000, 'W'), false },
        { "700,000 emoji", repeated("\U0001F3D0", 700000), false },
        { "700,000 combining marks", "e" + repeated("\u0301", 700000), false },
        { "bytes that are not UTF-8", std::string(700000, '\xff'), false },
    };
    int const size = 32, width = 300;
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        auto shown = cache->shown(c.text, rt::FontWeight::Bold, size, width);
        if (c.whole) {
            EXPECT_EQ(shown, c.text);
        } else {
            ASSERT_GE(shown.size(), kEllipsis.size());
            EXPECT_EQ(shown.substr(shown.size() - kEllipsis.size()), kEllipsis);
            EXPECT_TRUE(starts_with(c.text, shown.substr(0, shown.size() - kEllipsis.size())));
        }
        auto const* rendered = cache->get(c.text, rt::FontWeight::Bold, rt::TextAlign::Center, size, width);
        if (rendered) {
            EXPECT_LE(rendered->width, width);
            EXPECT_LE(rendered->height, size * 2);
        }
    }
}

// With no width of its own, or a width larger than the renderer allows, and with more lines than
// fit, a text never asks for a texture larger than the renderer's largest.
TEST_F(TextCacheFixture, NoTextureIsLargerThanTheRendererAllows)
{
    struct Case {
        char const* name;
        std::string text;
        int max_width;
    };
    Case const cases[] = {
        { "a long line, no width given", std::string(700000, 'W'), 0 },
        { "a long line, a width beyond the renderer", std::string(700000, 'W'), 1 << 30 },
        { "many lines", repeated("Line\n", 100000), 0 },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        auto const* rendered = cache->get(c.text, rt::FontWeight::Regular, rt::TextAlign::Left, 24, c.max_width);
        ASSERT_NE(rendered, nullptr);
        EXPECT_LE(rendered->width, cache->largest_width());
        EXPECT_LE(rendered->height, cache->largest_height());
        EXPECT_GT(rendered->width, 0);
    }
}

namespace {

// The frame composer draws a frame's quads only once the frame is complete, so every texture a
// frame fetched must live until then, however many score faces it shows: the chooser over a board
// shows more than the face cache keeps between frames. The bounds apply from the next frame on.
TEST_F(TextCacheFixture, EveryScoreFaceAFrameFetchedLivesUntilTheNextFrameBegins)
{
    cache->begin_frame();
    std::vector<backend::TextCache::Rendered const*> faces;
    for (int score = 0; score < 30; ++score) {
        auto const* face = cache->get(std::to_string(score), rt::FontWeight::Bold, rt::TextAlign::Center, 200, 0);
        ASSERT_NE(face, nullptr);
        faces.push_back(face);
    }
    for (int score = 0; score < 30; ++score) {
        SCOPED_TRACE(score);
        EXPECT_EQ(SDL_QueryTexture(faces[static_cast<std::size_t>(score)]->texture.get(), nullptr, nullptr, nullptr, nullptr), 0)
            << SDL_GetError();
        EXPECT_EQ(cache->get(std::to_string(score), rt::FontWeight::Bold, rt::TextAlign::Center, 200, 0), faces[static_cast<std::size_t>(score)])
            << "still the same face in the same frame";
    }
    cache->begin_frame();
    // The most recent faces stay for the next frame.
    EXPECT_EQ(cache->get("29", rt::FontWeight::Bold, rt::TextAlign::Center, 200, 0), faces[29]);
}

// A frame that shows more faces than the bounds (the chooser's miniatures) finds them all again in
// the next frame, not composed anew each frame; once frames show fewer, the faces no frame showed
// last go down to the bounds, and the ones still shown stay.
TEST_F(TextCacheFixture, TheFacesTheLastFrameShowedStayForTheNextWhateverTheBounds)
{
    auto face = [&](int score) { return cache->get(std::to_string(score), rt::FontWeight::Bold, rt::TextAlign::Center, 40, 0); };
    std::vector<backend::TextCache::Rendered const*> first;
    cache->begin_frame();
    for (int score = 0; score < 30; ++score)
        first.push_back(face(score));
    for (int frame = 0; frame < 3; ++frame) {
        cache->begin_frame();
        for (int score = 0; score < 30; ++score)
            ASSERT_EQ(face(score), first[static_cast<std::size_t>(score)]) << "frame " << frame << ", score " << score;
    }

    // Frames that show only two of them: the rest go, down to the bounds, at the next frame.
    EXPECT_EQ(cache->faces_held(), 30u);
    cache->begin_frame();
    EXPECT_EQ(face(3), first[3]);
    EXPECT_EQ(face(17), first[17]);
    cache->begin_frame();
    EXPECT_LE(cache->faces_held(), 12u);
    EXPECT_EQ(face(3), first[3]);
    EXPECT_EQ(face(17), first[17]);
}

}

// At rest the cache keeps only what the last frame drawn showed: the start-up's texts and a face
// shown before go, the name and the face on screen stay as they are, and a text that went is drawn
// again when it shows again.
TEST_F(TextCacheFixture, AtRestOnlyTheTextsTheLastFrameShowedStay)
{
    auto text = [&](std::string const& t) { return cache->get(t, rt::FontWeight::Bold, rt::TextAlign::Center, 40, 0); };
    cache->begin_frame();
    ASSERT_NE(text("Scoreboard"), nullptr);
    ASSERT_NE(text("7"), nullptr);
    auto const* name = text("Away Team");
    ASSERT_NE(name, nullptr);
    cache->begin_frame();
    EXPECT_EQ(text("Away Team"), name);
    auto const* face = text("8");
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(cache->texts_held(), 2u);
    EXPECT_EQ(cache->faces_held(), 2u);

    cache->trim();
    EXPECT_EQ(cache->texts_held(), 1u);
    EXPECT_EQ(cache->faces_held(), 1u);
    cache->begin_frame();
    EXPECT_EQ(text("Away Team"), name);
    EXPECT_EQ(text("8"), face);
    auto const* again = text("Scoreboard");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(SDL_QueryTexture(again->texture.get(), nullptr, nullptr, nullptr, nullptr), 0) << SDL_GetError();
    EXPECT_EQ(cache->texts_held(), 2u);
}

// A text's ink is the smallest rectangle that holds every texel with some alpha: drawn alone onto
// black, nothing shows outside it, and something shows on each of its four edges. A score face
// (composed from digit glyphs) and a general text both say where theirs is.
TEST_F(TextCacheFixture, ATextsInkHoldsEveryTexelThatShowsAndNoMore)
{
    for (std::string text : { "42", "Ag" }) {
        SCOPED_TRACE(text);
        auto const* rendered = cache->get(text, rt::FontWeight::Bold, rt::TextAlign::Center, 30, 0);
        ASSERT_NE(rendered, nullptr);
        ASSERT_LE(rendered->width, 64);
        ASSERT_LE(rendered->height, 64);
        SDL_Rect const& ink = rendered->ink.bounds;
        ASSERT_FALSE(SDL_RectEmpty(&ink));
        // Less than the line height around the glyphs.
        EXPECT_LT(ink.h, rendered->height);

        SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
        SDL_RenderClear(m_renderer);
        SDL_Rect at { 0, 0, rendered->width, rendered->height };
        SDL_RenderCopy(m_renderer, rendered->texture.get(), nullptr, &at);
        std::vector<Uint32> pixels(64 * 64);
        SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), 64 * 4);
        auto shows = [&](int x, int y) { return (pixels[static_cast<std::size_t>(y * 64 + x)] & 0xFFFFFFu) != 0; };
        bool top = false, bottom = false, left = false, right = false;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                SDL_Point p { x, y };
                if (!SDL_PointInRect(&p, &ink)) {
                    EXPECT_FALSE(shows(x, y)) << x << "," << y;
                    continue;
                }
                top = top || (y == ink.y && shows(x, y));
                bottom = bottom || (y == ink.y + ink.h - 1 && shows(x, y));
                left = left || (x == ink.x && shows(x, y));
                right = right || (x == ink.x + ink.w - 1 && shows(x, y));
            }
        }
        EXPECT_TRUE(top && bottom && left && right);
    }
}

#include "backend/sdl/text/TextCache.h"

#include "backend/sdl/drawing/Renderer.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/testing/TestRuntime.h"
#include "runtime/ui/Text.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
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

namespace {

// A name label and a score label in a scene drawn by the real renderer onto the fixture's surface.
class TextCacheDrawn : public TextCacheFixture {
protected:
    void SetUp() override
    {
        TextCacheFixture::SetUp();
        for (auto [name, y] : { std::pair { "Name", 600.0f }, std::pair { "Score", 300.0f } }) {
            auto& o = t.scene().add_root(name);
            o.transform().set_local_position({ 640, y, 0 });
            o.set_rect({ 460, 70 });
            auto& text = o.add_component<rt::Text>();
            text.set_font_size(38);
            (std::string(name) == "Name" ? name_label : score_label) = &text;
        }
        score_label->set_text("Score 12");
        renderer = std::make_unique<backend::Renderer>(m_renderer, *cache, backend::Projection::Triangles::SoftwareSafe);
    }
    void TearDown() override
    {
        renderer.reset();
        TextCacheFixture::TearDown();
    }
    void draw() { renderer->draw(t.scene(), t.runtime().canvas(), 720); }

    rt::TestRuntime t { 1280, 720 };
    rt::Text* name_label { nullptr };
    rt::Text* score_label { nullptr };
    std::unique_ptr<backend::Renderer> renderer;
};

}

// A name typed key by key shows a new text every frame: the label holds one texture and the cache
// a few texts it showed before, not one per key; a label that did not change keeps its texture.
TEST_F(TextCacheDrawn, ALabelWhoseTextKeepsChangingHoldsAFewTexturesNotOnePerText)
{
    std::size_t most = 0;
    for (int i = 0; i < 600; ++i) {
        name_label->set_text("Team " + std::to_string(i));
        draw();
        most = std::max(most, cache->texts_held());
    }
    EXPECT_LE(most, 12u) << "600 names were shown; the last few stay";
    EXPECT_GE(cache->texts_held(), 2u);

    // The score label's texture stayed all along: fetching it again makes no new one.
    std::size_t held = cache->texts_held();
    EXPECT_NE(cache->get("Score 12", rt::FontWeight::Regular, rt::TextAlign::Center, 38, 460, {}, score_label), nullptr);
    EXPECT_EQ(cache->texts_held(), held);
}

// The caret's two blinks, and a name typed back, come from the few texts kept aside: no new
// texture for them.
TEST_F(TextCacheDrawn, ATextShownAgainSoonIsTheSameTexture)
{
    rt::TextMarks on { .caret = 3, .caret_shown = true };
    rt::TextMarks off { .caret = 3, .caret_shown = false };
    auto fetch = [&](rt::TextMarks const& marks) {
        cache->begin_frame();
        auto const* got = cache->get("Ann", rt::FontWeight::Bold, rt::TextAlign::Center, 38, 460, marks, name_label);
        return got ? got->texture.get() : nullptr;
    };
    SDL_Texture* shown = fetch(on);
    SDL_Texture* hidden = fetch(off);
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(hidden, nullptr);
    EXPECT_NE(shown, hidden);
    for (int blink = 0; blink < 4; ++blink) {
        EXPECT_EQ(fetch(on), shown);
        EXPECT_EQ(fetch(off), hidden);
    }
    EXPECT_EQ(cache->texts_held(), 2u);
}

// An edit's marks are drawn in the text's own texels: the caret's room is kept whether it shows,
// the selection is a solid bar with the letters cut out, the composition is underlined.
TEST_F(TextCacheFixture, AnEditsMarksAreDrawnInTheTextsTexels)
{
    auto width_of = [&](std::string const& text, rt::TextMarks const& marks) {
        auto const* got = cache->get(text, rt::FontWeight::Bold, rt::TextAlign::Center, 38, 460, marks);
        return got ? got->width : -1;
    };
    int plain = width_of("Ann", {});
    int caret_on = width_of("Ann", { .caret = 3, .caret_shown = true });
    int caret_off = width_of("Ann", { .caret = 3, .caret_shown = false });
    EXPECT_GT(caret_on, plain);
    EXPECT_EQ(caret_on, caret_off) << "a blinking caret does not move a centred name";
    EXPECT_GT(width_of("", { .caret = 0, .caret_shown = true }), 0) << "an empty field being edited shows its caret";
    EXPECT_EQ(width_of("", {}), -1);

    // The inked area: the selection over the whole name reaches the top and bottom of the line
    // box, the plain name does not.
    auto ink_of = [&](rt::TextMarks const& marks) {
        return cache->get("Ann", rt::FontWeight::Bold, rt::TextAlign::Center, 38, 460, marks)->ink.bounds;
    };
    SDL_Rect plain_ink = ink_of({});
    SDL_Rect selected_ink = ink_of({ .caret = 3, .selection_begin = 0, .selection_end = 3 });
    SDL_Rect underlined_ink = ink_of({ .caret = 3, .underline_begin = 0, .underline_end = 3 });
    EXPECT_GT(selected_ink.h, plain_ink.h);
    EXPECT_GT(underlined_ink.y + underlined_ink.h, plain_ink.y + plain_ink.h) << "the underline lies below the letters";
}

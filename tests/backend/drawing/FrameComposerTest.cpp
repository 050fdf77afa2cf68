#include "backend/sdl/drawing/FrameComposer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 160;
// What draws each box, the same in every frame (as a component is).
int const kKeys[16] {};
constexpr int kHeight = 90;

// A flat quad as Projection makes it: two triangles over four corners, one colour.
struct Box {
    float x, y, w, h;
    SDL_Color colour;
    // Which of kKeys draws it; by default the one of its place in the frame.
    int key { -1 };
};

backend::Mesh mesh_of(Box const& b)
{
    backend::Mesh m;
    for (auto [x, y] : { std::pair { b.x, b.y }, { b.x + b.w, b.y }, { b.x, b.y + b.h }, { b.x + b.w, b.y + b.h } })
        m.vertices.push_back(SDL_Vertex { { x, y }, b.colour, { 0, 0 } });
    m.indices = { 0, 1, 2, 1, 3, 2 };
    return m;
}

// Draws frames through a composer that remembers earlier frames, and checks each against the same
// frame drawn by a composer that has seen nothing before (so it draws every item in order), on an
// output of its own. The remembering composer's output is a surface, which keeps what was drawn on
// it: with Output::Kept the composer may draw only where a frame changed.
class FrameComposerFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int k = 0; k < 2; ++k) {
            m_surfaces[k] = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
            ASSERT_NE(m_surfaces[k], nullptr) << SDL_GetError();
            m_renderers[k] = SDL_CreateSoftwareRenderer(m_surfaces[k]);
            ASSERT_NE(m_renderers[k], nullptr) << SDL_GetError();
        }
        m_renderer = m_renderers[0];
        m_composer.emplace(m_renderer);
    }
    void TearDown() override
    {
        m_composer.reset();
        for (int k = 0; k < 2; ++k) {
            SDL_DestroyRenderer(m_renderers[k]);
            SDL_FreeSurface(m_surfaces[k]);
        }
    }

    std::vector<Uint32> draw(backend::FrameComposer& composer, SDL_Renderer* renderer, std::vector<Box> const& boxes, SDL_Rect clip = { 0, 0, kWidth, kHeight })
    {
        composer.begin(clip, kWidth, kHeight);
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            auto const& b = boxes[i];
            composer.add(&kKeys[b.key >= 0 ? static_cast<std::size_t>(b.key) : i], 0, nullptr, backend::FrameComposer::Texels::Opaque, mesh_of(b), SDL_FRect { b.x, b.y, b.w, b.h });
        }
        composer.finish();
        std::vector<Uint32> pixels(static_cast<std::size_t>(kWidth * kHeight));
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), kWidth * 4);
        return pixels;
    }

    // The frame through the remembering composer, which must look as if drawn whole.
    backend::FrameComposer::Stats frame(std::vector<Box> const& boxes, SDL_Rect clip = { 0, 0, kWidth, kHeight })
    {
        auto composed = draw(*m_composer, m_renderer, boxes, clip);
        auto stats = m_composer->last_stats();
        // What is not drawn this frame is left as it was: start the fresh output from a colour
        // that no frame draws, so that a gap shows.
        SDL_FillRect(m_surfaces[1], nullptr, SDL_MapRGB(m_surfaces[1]->format, 255, 0, 255));
        backend::FrameComposer fresh(m_renderers[1]);
        auto whole = draw(fresh, m_renderers[1], boxes, clip);
        EXPECT_EQ(composed, whole);
        return stats;
    }

    std::optional<backend::FrameComposer> m_composer;
    SDL_Renderer* renderer() const { return m_renderer; }

    // The remembering composer's output [0] and the fresh one's [1].
    SDL_Surface* m_surfaces[2] {};
    SDL_Renderer* m_renderers[2] {};

private:
    SDL_Renderer* m_renderer { nullptr };
};

// The same, once for an output that is undefined after each frame and once for one that keeps it.
class FrameComposerOutputs : public FrameComposerFixture, public ::testing::WithParamInterface<backend::FrameComposer::Output> {
protected:
    void SetUp() override
    {
        FrameComposerFixture::SetUp();
        m_composer->set_output(GetParam());
    }
};

constexpr SDL_Color kBackground { 20, 30, 60, 255 };
constexpr SDL_Color kBlue { 30, 80, 200, 255 };
constexpr SDL_Color kRed { 200, 40, 40, 255 };
constexpr SDL_Color kCard { 40, 40, 48, 230 };
constexpr SDL_Color kShade { 0, 0, 0, 120 };

// The board's shape: a background under two halves that cover it, and on each half a card.
std::vector<Box> board(float blue_card_y, float red_card_y, SDL_Color blue_half = kBlue, float halves_down = 0, float shade_y = 60)
{
    return { { 0, 0, 160, 90, kBackground }, { 0, halves_down, 80, 90, blue_half }, { 25, blue_card_y, 30, 40, kCard },
        { 80, halves_down, 80, 90, kRed }, { 105, red_card_y, 30, 40, kCard }, { 20, shade_y, 120, 10, kShade } };
}

// Two translucent washes over each half of a board(), under its card: still layers deep enough
// under a moving card that copying them beats drawing them on an output that keeps its frames.
constexpr SDL_Color kWash { 255, 255, 255, 40 };
std::vector<Box> washed(std::vector<Box> const& b)
{
    std::vector<Box> out;
    for (std::size_t i = 0; i < b.size(); ++i) {
        out.push_back(b[i]);
        if (i == 1 || i == 3) {
            for (int k = 0; k < 2; ++k)
                out.push_back({ b[i].x, b[i].y, b[i].w, b[i].h, kWash });
        }
    }
    return out;
}

}

TEST_F(FrameComposerFixture, LeavesOutWhatOpaqueItemsAboveCoverTogether)
{
    auto stats = frame(board(20, 20));
    EXPECT_EQ(stats.items, 6);
    EXPECT_EQ(stats.culled, 1) << "the background lies wholly under the two halves";
    // A half that lets the background through keeps it.
    stats = frame(board(20, 20, SDL_Color { 30, 80, 200, 200 }));
    EXPECT_EQ(stats.culled, 0);
}

TEST_P(FrameComposerOutputs, MovingItemsOverStillLayersLookAsIfDrawnWhole)
{
    // The blue card moves, then both, then the red one alone, then they stop; a half changes colour
    // under them at the end. Every frame must equal the same frame drawn whole.
    struct Step {
        float blue_y, red_y;
        SDL_Color blue_half;
        float halves_down { 0 };
        float shade_y { 60 };
    };
    std::vector<Step> steps;
    steps.push_back({ 20, 20, kBlue });
    for (int i = 1; i <= 6; ++i)
        steps.push_back({ 20.0f + 3.5f * static_cast<float>(i), 20, kBlue });
    for (int i = 1; i <= 6; ++i)
        steps.push_back({ 41, 20.0f + 2.25f * static_cast<float>(i), kBlue });
    for (int i = 0; i < 3; ++i)
        steps.push_back({ 41, 33.5f, kBlue });
    steps.push_back({ 41, 33.5f, SDL_Color { 40, 90, 210, 255 } });
    steps.push_back({ 30, 33.5f, SDL_Color { 40, 90, 210, 255 } });
    // The halves flash while the shade moves (too much changes for the layers to be used), then
    // all is still: the layers, which last saw the shade where it was, must lose it there as well
    // as show it where it is.
    SDL_Color const flash { 90, 140, 250, 255 };
    steps.push_back({ 30, 33.5f, flash, 0, 40 });
    steps.push_back({ 30, 33.5f, SDL_Color { 40, 90, 210, 255 }, 0, 40 });
    steps.push_back({ 30, 33.5f, SDL_Color { 40, 90, 210, 255 }, 0, 40 });
    // Both halves move at once, then stay.
    for (int i = 0; i < 3; ++i)
        steps.push_back({ 30, 33.5f, SDL_Color { 40, 90, 210, 255 }, 12, 40 });
    steps.push_back({ 33, 33.5f, SDL_Color { 40, 90, 210, 255 }, 12, 40 });
    int from_layers = 0;
    bool rebuilt = false;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        auto stats = frame(washed(board(steps[i].blue_y, steps[i].red_y, steps[i].blue_half, steps[i].halves_down, steps[i].shade_y)));
        from_layers += stats.from_static_layers > 0 ? 1 : 0;
        rebuilt = rebuilt || stats.built_static_layers;
    }
    EXPECT_GT(from_layers, 0) << "the still halves are copied from the static layers";
    EXPECT_TRUE(rebuilt);
}

// What a frame costs in pixels: with one card moving over still layers, the layers are copied once
// over the whole output and only the card, and what lies over it, are drawn.
TEST_F(FrameComposerFixture, CountsThePixelsAFrameTouches)
{
    frame(board(20, 20));
    auto stats = frame(board(24, 20));
    // The layers are first built when something moves: cleared whole, then what stays still drawn
    // (the two halves, 0..81 and 79..160 by 0..90, and the red card; the shade lies over the
    // moving card and the background under the halves).
    EXPECT_EQ(stats.layer_pixels, kWidth * kHeight + 2 * 81 * 90 + 32 * 42);
    stats = frame(board(28, 20));
    EXPECT_EQ(stats.copied_pixels, kWidth * kHeight);
    // The card's bounds (a pixel of margin round 25..55 x 28..68) and the shade's (20..140 x
    // 60..70), which the card reaches, cut to the output.
    EXPECT_EQ(stats.drawn_pixels, 32 * 42 + 122 * 12);
    EXPECT_EQ(stats.layer_pixels, 0) << "the layers lost the card in the last frame";
    EXPECT_EQ(frame(board(28, 20)).drawn_pixels, 0) << "a still frame draws nothing over the layers";
}

TEST_F(FrameComposerFixture, FetchesTheTexturesOfShowingItemsOnlyFromTheTopDown)
{
    // A board under an opaque page: the page's texture is fetched first (it decides what it hides),
    // the two halves and the card under it never. An opaque fetch hides; a translucent one does not.
    std::vector<std::string> fetched;
    SDL_Texture* texture = SDL_CreateTexture(renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    ASSERT_NE(texture, nullptr) << SDL_GetError();
    auto fetch = [&](std::string name, backend::FrameComposer::Texels texels) {
        return [&fetched, name, texels, texture] {
            fetched.push_back(name);
            return backend::FrameComposer::Fetched { texture, texels };
        };
    };
    auto frame_with_page = [&](backend::FrameComposer::Texels page) {
        fetched.clear();
        m_composer->begin({ 0, 0, kWidth, kHeight }, kWidth, kHeight);
        Box halves[] = { { 0, 0, 80, 90, kBlue }, { 80, 0, 80, 90, kRed }, { 25, 20, 30, 40, kCard } };
        char const* names[] = { "blue", "red", "card" };
        for (int i = 0; i < 3; ++i)
            m_composer->add(&kKeys[i], 0, fetch(names[i], backend::FrameComposer::Texels::Opaque), mesh_of(halves[i]), SDL_FRect { halves[i].x, halves[i].y, halves[i].w, halves[i].h });
        Box cover { 0, 0, 160, 90, kBackground };
        m_composer->add(&kKeys[3], 0, fetch("page", page), mesh_of(cover), SDL_FRect { 0, 0, 160, 90 });
        m_composer->finish();
        return m_composer->last_stats();
    };
    auto stats = frame_with_page(backend::FrameComposer::Texels::Opaque);
    EXPECT_EQ(fetched, (std::vector<std::string> { "page" }));
    EXPECT_EQ(stats.fetched, 1);
    EXPECT_EQ(stats.culled, 3);
    stats = frame_with_page(backend::FrameComposer::Texels::Translucent);
    EXPECT_EQ(fetched, (std::vector<std::string> { "page", "card", "red", "blue" }));
    EXPECT_EQ(stats.culled, 0);
    SDL_DestroyTexture(texture);
}

INSTANTIATE_TEST_SUITE_P(Outputs, FrameComposerOutputs,
    ::testing::Values(backend::FrameComposer::Output::Undefined, backend::FrameComposer::Output::Kept),
    [](auto const& info) { return info.param == backend::FrameComposer::Output::Kept ? std::string("Kept") : std::string("Undefined"); });

// An output that keeps the last frame is drawn only where the frame changed, and damage() names
// those areas; whatever may have changed anywhere brings back a whole frame.
TEST_F(FrameComposerFixture, AKeptOutputIsDrawnOnlyWhereTheFrameChanged)
{
    m_composer->set_output(backend::FrameComposer::Output::Kept);
    using Rects = std::vector<SDL_Rect>;
    Rects const whole { { 0, 0, kWidth, kHeight } };
    auto rects = [](Rects const& r) {
        std::string text;
        for (auto const& x : r)
            text += "(" + std::to_string(x.x) + "," + std::to_string(x.y) + " " + std::to_string(x.w) + "x" + std::to_string(x.h) + ")";
        return text;
    };
    auto swapped = board(24, 20);
    swapped[2].key = 2;
    swapped[5].key = 5;
    std::swap(swapped[2], swapped[5]); // the card now over the shade it lay under
    auto unshaded = board(28, 24);
    unshaded.pop_back();
    SDL_Rect const inset { 4, 0, kWidth - 8, kHeight };
    struct Case {
        char const* what;
        std::vector<Box> boxes;
        Rects damage;
        bool invalidate { false };
        SDL_Rect clip { 0, 0, kWidth, kHeight };
    };
    std::vector<Case> const cases {
        { "the first frame", board(20, 20), whole },
        // The blue card's bounds (a pixel of margin round 25..55 x 20..60) before and after.
        { "the blue card moves down", board(24, 20), { { 24, 19, 32, 46 } } },
        { "nothing changes", board(24, 20), {} },
        { "both cards move", board(28, 24), { { 24, 23, 32, 46 }, { 104, 19, 32, 46 } } },
        { "the shade goes", unshaded, { { 19, 59, 122, 12 } } },
        { "the shade comes back", board(28, 24), { { 19, 59, 122, 12 } } },
        { "two items change places", swapped, whole },
        { "the halves change colour", board(24, 20, SDL_Color { 90, 140, 250, 255 }), whole },
        { "the output was drawn on", board(20, 20, SDL_Color { 90, 140, 250, 255 }), whole, true },
        { "the canvas clip changes", board(20, 20, SDL_Color { 90, 140, 250, 255 }), whole, false, inset },
        { "the card moves in the new clip", board(22, 20, SDL_Color { 90, 140, 250, 255 }), { { 24, 19, 32, 44 } }, false, inset },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.invalidate)
            m_composer->invalidate_output();
        auto stats = frame(c.boxes, c.clip);
        EXPECT_EQ(stats.drawn_whole, rects(c.damage) == rects(whole));
        EXPECT_EQ(rects(m_composer->damage()), rects(c.damage));
    }
}

// What a moving card costs on a kept output, inside its old and new bounds only (24..56 x 23..69),
// with the part of the shade that reaches into them (its bounds are 19..141 x 59..71). Over one
// opaque half the half is drawn again there, which costs what copying it would: no static layers.
// Over a half with two washes the layers are made once the card has moved in two frames in a row,
// and from then on copied.
TEST_F(FrameComposerFixture, CountsThePixelsOfAFrameDrawnWhereItChanged)
{
    m_composer->set_output(backend::FrameComposer::Output::Kept);
    frame(board(20, 20));
    frame(board(24, 20));
    auto stats = frame(board(28, 20));
    ASSERT_FALSE(stats.drawn_whole);
    EXPECT_FALSE(stats.built_static_layers);
    EXPECT_EQ(stats.copied_pixels, 0);
    EXPECT_EQ(stats.drawn_pixels, 32 * 46 + 32 * 42 + 32 * 10);

    frame(washed(board(20, 20)));
    stats = frame(washed(board(24, 20)));
    EXPECT_FALSE(stats.built_static_layers) << "one frame of change does not pay for the layers";
    // The half and its washes, the card, and the shade's top six rows (the area is 24..56 x 19..65).
    EXPECT_EQ(stats.drawn_pixels, 3 * 32 * 46 + 32 * 42 + 32 * 6);
    stats = frame(washed(board(28, 20)));
    ASSERT_FALSE(stats.drawn_whole);
    EXPECT_TRUE(stats.built_static_layers);
    EXPECT_EQ(stats.copied_pixels, 32 * 46);
    EXPECT_EQ(stats.drawn_pixels, 32 * 42 + 32 * 10);
}

// On a kept output the static layers are made only while the changes keep paying for them, over
// the area where frames change, and trim() lets them go without losing what the output shows:
// frames drawn whole (the halves change colour) and a single small change make none; every frame
// still looks as if drawn whole.
TEST_F(FrameComposerFixture, AKeptOutputMakesTheStaticLayersOnlyWhileTheyPay)
{
    m_composer->set_output(backend::FrameComposer::Output::Kept);
    auto built = [&](std::vector<Box> const& boxes) { return frame(boxes).built_static_layers; };
    EXPECT_FALSE(built(washed(board(20, 20))));
    EXPECT_FALSE(built(washed(board(20, 20, SDL_Color { 90, 140, 250, 255 }))));
    EXPECT_FALSE(built(washed(board(20, 20))));
    // The card moves once, then nothing changes, then it moves twice in a row.
    EXPECT_FALSE(built(washed(board(24, 20))));
    EXPECT_FALSE(built(washed(board(24, 20))));
    EXPECT_FALSE(built(washed(board(28, 20))));
    auto stats = frame(washed(board(32, 20)));
    EXPECT_TRUE(stats.built_static_layers);
    // The card's bounds at 28 and at 32 (24..56 x 27..73), out to a grid of 8 pixels (160 / 20).
    EXPECT_EQ(stats.layers_texture_pixels, 32 * 56);
    // Back where it was: inside the layers' area, which are used, not made again.
    stats = frame(washed(board(28, 20)));
    EXPECT_FALSE(stats.built_static_layers);
    EXPECT_GT(stats.from_static_layers, 0);
    // The red card moves too (its bounds 104..136 x 19..65): the area grows to take in both
    // cards, and no more: 24..136 x 16..80 on the grid.
    stats = frame(washed(board(32, 24)));
    EXPECT_TRUE(stats.built_static_layers);
    EXPECT_EQ(stats.layers_texture_pixels, 112 * 64);
    // Trimmed at rest, the output still holds the frame: nothing is drawn until a card moves, and
    // the layers come back after two frames of it.
    m_composer->trim();
    stats = frame(washed(board(32, 24)));
    EXPECT_EQ(stats.drawn_pixels, 0);
    EXPECT_FALSE(stats.drawn_whole);
    EXPECT_EQ(stats.layers_texture_pixels, 0);
    EXPECT_FALSE(built(washed(board(28, 24))));
    EXPECT_TRUE(built(washed(board(32, 24))));
}

// An item made late (a text, whose texture and mesh come together) is made only if it may show:
// under an opaque page that covers all it may reach, never; otherwise once, and drawn as if added
// whole.
TEST_F(FrameComposerFixture, MakesALateItemOnlyIfItMayShow)
{
    int made = 0;
    Box const label { 30, 30, 60, 20, kCard };
    auto frame_with = [&](bool page) {
        m_composer->begin({ 0, 0, kWidth, kHeight }, kWidth, kHeight);
        Box const half { 0, 0, 160, 90, kBlue };
        m_composer->add(&kKeys[0], 0, nullptr, backend::FrameComposer::Texels::Opaque, mesh_of(half), SDL_FRect { 0, 0, 160, 90 });
        m_composer->add_made_late(&kKeys[1], 0, [&](backend::Mesh& mesh) {
            ++made;
            mesh = mesh_of(label);
            return backend::FrameComposer::Fetched { nullptr, backend::FrameComposer::Texels::Translucent };
        });
        if (page) {
            Box const cover { 0, 0, 160, 90, kBackground };
            m_composer->add(&kKeys[2], 0, nullptr, backend::FrameComposer::Texels::Opaque, mesh_of(cover), SDL_FRect { 0, 0, 160, 90 });
        }
        m_composer->finish();
        return m_composer->last_stats();
    };
    auto stats = frame_with(true);
    EXPECT_EQ(made, 0);
    EXPECT_EQ(stats.culled, 2);
    stats = frame_with(false);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(stats.culled, 0);
    std::vector<Uint32> shown(static_cast<std::size_t>(kWidth * kHeight));
    SDL_RenderReadPixels(renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, shown.data(), kWidth * 4);
    backend::FrameComposer whole(renderer());
    EXPECT_EQ(draw(whole, renderer(), { { 0, 0, 160, 90, kBlue }, label }), shown);
}

// A card whose texture is opaque but for its corners hides the static layers under its middle: on a
// kept output they are not copied there as the card moves, and every frame still looks as if drawn
// whole.
TEST_F(FrameComposerFixture, TheLayersAreNotCopiedUnderTheOpaqueMiddleOfAMovingCard)
{
    m_composer->set_output(backend::FrameComposer::Output::Kept);
    constexpr int kW = 30, kH = 40, kCorner = 4;
    SDL_Texture* textures[2] {};
    for (int k = 0; k < 2; ++k) {
        std::vector<Uint32> texels(static_cast<std::size_t>(kW * kH), 0xFF2A3C5Au);
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x) {
                bool corner = (x < kCorner || x >= kW - kCorner) && (y < kCorner || y >= kH - kCorner);
                if (corner)
                    texels[static_cast<std::size_t>(y * kW + x)] = 0x402A3C5Au;
            }
        }
        textures[k] = SDL_CreateTexture(m_renderers[k], SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kW, kH);
        ASSERT_NE(textures[k], nullptr) << SDL_GetError();
        SDL_UpdateTexture(textures[k], nullptr, texels.data(), kW * 4);
        SDL_SetTextureBlendMode(textures[k], SDL_BLENDMODE_BLEND);
    }
    // The bands of whole opaque rows and columns, a texel inside, in texture coordinates.
    std::array<SDL_FRect, 2> const parts { SDL_FRect { 1.0f / kW, (kCorner + 1.0f) / kH, (kW - 2.0f) / kW, (kH - 2 * kCorner - 2.0f) / kH },
        SDL_FRect { (kCorner + 1.0f) / kW, 1.0f / kH, (kW - 2 * kCorner - 2.0f) / kW, (kH - 2.0f) / kH } };
    auto draw_card_at = [&](backend::FrameComposer& composer, int k, float y) {
        composer.begin({ 0, 0, kWidth, kHeight }, kWidth, kHeight);
        // Each half with two washes over it, so that on this kept output the layers pay.
        auto halves = board(20, 20);
        for (std::size_t i = 0; i < 2; ++i) {
            Box const& half = halves[i == 0 ? 1 : 3];
            composer.add(&kKeys[i], 0, nullptr, backend::FrameComposer::Texels::Opaque, mesh_of(half), SDL_FRect {});
            for (std::size_t k = 0; k < 2; ++k)
                composer.add(&kKeys[3 + 2 * i + k], 0, nullptr, backend::FrameComposer::Texels::Translucent,
                    mesh_of({ half.x, half.y, half.w, half.h, kWash }), SDL_FRect {});
        }
        backend::Mesh card = mesh_of({ 25, y, kW, kH, SDL_Color { 255, 255, 255, 255 } });
        float const uv[4][2] = { { 0, 0 }, { 1, 0 }, { 0, 1 }, { 1, 1 } };
        for (std::size_t v = 0; v < 4; ++v)
            card.vertices[v].tex_coord = { uv[v][0], uv[v][1] };
        SDL_Texture* texture = textures[k];
        composer.add(&kKeys[2], 0, [texture, &parts] { return backend::FrameComposer::Fetched { texture, backend::FrameComposer::Texels::Translucent, parts }; },
            card, SDL_FRect {});
        composer.finish();
        std::vector<Uint32> pixels(static_cast<std::size_t>(kWidth * kHeight));
        SDL_RenderReadPixels(m_renderers[k], nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), kWidth * 4);
        return pixels;
    };
    backend::FrameComposer::Stats stats;
    for (float y : { 20.0f, 24.0f, 28.0f, 31.5f, 31.5f }) {
        SCOPED_TRACE(y);
        auto kept = draw_card_at(*m_composer, 0, y);
        stats = m_composer->last_stats();
        SDL_FillRect(m_surfaces[1], nullptr, SDL_MapRGB(m_surfaces[1]->format, 255, 0, 255));
        backend::FrameComposer fresh(m_renderers[1]);
        EXPECT_EQ(kept, draw_card_at(fresh, 1, y));
        if (y == 28.0f) {
            ASSERT_FALSE(stats.drawn_whole);
            // The card's old and new bounds are 32 by 46 pixels. Its band of whole opaque rows
            // is 30 by 32 texels, of which a texel and a pixel and a half all round stay copied:
            // about 25 by 27 pixels are not.
            EXPECT_GT(stats.copied_pixels, 0);
            EXPECT_LE(stats.copied_pixels, 32 * 46 - 24 * 26);
        }
    }
    for (auto* texture : textures)
        SDL_DestroyTexture(texture);
}

// Items whose every pixel has full alpha may be drawn without blending: the frame is the same,
// the textures keep their own blend mode for other draws, and such an item, turned out of the
// screen plane so that no outline says where it covers, still hides what lies wholly under its
// middle.
TEST_F(FrameComposerFixture, SolidItemsDrawnWithoutBlendingLookTheSameAndHideWhatIsUnder)
{
    constexpr int kW = 40, kH = 40;
    SDL_Texture* textures[2] {};
    for (int k = 0; k < 2; ++k) {
        std::vector<Uint32> texels(static_cast<std::size_t>(kW * kH));
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x)
                texels[static_cast<std::size_t>(y * kW + x)] = 0xFF000000u | static_cast<Uint32>((x * 6) << 16 | (y * 6) << 8 | 90);
        }
        textures[k] = SDL_CreateTexture(m_renderers[k], SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kW, kH);
        ASSERT_NE(textures[k], nullptr) << SDL_GetError();
        SDL_UpdateTexture(textures[k], nullptr, texels.data(), kW * 4);
        SDL_SetTextureBlendMode(textures[k], SDL_BLENDMODE_BLEND);
    }
    auto draw_with = [&](backend::FrameComposer& composer, int k) {
        composer.begin({ 0, 0, kWidth, kHeight }, kWidth, kHeight);
        composer.add(&kKeys[0], 0, nullptr, backend::FrameComposer::Texels::Opaque, mesh_of({ 0, 0, 160, 90, kBackground }), SDL_FRect { 0, 0, 160, 90 });
        composer.add(&kKeys[1], 0, nullptr, backend::FrameComposer::Texels::Opaque, mesh_of({ 60, 40, 10, 10, kRed }), SDL_FRect {});
        // A card turned back about its horizontal middle: its top edge narrower than its bottom.
        backend::Mesh card;
        SDL_Color white { 255, 255, 255, 255 };
        card.vertices = { { { 44, 20 }, white, { 0, 0 } }, { { 96, 20 }, white, { 1, 0 } }, { { 40, 70 }, white, { 0, 1 } }, { { 100, 70 }, white, { 1, 1 } } };
        card.indices = { 0, 1, 2, 1, 3, 2 };
        SDL_Texture* texture = textures[k];
        composer.add(&kKeys[2], 0, [texture] { return backend::FrameComposer::Fetched { texture, backend::FrameComposer::Texels::Opaque }; }, card, backend::Outline {});
        composer.add(&kKeys[3], 0, nullptr, backend::FrameComposer::Texels::Opaque, mesh_of({ 20, 75, 120, 8, kBlue }), SDL_FRect { 20, 75, 120, 8 });
        composer.finish();
        std::vector<Uint32> pixels(static_cast<std::size_t>(kWidth * kHeight));
        SDL_RenderReadPixels(m_renderers[k], nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), kWidth * 4);
        return pixels;
    };
    backend::FrameComposer unblended(m_renderers[0], backend::FrameComposer::SolidItems::Unblended);
    backend::FrameComposer blended(m_renderers[1], backend::FrameComposer::SolidItems::Blended);
    EXPECT_EQ(draw_with(unblended, 0), draw_with(blended, 1));
    // The small box lies wholly under the middle of the turned card.
    EXPECT_EQ(unblended.last_stats().culled, 1);

    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(textures[0], &mode);
    EXPECT_EQ(mode, SDL_BLENDMODE_BLEND);
    SDL_GetRenderDrawBlendMode(m_renderers[0], &mode);
    EXPECT_EQ(mode, SDL_BLENDMODE_BLEND);
    for (auto* texture : textures)
        SDL_DestroyTexture(texture);
}

// An item placed at a coordinate that is not a number, infinite, or finite but far past the range
// of an int (a colour panel opened on a stored NaN put its handles there) is not drawn and hides
// nothing: the frame is the board's own. Under the sanitizers a cast of such a coordinate to an
// int would stop the test.
TEST_F(FrameComposerFixture, AnItemAtACoordinateOffEveryPixelIsNotDrawn)
{
    float const nan = std::numeric_limits<float>::quiet_NaN();
    float const inf = std::numeric_limits<float>::infinity();
    float const largest = std::numeric_limits<float>::max();
    struct Case {
        char const* name;
        Box box;
    };
    Case const cases[] = {
        { "x not a number", { nan, 20, 60, 40, kBlue } },
        { "every coordinate not a number", { nan, nan, nan, nan, kBlue } },
        { "infinite width", { 10, 20, inf, 40, kBlue } },
        { "y at minus infinity", { 10, -inf, 60, 40, kBlue } },
        { "far past the right", { 1e30f, 20, 60, 40, kBlue } },
        { "far past the top", { 10, -largest, 60, 40, kBlue } },
    };
    auto const plain = board(20, 20);
    auto const expected = draw(*m_composer, renderer(), plain);
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        auto with = plain;
        with.push_back(c.box);
        m_composer.emplace(renderer());
        EXPECT_EQ(draw(*m_composer, renderer(), with), expected);
        EXPECT_EQ(m_composer->last_stats().culled, 1) << "only the background, under the two halves";
        // And in a frame after the board's own, where only what changed is drawn.
        m_composer->set_output(backend::FrameComposer::Output::Kept);
        frame(plain);
        frame(with);
    }
}

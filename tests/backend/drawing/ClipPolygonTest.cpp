#include "backend/sdl/drawing/ClipPolygon.h"

#include <gtest/gtest.h>

#include <cmath>

using backend::ClipPolygon;
using backend::Mesh;

namespace {

float area(ClipPolygon const& p)
{
    float a = 0;
    for (std::size_t i = 0; i < p.size(); ++i)
        a += p[i].x * p[(i + 1) % p.size()].y - p[(i + 1) % p.size()].x * p[i].y;
    return std::abs(a) / 2;
}

float mesh_area(Mesh const& m)
{
    float a = 0;
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        auto p = m.vertices[static_cast<std::size_t>(m.indices[i])].position;
        auto q = m.vertices[static_cast<std::size_t>(m.indices[i + 1])].position;
        auto r = m.vertices[static_cast<std::size_t>(m.indices[i + 2])].position;
        a += std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) / 2;
    }
    return a;
}

// A 10 x 10 square at the origin as two triangles, texture u = x / 10, red fading to blue along x.
Mesh square()
{
    Mesh m;
    auto vertex = [](float x, float y) {
        auto t = static_cast<Uint8>(std::lround(255 * x / 10));
        return SDL_Vertex { { x, y }, { static_cast<Uint8>(255 - t), 0, t, 255 }, { x / 10, y / 10 } };
    };
    m.vertices = { vertex(0, 0), vertex(10, 0), vertex(10, 10), vertex(0, 10) };
    m.indices = { 0, 1, 2, 0, 2, 3 };
    return m;
}

}

TEST(ClipPolygon, IntersectsConvexPolygonsOfEitherWinding)
{
    ClipPolygon a { { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } };
    ClipPolygon b { { 5, 5 }, { 15, 5 }, { 15, 15 }, { 5, 15 } };
    ClipPolygon b_reversed(b.rbegin(), b.rend());
    EXPECT_NEAR(area(backend::intersect(a, b)), 25, 1e-4);
    EXPECT_NEAR(area(backend::intersect(a, b_reversed)), 25, 1e-4);
    // A diamond inside the square is kept whole; one far away leaves nothing.
    ClipPolygon diamond { { 5, 1 }, { 9, 5 }, { 5, 9 }, { 1, 5 } };
    EXPECT_NEAR(area(backend::intersect(diamond, a)), 32, 1e-4);
    ClipPolygon far { { 50, 50 }, { 60, 50 }, { 60, 60 } };
    EXPECT_TRUE(backend::intersect(a, far).empty());
    EXPECT_TRUE(backend::intersect(a, {}).empty());
}

TEST(ClipPolygon, CutsTrianglesAndInterpolatesAlongTheCut)
{
    // The left half of the square, as a turned mask edge would leave it.
    Mesh out;
    backend::clip_mesh(square(), { { -5, -5 }, { 5, -5 }, { 5, 15 }, { -5, 15 } }, out);
    EXPECT_NEAR(mesh_area(out), 50, 1e-3);
    for (auto const& v : out.vertices) {
        EXPECT_LE(v.position.x, 5 + 1e-4);
        // Texture and colour follow the position: u = x / 10, blue = 255 x / 10.
        EXPECT_NEAR(v.tex_coord.x, v.position.x / 10, 1e-4);
        EXPECT_NEAR(v.color.b, 255 * v.position.x / 10, 1.0);
    }
    // A diagonal cut keeps half as well; a clip outside keeps nothing.
    Mesh diagonal;
    backend::clip_mesh(square(), { { 0, 0 }, { 10, 10 }, { -10, 10 } }, diagonal);
    EXPECT_NEAR(mesh_area(diagonal), 50, 1e-3);
    Mesh none;
    backend::clip_mesh(square(), { { 20, 20 }, { 30, 20 }, { 30, 30 } }, none);
    EXPECT_TRUE(none.indices.empty());
}

// What the frame composer relies on to let a clipped quad hide what lies under it: a rectangle
// counts as inside only when clip_mesh would leave its triangles as they are.
TEST(ClipPolygon, ContainsARectangleOnlyWhenNothingOfItIsCut)
{
    ClipPolygon square { { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } };
    ClipPolygon reversed(square.rbegin(), square.rend());
    ClipPolygon diamond { { 5, -1 }, { 11, 5 }, { 5, 11 }, { -1, 5 } };
    struct Case {
        ClipPolygon const* clip;
        SDL_FRect rect;
        bool inside;
    } const cases[] = {
        { &square, { 2, 2, 6, 6 }, true },
        { &reversed, { 2, 2, 6, 6 }, true },
        { &square, { 0, 0, 10, 10 }, true }, // edges touching
        { &square, { 2, 2, 9, 6 }, false },  // out past one side
        { &square, { -3, -3, 20, 20 }, false },
        { &diamond, { 3, 3, 4, 4 }, true },
        { &diamond, { 0, 0, 10, 10 }, false }, // corners cut off
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rect.x << "," << c.rect.y << " " << c.rect.w << "x" << c.rect.h);
        EXPECT_EQ(backend::contains(*c.clip, c.rect), c.inside);
        if (c.inside) {
            Mesh quad;
            quad.vertices = { { { c.rect.x, c.rect.y }, {}, {} }, { { c.rect.x + c.rect.w, c.rect.y }, {}, {} },
                { { c.rect.x + c.rect.w, c.rect.y + c.rect.h }, {}, {} }, { { c.rect.x, c.rect.y + c.rect.h }, {}, {} } };
            quad.indices = { 0, 1, 2, 0, 2, 3 };
            Mesh out;
            backend::clip_mesh(quad, *c.clip, out);
            EXPECT_NEAR(mesh_area(out), c.rect.w * c.rect.h, 1e-3);
            // Nothing cut: every vertex is one of the rectangle's corners.
            for (auto const& v : out.vertices) {
                EXPECT_TRUE(v.position.x == c.rect.x || v.position.x == c.rect.x + c.rect.w);
                EXPECT_TRUE(v.position.y == c.rect.y || v.position.y == c.rect.y + c.rect.h);
            }
        }
    }
    EXPECT_FALSE(backend::contains({}, { 0, 0, 1, 1 }));
}

TEST(ClipPolygon, InscribedRectsLieInsideTheClipAndKeepAllButTheCutCorner)
{
    SDL_FRect page { 0, 0, 100, 60 };
    auto inside = [](ClipPolygon const& clip, SDL_FRect const& r) { return backend::contains(clip, r); };
    // A clip that holds the whole page gives the page; one that misses it gives nothing.
    ClipPolygon whole { { -1, -1 }, { 101, -1 }, { 101, 61 }, { -1, 61 } };
    auto rects = backend::inscribed_rects(whole, page);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].w, 100);
    EXPECT_TRUE(backend::inscribed_rects({ { 200, 0 }, { 300, 0 }, { 300, 60 } }, page).empty());
    // A dog-eared corner: the cut runs from (0, 50) to (10, 60); the page keeps two rectangles
    // beside the 10 x 10 corner box, each inside the clip, together everything but that box.
    ClipPolygon dog_ear { { 0, 0 }, { 100, 0 }, { 100, 60 }, { 10, 60 }, { 0, 50 } };
    rects = backend::inscribed_rects(dog_ear, page);
    ASSERT_EQ(rects.size(), 2u);
    for (auto const& r : rects)
        EXPECT_TRUE(inside(dog_ear, r)) << r.x << "," << r.y << " " << r.w << "x" << r.h;
    EXPECT_FLOAT_EQ(rects[0].w * rects[0].h, 90 * 60); // right of the box
    EXPECT_FLOAT_EQ(rects[1].w * rects[1].h, 100 * 50); // above the box
    // A clip rotated inside the page: what is kept is still inside it, however little.
    ClipPolygon diamond { { 50, 0 }, { 100, 30 }, { 50, 60 }, { 0, 30 } };
    for (auto const& r : backend::inscribed_rects(diamond, page))
        EXPECT_TRUE(r.w <= 0 || r.h <= 0 || inside(diamond, r));
}

#include "backend/sdl/ClipPolygon.h"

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

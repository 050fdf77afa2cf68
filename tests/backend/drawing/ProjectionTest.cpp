#include "backend/sdl/drawing/Projection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

using backend::Mesh;
using backend::Projection;
using backend::Quad;

namespace {

rt::Canvas canvas_for(int width, int height)
{
    rt::Canvas c;
    c.set_screen_size(width, height);
    return c;
}

rt::Affine place(rt::Vec3 position, rt::Vec3 euler = {}, rt::Vec3 scale = { 1, 1, 1 })
{
    return rt::Affine::trs(position, rt::Quat::from_euler_degrees(euler), scale);
}

float triangle_area(Mesh const& m, std::size_t first_index)
{
    auto p = [&](std::size_t i) { return m.vertices[static_cast<std::size_t>(m.indices[first_index + i])].position; };
    auto a = p(0), b = p(1), c = p(2);
    return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
}

}

TEST(Projection, AFlatQuadLandsWhereTheCanvasMappingPutsItWithYFlipped)
{
    struct Case {
        int width, height;
        SDL_FPoint top_left, bottom_right;
    };
    // A 200x100 quad centred at canvas (200, 150): canvas x 100..300, y 100..200.
    Case const cases[] = {
        { 1280, 720, { 100, 520 }, { 300, 620 } },
        // Square output: scale 0.78125, a canvas of 1280x1280 filling it.
        { 1000, 1000, { 78.125f, 843.75f }, { 234.375f, 921.875f } },
        // Wide output: scale 1, a canvas of 1600x720.
        { 1600, 720, { 100, 520 }, { 300, 620 } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.width);
        Projection projection(canvas_for(c.width, c.height), c.height);
        Mesh mesh;
        ASSERT_TRUE(projection.append(place({ 200, 150, 0 }), Quad { -100, -50, 100, 50 }, mesh));
        ASSERT_EQ(mesh.vertices.size(), 4u);
        ASSERT_EQ(mesh.indices.size(), 6u);
        auto const& tl = mesh.vertices[0];
        auto const& br = mesh.vertices[3];
        EXPECT_NEAR(tl.position.x, c.top_left.x, 1e-3);
        EXPECT_NEAR(tl.position.y, c.top_left.y, 1e-3);
        EXPECT_NEAR(br.position.x, c.bottom_right.x, 1e-3);
        EXPECT_NEAR(br.position.y, c.bottom_right.y, 1e-3);
        // Texture row 0 is at the top.
        EXPECT_FLOAT_EQ(tl.tex_coord.x, 0);
        EXPECT_FLOAT_EQ(tl.tex_coord.y, 0);
        EXPECT_FLOAT_EQ(br.tex_coord.x, 1);
        EXPECT_FLOAT_EQ(br.tex_coord.y, 1);
    }
}

TEST(Projection, DrawsNothingThatCannotBeSeen)
{
    struct Case {
        char const* what;
        rt::Affine world;
        Quad quad;
    };
    Quad const card { -100, -50, 100, 50 };
    Case const cases[] = {
        { "zero scale", place({ 640, 360, 0 }, {}, { 0, 0, 1 }), card },
        { "zero vertical scale (a closed dialog)", place({ 640, 360, 0 }, {}, { 1, 0, 1 }), card },
        { "edge-on about x", place({ 640, 360, 0 }, { 90, 0, 0 }), card },
        // Away from the camera's axis the perspective would show a sliver of an edge-on card.
        { "edge-on about x, off centre", place({ 1000, 100, 0 }, { 90, 0, 0 }), card },
        { "edge-on about x, the other way", place({ 200, 600, 0 }, { 270, 0, 0 }), card },
        { "edge-on about y", place({ 640, 360, 0 }, { 0, 90, 0 }), card },
        { "behind the camera", place({ 640, 360, 3000 }), card },
        { "empty rectangle", place({ 640, 360, 0 }), Quad { 0, 0, 0, 50 } },
    };
    Projection projection(canvas_for(1280, 720), 720);
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        Mesh mesh;
        EXPECT_FALSE(projection.append(c.world, c.quad, mesh));
        EXPECT_TRUE(mesh.vertices.empty());
        EXPECT_TRUE(mesh.indices.empty());
    }
}

TEST(Projection, ACardTurnedAboutXIsATrapezoidInPerspective)
{
    Projection projection(canvas_for(1280, 720), 720);
    Mesh flat, turned;
    Quad card { -100, -100, 100, 100 };
    ASSERT_TRUE(projection.append(place({ 640, 360, 0 }), card, flat));
    // +45 degrees about x brings the top edge towards the viewer.
    ASSERT_TRUE(projection.append(place({ 640, 360, 0 }, { 45, 0, 0 }), card, turned));

    auto const& v = turned.vertices;
    auto const& top_left = v.front();
    auto const& bottom_right = v.back();
    // The first and last vertex of the top row and of the bottom row.
    std::size_t columns = 0;
    while (columns + 1 < v.size() && v[columns + 1].position.y == top_left.position.y)
        ++columns;
    auto const& top_right = v[columns];
    auto const& bottom_left = v[v.size() - 1 - columns];
    float top_width = top_right.position.x - top_left.position.x;
    float bottom_width = bottom_right.position.x - bottom_left.position.x;
    EXPECT_GT(top_width, 200.0f);
    EXPECT_LT(bottom_width, 200.0f);
    // Foreshortened: shorter than the flat card, though more than cos(45) of it.
    float height = bottom_left.position.y - top_left.position.y;
    EXPECT_LT(height, 200.0f);
    EXPECT_GT(height, 200.0f * std::cos(0.25f * 3.14159265f));
    // Cut into strips so textures follow the perspective; the flat card needs none.
    EXPECT_GT(turned.vertices.size(), 4u);
    EXPECT_EQ(flat.vertices.size(), 4u);
}

TEST(Projection, CutsLargeTexturedQuadsForTheSoftwareRenderer)
{
    Quad screen { -640, -360, 640, 360 };
    screen.texture_extent = 1280;
    Mesh any, safe;
    ASSERT_TRUE(Projection(canvas_for(1280, 720), 720).append(place({ 640, 360, 0 }), screen, any));
    ASSERT_TRUE(Projection(canvas_for(1280, 720), 720, Projection::Triangles::SoftwareSafe).append(place({ 640, 360, 0 }), screen, safe));
    EXPECT_EQ(any.indices.size(), 6u);
    ASSERT_GT(safe.indices.size(), 6u);
    float total = 0;
    for (std::size_t i = 0; i < safe.indices.size(); i += 3) {
        float area = triangle_area(safe, i);
        EXPECT_LE(area * 1280.0, Projection::kSoftwareTriangleLimit);
        total += area;
    }
    EXPECT_NEAR(total, 1280.0f * 720.0f, 1.0f);
}

TEST(Projection, SnapsFlatQuadsToWholePixels)
{
    Projection projection(canvas_for(1280, 720), 720);
    Quad text { 0.3f, 0.2f, 50.3f, 20.2f };
    Mesh loose, snapped;
    projection.append(place({ 10, 10, 0 }), text, loose);
    text.snap = true;
    projection.append(place({ 10, 10, 0 }), text, snapped);
    EXPECT_NEAR(loose.vertices[0].position.x, 10.3f, 1e-3);
    EXPECT_FLOAT_EQ(snapped.vertices[0].position.x, 10.0f);
    EXPECT_FLOAT_EQ(snapped.vertices[0].position.y, 690.0f);
    // The size is kept: texels still map one to one.
    EXPECT_FLOAT_EQ(snapped.vertices[3].position.x - snapped.vertices[0].position.x, 50.0f);
    EXPECT_FLOAT_EQ(snapped.vertices[3].position.y - snapped.vertices[0].position.y, 20.0f);
}

// A turned card's texture follows its triangles within each strip, not the perspective. On GL the
// strips are coarser (fewer edges to fill twice), but the texture stays within 0.6 px of where the
// perspective puts it, mid-strip, for a board-sized card at any turn; SDL's software renderer gets
// four times the strips.
TEST(Projection, TurnedCardsStayWithinAFractionOfAPixelOfThePerspective)
{
    Quad card { -190, -230, 190, 230 };
    auto error = [&](Projection::Triangles triangles, float degrees, std::size_t& rows) {
        Projection projection(canvas_for(1280, 720), 720, triangles);
        Mesh mesh;
        auto world = place({ 640, 360, 0 }, { degrees, 0, 0 });
        EXPECT_TRUE(projection.append(world, card, mesh));
        // The vertices come row by row; the first of each row lies on the left edge.
        std::size_t per_row = 1;
        while (per_row < mesh.vertices.size() && mesh.vertices[per_row].position.y == mesh.vertices[0].position.y)
            ++per_row;
        std::vector<SDL_FPoint> left;
        for (std::size_t k = 0; k < mesh.vertices.size(); k += per_row)
            left.push_back(mesh.vertices[k].position);
        rows = left.size() - 1;
        auto exact = [&](float f) { return *projection.to_pixels(world.apply({ card.x0, card.y1 + f * (card.y0 - card.y1), 0 })); };
        float worst = 0;
        for (std::size_t i = 0; i + 1 < left.size(); ++i) {
            SDL_FPoint corner = exact(static_cast<float>(i) / static_cast<float>(rows));
            EXPECT_NEAR(corner.y, left[i].y, 1e-2f) << "rows evenly cut";
            SDL_FPoint mid = exact((static_cast<float>(i) + 0.5f) / static_cast<float>(rows));
            SDL_FPoint along { (left[i].x + left[i + 1].x) / 2, (left[i].y + left[i + 1].y) / 2 };
            worst = std::max(worst, std::hypot(mid.x - along.x, mid.y - along.y));
        }
        return worst;
    };
    for (float degrees : { 20.0f, 45.0f, 70.0f, 85.0f }) {
        SCOPED_TRACE(degrees);
        std::size_t gl_rows = 0, software_rows = 0;
        EXPECT_LT(error(Projection::Triangles::Any, degrees, gl_rows), 0.6f);
        EXPECT_LT(error(Projection::Triangles::SoftwareSafe, degrees, software_rows), 0.1f);
        EXPECT_GT(software_rows, gl_rows);
    }
}

// A part of a quad is drawn where it lies in the whole: its texture coordinates and colours are
// the whole's at the same place, a snapped text moves by the whole's snap (so its texels stay one
// to one), and a turned part follows the same perspective, in strips of its own. The whole part is the whole quad, vertex
// for vertex; an empty part draws nothing.
TEST(Projection, APartOfAQuadLandsWhereItLiesInTheWhole)
{
    Projection projection(canvas_for(1280, 720), 720);
    Quad whole { 0.3f, 0.2f, 50.3f, 40.2f, 0.1f, 0.2f, 0.9f, 0.6f };
    whole.top = { 200, 100, 0, 255 };
    whole.bottom = { 0, 100, 200, 255 };
    whole.snap = true;
    Quad part = whole;
    part.part = { 0.2f, 0.25f, 0.5f, 0.5f };
    struct Case {
        char const* what;
        rt::Affine world;
    };
    Case const cases[] = { { "flat, snapped", place({ 10, 10, 0 }) }, { "turned about x", place({ 600, 300, 0 }, { 50, 0, 0 }) },
        { "turned about y", place({ 600, 300, 0 }, { 0, 65, 0 }) } };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        Mesh in_whole, in_part;
        ASSERT_TRUE(projection.append(c.world, whole, in_whole));
        ASSERT_TRUE(projection.append(c.world, part, in_part));
        // Where the whole puts a point of the part, from the whole's corners: exact when flat, and
        // along the perspective's own mapping when turned.
        auto expected = [&](float u, float v) {
            rt::Vec3 local { whole.x0 + (whole.x1 - whole.x0) * u, whole.y1 + (whole.y0 - whole.y1) * v, 0 };
            auto p = *projection.to_pixels(c.world.apply(local));
            // The snap of the whole: its top-left corner to whole pixels.
            auto corner = *projection.to_pixels(c.world.apply({ whole.x0, whole.y1, 0 }));
            bool flat = std::string(c.what) == "flat, snapped";
            return flat ? SDL_FPoint { p.x + std::round(corner.x) - corner.x, p.y + std::round(corner.y) - corner.y } : p;
        };
        for (auto const& vertex : in_part.vertices) {
            float u = (vertex.tex_coord.x - whole.u0) / (whole.u1 - whole.u0);
            float v = (vertex.tex_coord.y - whole.v0) / (whole.v1 - whole.v0);
            EXPECT_GE(u, 0.2f - 1e-4f);
            EXPECT_LE(u, 0.7f + 1e-4f);
            EXPECT_GE(v, 0.25f - 1e-4f);
            EXPECT_LE(v, 0.75f + 1e-4f);
            SDL_FPoint at = expected(u, v);
            EXPECT_NEAR(vertex.position.x, at.x, 1e-3f);
            EXPECT_NEAR(vertex.position.y, at.y, 1e-3f);
            EXPECT_NEAR(vertex.color.r, 200 * (1 - v), 1);
            EXPECT_NEAR(vertex.color.b, 200 * v, 1);
        }
        EXPECT_NEAR(in_part.vertices.front().tex_coord.x, 0.1f + 0.8f * 0.2f, 1e-5f);
        EXPECT_NEAR(in_part.vertices.back().tex_coord.y, 0.2f + 0.4f * 0.75f, 1e-5f);

        Mesh again;
        Quad whole_part = whole;
        whole_part.part = { 0, 0, 1, 1 };
        ASSERT_TRUE(projection.append(c.world, whole_part, again));
        ASSERT_EQ(again.vertices.size(), in_whole.vertices.size());
        EXPECT_EQ(std::memcmp(again.vertices.data(), in_whole.vertices.data(), again.vertices.size() * sizeof(SDL_Vertex)), 0);
        EXPECT_EQ(again.indices, in_whole.indices);

        // A board-sized card's soft top edge is cut into as many strips as its own depth change
        // asks for, far fewer than the card.
        Quad card { -190, -230, 190, 230 };
        Quad edge = card;
        edge.part = { 0, 0, 1, 0.08f };
        Mesh card_mesh, edge_mesh;
        ASSERT_TRUE(projection.append(c.world, card, card_mesh));
        ASSERT_TRUE(projection.append(c.world, edge, edge_mesh));
        if (std::string(c.what) == "turned about x") {
            EXPECT_GT(card_mesh.vertices.size(), 2 * edge_mesh.vertices.size());
        }

        Quad none = whole;
        none.part = { 0, 0, 0, 0 };
        Mesh nothing;
        EXPECT_FALSE(projection.append(c.world, none, nothing));
        EXPECT_TRUE(nothing.vertices.empty());
    }
}

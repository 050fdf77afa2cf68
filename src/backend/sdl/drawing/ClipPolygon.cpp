/*
 * Cuts convex polygons, rectangles and triangle meshes to a convex clip area. cut() does the
 * clipping for both plain points and full vertices, with side() deciding what lies inside;
 * intersect() and clip_mesh() are built on it. contains() uses the same side test without cutting,
 * and inscribed_rects() combines it with intersect() to find what a clipped rectangle still
 * covers. Nothing is kept between calls.
 */
#include "backend/sdl/drawing/ClipPolygon.h"

#include <algorithm>

#include <cmath>
#include <cstddef>

namespace backend {

namespace {

// Twice the signed area: positive for counter-clockwise corners in a y-up frame.
float signed_area(ClipPolygon const& p)
{
    // Callers here use only the sign. With y pointing down, the square (0,0), (1,0), (1,1), (0,1)
    // gives 2 although it runs clockwise on screen.
    float a = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        auto const& u = p[i];
        auto const& v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a;
}

// Which side of edge a->b a point lies on, with `winding` making inside positive.
float side(SDL_FPoint a, SDL_FPoint b, SDL_FPoint p, float winding)
{
    // The cross product is the distance from the edge's line times the edge length, and 0 on the
    // line. For one edge, two results can therefore be compared to find where a segment crosses
    // it.
    return winding * ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x));
}

// Worked out in floats so that b may be below a: 200 to 100 at 0.25 gives 175. With t from 0 to 1
// the result stays within a Uint8.
Uint8 mix(Uint8 a, Uint8 b, float t) { return static_cast<Uint8>(std::lround(static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t)); }

SDL_Vertex mix(SDL_Vertex const& a, SDL_Vertex const& b, float t)
{
    SDL_Vertex v;
    v.position = { a.position.x + (b.position.x - a.position.x) * t, a.position.y + (b.position.y - a.position.y) * t };
    v.color = { mix(a.color.r, b.color.r, t), mix(a.color.g, b.color.g, t), mix(a.color.b, b.color.b, t), mix(a.color.a, b.color.a, t) };
    v.tex_coord = { a.tex_coord.x + (b.tex_coord.x - a.tex_coord.x) * t, a.tex_coord.y + (b.tex_coord.y - a.tex_coord.y) * t };
    return v;
}

// Each clip edge in turn keeps the half of the polygon on its inner side, which leaves the common
// part only because the clip is convex. `position` reads a point's place and `between` makes the
// new point on a cut.
template<typename Point, typename Position, typename Mix>
std::vector<Point> cut(std::vector<Point> const& subject, ClipPolygon const& clip, Position position, Mix between)
{
    float winding = signed_area(clip) < 0 ? -1.0f : 1.0f;
    std::vector<Point> current = subject;
    for (std::size_t e = 0; e < clip.size() && !current.empty(); ++e) {
        SDL_FPoint a = clip[e];
        SDL_FPoint b = clip[(e + 1) % clip.size()];
        std::vector<Point> next;
        for (std::size_t i = 0; i < current.size(); ++i) {
            Point const& p = current[i];
            Point const& q = current[(i + 1) % current.size()];
            float sp = side(a, b, position(p), winding);
            float sq = side(a, b, position(q), winding);
            if (sp >= 0)
                next.push_back(p);
            // The segment crosses the edge here: sides of 3 and -1 put the cut at t = 3 / 4. One
            // side is negative and the other is not, so the divisor is never 0. A corner exactly
            // on the edge can come out twice.
            if ((sp >= 0) != (sq >= 0))
                next.push_back(between(p, q, sp / (sp - sq)));
        }
        current = std::move(next);
    }
    return current;
}

}

ClipPolygon intersect(ClipPolygon const& subject, ClipPolygon const& clip)
{
    // A clip without corners has no edges to cut with, so cut() would hand the subject back whole.
    if (subject.size() < 3 || clip.size() < 3)
        return {};
    return cut(subject, clip, [](SDL_FPoint p) { return p; },
        [](SDL_FPoint p, SDL_FPoint q, float t) { return SDL_FPoint { p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t }; });
}

bool contains(ClipPolygon const& clip, SDL_FRect const& rect)
{
    if (clip.size() < 3)
        return false;
    float winding = signed_area(clip) < 0 ? -1.0f : 1.0f;
    SDL_FPoint const corners[4] = { { rect.x, rect.y }, { rect.x + rect.w, rect.y }, { rect.x + rect.w, rect.y + rect.h }, { rect.x, rect.y + rect.h } };
    // Testing the four corners is enough, as the clip is convex. A rectangle of zero size tests a
    // single point.
    for (std::size_t e = 0; e < clip.size(); ++e) {
        for (auto const& corner : corners) {
            if (side(clip[e], clip[(e + 1) % clip.size()], corner, winding) < 0)
                return false;
        }
    }
    return true;
}

std::vector<SDL_FRect> inscribed_rects(ClipPolygon const& clip, SDL_FRect const& rect)
{
    if (contains(clip, rect))
        return { rect };
    SDL_FPoint const corners[4] = { { rect.x, rect.y }, { rect.x + rect.w, rect.y }, { rect.x + rect.w, rect.y + rect.h }, { rect.x, rect.y + rect.h } };
    ClipPolygon kept = intersect(ClipPolygon(std::begin(corners), std::end(corners)), clip);
    if (kept.size() < 3)
        return {};
    // Cut points carry rounding errors, so a corner is recognised within a thousandth of a pixel.
    auto is_corner = [&](SDL_FPoint p) {
        return std::any_of(std::begin(corners), std::end(corners), [&](SDL_FPoint c) { return std::abs(c.x - p.x) < 1e-3f && std::abs(c.y - p.y) < 1e-3f; });
    };
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    auto take = [&](SDL_FPoint p) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    };
    // At least one corner is taken, since contains() has already refused the rectangle, so the box
    // always gets real bounds.
    for (auto const& c : corners) {
        if (!contains(clip, SDL_FRect { c.x, c.y, 0, 0 }))
            take(c);
    }
    for (auto const& p : kept) {
        if (!is_corner(p))
            take(p);
    }
    std::vector<SDL_FRect> rects;
    // Beside the cut-off box across (left or right of it, whichever is wider) and along.
    float left = x0 - rect.x, right = rect.x + rect.w - x1;
    // Take a 100 by 100 rectangle at the origin whose top right corner is cut from (60,0) to
    // (100,40). The box is x 60 to 100, y 0 to 40, so this adds the left strip, 60 wide and full
    // height, and the next step the bottom one, 60 high and full width. The two overlap.
    if (std::max(left, right) > 0)
        rects.push_back(left >= right ? SDL_FRect { rect.x, rect.y, left, rect.h } : SDL_FRect { x1, rect.y, right, rect.h });
    float top = y0 - rect.y, bottom = rect.y + rect.h - y1;
    if (std::max(top, bottom) > 0)
        rects.push_back(top >= bottom ? SDL_FRect { rect.x, rect.y, rect.w, top } : SDL_FRect { rect.x, y1, rect.w, bottom });
    return rects;
}

void clip_mesh(Mesh const& in, ClipPolygon const& clip, Mesh& out)
{
    if (clip.size() < 3)
        return;
    for (std::size_t i = 0; i + 2 < in.indices.size(); i += 3) {
        std::vector<SDL_Vertex> triangle { in.vertices[static_cast<std::size_t>(in.indices[i])],
            in.vertices[static_cast<std::size_t>(in.indices[i + 1])], in.vertices[static_cast<std::size_t>(in.indices[i + 2])] };
        auto piece = cut(triangle, clip, [](SDL_Vertex const& v) { return v.position; },
            [](SDL_Vertex const& p, SDL_Vertex const& q, float t) { return mix(p, q, t); });
        if (piece.size() < 3)
            continue;
        // Indices count from the vertices already in `out`, so several meshes can be appended to
        // it.
        int base = static_cast<int>(out.vertices.size());
        out.vertices.insert(out.vertices.end(), piece.begin(), piece.end());
        // A fan from the first corner, valid because a cut triangle stays convex: five corners
        // give (0,1,2), (0,2,3) and (0,3,4).
        for (std::size_t k = 1; k + 1 < piece.size(); ++k) {
            out.indices.push_back(base);
            out.indices.push_back(base + static_cast<int>(k));
            out.indices.push_back(base + static_cast<int>(k + 1));
        }
    }
}

}

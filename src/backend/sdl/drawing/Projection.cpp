#include "backend/sdl/drawing/Projection.h"

#include <algorithm>
#include <cmath>

namespace backend {

namespace {

constexpr float kMinVisibleArea = 0.01f; // square pixels
constexpr float kEdgeOn = 1e-3f;         // cosine of the angle to the screen's normal, about 0.06 degrees from edge-on
// Canvas units of depth change per strip. Within a strip the texture follows its triangles, not
// the perspective; at 48 units that is off by at most about half a pixel mid-strip on a card
// turned across the canvas's height, which nobody sees, while every strip costs a GPU (or Mesa's
// software GL) the pixels along its edges twice. SDL's own software renderer gets finer strips:
// its pictures are the ones compared byte for byte.
constexpr float kDepthPerStrip = 48.0f;
constexpr float kDepthPerSoftwareStrip = 12.0f;
constexpr int kMaxStrips = 24;

Uint8 mix(Uint8 a, Uint8 b, float t)
{
    return static_cast<Uint8>(std::lround(static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t));
}

SDL_Color mix(SDL_Color a, SDL_Color b, float t)
{
    return { mix(a.r, b.r, t), mix(a.g, b.g, t), mix(a.b, b.b, t), mix(a.a, b.a, t) };
}

int strips_for(float depth_change, float per_strip)
{
    return std::clamp(static_cast<int>(std::ceil(std::abs(depth_change) / per_strip)), 1, kMaxStrips);
}

}

Projection::Projection(rt::Canvas const& canvas, int output_height, Triangles triangles)
    : m_canvas(canvas)
    , m_vanishing(canvas.centre())
    , m_output_height(static_cast<float>(output_height))
    , m_triangles(triangles)
{
}

std::optional<SDL_FPoint> Projection::to_pixels(rt::Vec3 p) const
{
    float denominator = kCameraDistance - p.z;
    if (denominator < 1.0f)
        return std::nullopt;
    float f = kCameraDistance / denominator;
    float cx = m_vanishing.x, cy = m_vanishing.y;
    rt::Vec2 screen = m_canvas.canvas_to_screen({ cx + (p.x - cx) * f, cy + (p.y - cy) * f });
    return SDL_FPoint { screen.x, m_output_height - screen.y };
}

bool Projection::append(rt::Affine const& world, Quad const& q, Mesh& out, std::optional<SDL_FRect>* outline) const
{
    if (outline)
        outline->reset();
    if (q.x1 <= q.x0 || q.y1 <= q.y0)
        return false;
    // A quad turned a quarter about an axis in the screen plane is edge-on to the screen; it draws
    // nothing even where the perspective would show a sliver of it.
    rt::Vec3 ax { world.m[0][0], world.m[1][0], world.m[2][0] };
    rt::Vec3 ay { world.m[0][1], world.m[1][1], world.m[2][1] };
    rt::Vec3 normal { ax.y * ay.z - ax.z * ay.y, ax.z * ay.x - ax.x * ay.z, ax.x * ay.y - ax.y * ay.x };
    float length = std::sqrt(normal.x * normal.x + normal.y * normal.y + normal.z * normal.z);
    if (length == 0 || std::abs(normal.z) < kEdgeOn * length)
        return false;
    rt::Vec3 top_left = world.apply({ q.x0, q.y1, 0 });
    rt::Vec3 top_right = world.apply({ q.x1, q.y1, 0 });
    rt::Vec3 bottom_left = world.apply({ q.x0, q.y0, 0 });
    rt::Vec3 bottom_right = world.apply({ q.x1, q.y0, 0 });

    auto tl = to_pixels(top_left), tr = to_pixels(top_right), bl = to_pixels(bottom_left), br = to_pixels(bottom_right);
    if (!tl || !tr || !bl || !br)
        return false;
    // Twice the signed area of the projected outline: zero for a zero scale and for an edge-on quad.
    float area = ((tl->x * tr->y - tr->x * tl->y) + (tr->x * br->y - br->x * tr->y) + (br->x * bl->y - bl->x * br->y)
                     + (bl->x * tl->y - tl->x * bl->y))
        * 0.5f;
    if (std::abs(area) < kMinVisibleArea)
        return false;

    SDL_FPoint shift { 0, 0 };
    bool flat = top_left.z == 0 && top_right.z == 0 && bottom_left.z == 0 && bottom_right.z == 0;
    if (q.snap && flat && std::abs(tl->y - tr->y) < 1e-3f && std::abs(tl->x - bl->x) < 1e-3f)
        shift = { std::round(tl->x) - tl->x, std::round(tl->y) - tl->y };

    // Only the part from here on: its corners, and where it lies in the whole's texture and colours;
    // its strips are as many as its own depth asks for.
    float pu0 = q.part.x, pv0 = q.part.y, pu1 = q.part.x + q.part.w, pv1 = q.part.y + q.part.h;
    if (pu0 != 0 || pv0 != 0 || pu1 != 1 || pv1 != 1) {
        if (pu1 <= pu0 || pv1 <= pv0)
            return false;
        auto corner = [&](float u, float v) { return world.apply({ q.x0 + (q.x1 - q.x0) * u, q.y1 + (q.y0 - q.y1) * v, 0 }); };
        top_left = corner(pu0, pv0);
        top_right = corner(pu1, pv0);
        bottom_left = corner(pu0, pv1);
        bottom_right = corner(pu1, pv1);
        tl = to_pixels(top_left);
        tr = to_pixels(top_right);
        bl = to_pixels(bottom_left);
        br = to_pixels(bottom_right);
        if (!tl || !tr || !bl || !br)
            return false;
    }

    float per_strip = m_triangles == Triangles::SoftwareSafe ? kDepthPerSoftwareStrip : kDepthPerStrip;
    int columns = std::max(strips_for(top_right.z - top_left.z, per_strip), strips_for(bottom_right.z - bottom_left.z, per_strip));
    int rows = std::max(strips_for(bottom_left.z - top_left.z, per_strip), strips_for(bottom_right.z - top_right.z, per_strip));
    if (m_triangles == Triangles::SoftwareSafe && q.texture_extent > 0) {
        double needed = std::abs(area) * q.texture_extent / (2.0 * kSoftwareTriangleLimit);
        double have = static_cast<double>(rows) * columns;
        if (needed > have) {
            int k = static_cast<int>(std::ceil(std::sqrt(needed / have)));
            rows *= k;
            columns *= k;
        }
    }

    if (outline && flat && tl->y == tr->y && bl->y == br->y && tl->x == bl->x && tr->x == br->x) {
        float x0 = std::min(tl->x, tr->x) + shift.x, x1 = std::max(tl->x, tr->x) + shift.x;
        float y0 = std::min(tl->y, bl->y) + shift.y, y1 = std::max(tl->y, bl->y) + shift.y;
        *outline = SDL_FRect { x0, y0, x1 - x0, y1 - y0 };
    }

    int base = static_cast<int>(out.vertices.size());
    for (int r = 0; r <= rows; ++r) {
        float v = pv0 + (pv1 - pv0) * static_cast<float>(r) / static_cast<float>(rows);
        SDL_Color color = mix(q.top, q.bottom, v);
        for (int c = 0; c <= columns; ++c) {
            float u = pu0 + (pu1 - pu0) * static_cast<float>(c) / static_cast<float>(columns);
            SDL_FPoint p;
            if (rows == 1 && columns == 1) {
                p = r == 0 ? (c == 0 ? *tl : *tr) : (c == 0 ? *bl : *br);
            } else {
                rt::Vec3 local { q.x0 + (q.x1 - q.x0) * u, q.y1 + (q.y0 - q.y1) * v, 0 };
                auto projected = to_pixels(world.apply(local));
                if (!projected) {
                    out.vertices.resize(static_cast<std::size_t>(base));
                    return false;
                }
                p = *projected;
            }
            out.vertices.push_back(SDL_Vertex {
                { p.x + shift.x, p.y + shift.y }, color, { q.u0 + (q.u1 - q.u0) * u, q.v0 + (q.v1 - q.v0) * v } });
        }
    }
    int stride = columns + 1;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            int a = base + r * stride + c;
            int b = a + 1, d = a + stride, e = d + 1;
            out.indices.insert(out.indices.end(), { a, b, d, b, e, d });
        }
    }
    return true;
}

}

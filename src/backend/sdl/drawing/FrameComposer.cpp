#include "backend/sdl/drawing/FrameComposer.h"

#include "backend/sdl/drawing/ClipPolygon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>

namespace backend {

namespace {

// Only the largest opaque items above are tried when looking for cover; more would cost more than
// the pixels they might save.
constexpr std::size_t kMostCovers = 32;
// On a kept output the static layers' texture is made once drawing the layers under the changed
// areas costs more than copying them by this share of the output, in this many frames in a row:
// a card turning over a board saves about half a screen of pixels a frame, dots lighting up on a
// page next to nothing, and the one partly changed frame at the end of a page peeling off (or of
// any other change drawn whole) would make a screen-sized texture to use it once.
constexpr double kLayersPayFrom = 1.0 / 16;
constexpr int kPayingFramesBeforeLayers = 2;
// The static layers' area on a kept output keeps to a grid of this many squares across the
// output (64 pixels at 1280).
constexpr int kLayersGridAcross = 20;

bool empty(SDL_Rect const& r) { return r.w <= 0 || r.h <= 0; }

// Pixel bounds are worked out in floats and cut to this far past the origin before they become
// ints: far beyond any output, and far enough inside an int that neither the cast nor a margin
// added to the result can overflow, however far off a coordinate is. Non-finite coordinates
// never get here: an item with one is not drawn.
constexpr float kFarPixel = 1 << 24;
int floor_pixel(float v) { return static_cast<int>(std::floor(std::clamp(v, -kFarPixel, kFarPixel))); }
int ceil_pixel(float v) { return static_cast<int>(std::ceil(std::clamp(v, -kFarPixel, kFarPixel))); }

bool finite(SDL_FPoint p) { return std::isfinite(p.x) && std::isfinite(p.y); }
bool finite(SDL_FRect const& r) { return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.w) && std::isfinite(r.h); }

bool overlaps(SDL_Rect const& a, SDL_Rect const& b)
{
    return !empty(a) && !empty(b) && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

SDL_Rect intersection(SDL_Rect const& a, SDL_Rect const& b)
{
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return { x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0) };
}

// What is left of `r` around `in`, a rectangle inside it: the strips above and below, and those
// left and right of it (some of them empty).
std::array<SDL_Rect, 4> around(SDL_Rect const& r, SDL_Rect const& in)
{
    return { {
        { r.x, r.y, r.w, in.y - r.y },                          // above
        { r.x, in.y + in.h, r.w, r.y + r.h - (in.y + in.h) },   // below
        { r.x, in.y, in.x - r.x, in.h },                        // left
        { in.x + in.w, in.y, r.x + r.w - (in.x + in.w), in.h }, // right
    } };
}

// Whether the union of `covers[from..]` contains `r`: what a cover leaves of `r` (up to four
// rectangles) must be covered by the covers after it.
bool covered(SDL_Rect const& r, std::vector<SDL_Rect> const& covers, std::size_t from)
{
    if (empty(r))
        return true;
    for (std::size_t i = from; i < covers.size(); ++i) {
        SDL_Rect const& c = covers[i];
        if (!overlaps(r, c))
            continue;
        for (auto const& piece : around(r, intersection(r, c))) {
            if (!covered(piece, covers, i + 1))
                return false;
        }
        return true;
    }
    return false;
}

}

FrameComposer::FrameComposer(SDL_Renderer* renderer, SolidItems solid_items)
    : m_renderer(renderer)
    , m_solid_items(solid_items)
{
}

void FrameComposer::reset_textures()
{
    m_cache.reset();
    m_cached.clear();
    m_previous.clear();
    m_cache_whole = false;
    m_cache_failed = false;
    m_output_holds_previous = false;
}

void FrameComposer::trim()
{
    m_cache.reset();
    m_cached = {};
    m_cache_whole = false;
    m_paying_frames = 0;
    // Cleared at the next begin() anyway: the frame before last, and the working meshes.
    m_frame = {};
    m_batch = {};
    m_made = {};
    // The last frame stays (the next one is told from it), but not the room of the largest frame
    // so far: a scene built in steps under the loading page adds over a thousand items a frame.
    m_previous.items.shrink_to_fit();
    m_previous.vertices.shrink_to_fit();
    m_previous.indices.shrink_to_fit();
}

void FrameComposer::set_output(Output output)
{
    m_output = output;
    m_output_holds_previous = false;
}

void FrameComposer::invalidate_output() { m_output_holds_previous = false; }

void FrameComposer::begin(SDL_Rect clip, int output_width, int output_height)
{
    m_clip = clip;
    m_width = output_width;
    m_height = output_height;
    m_frame.clear();
    m_fetches.clear();
    m_makes.clear();
}

void FrameComposer::add(void const* key, int piece, SDL_Texture* texture, Texels texels, Mesh const& mesh, Outline const& outline)
{
    add_item(key, piece, texture, texels, -1, mesh, outline);
}

void FrameComposer::add(void const* key, int piece, Fetch fetch, Mesh const& mesh, Outline const& outline)
{
    if (mesh.indices.empty())
        return;
    m_fetches.push_back(std::move(fetch));
    add_item(key, piece, nullptr, Texels::Translucent, static_cast<int>(m_fetches.size()) - 1, mesh, outline);
}

void FrameComposer::add_made_late(void const* key, int piece, Make make)
{
    m_makes.push_back(std::move(make));
    Item item { key, piece, nullptr, 0, 0, 0, 0, 0, m_clip, {}, true, true, {}, static_cast<int>(m_makes.size()) - 1, true };
    item.visible = !empty(item.bounds);
    m_frame.items.push_back(item);
}

void FrameComposer::take_mesh(Item& item, Mesh const& mesh)
{
    item.first_vertex = static_cast<std::uint32_t>(m_frame.vertices.size());
    item.vertex_count = static_cast<std::uint32_t>(mesh.vertices.size());
    item.first_index = static_cast<std::uint32_t>(m_frame.indices.size());
    item.index_count = static_cast<std::uint32_t>(mesh.indices.size());
    item.opaque_vertices = true;
    // A vertex off every number line (a NaN or infinite coordinate, from a colour or a value that
    // was never a number) has no place on the output: the item is not drawn at all.
    bool drawable = std::all_of(mesh.vertices.begin(), mesh.vertices.end(),
        [](SDL_Vertex const& v) { return finite(v.position) && finite(v.tex_coord); });
    if (mesh.vertices.empty() || !drawable) {
        item.vertex_count = 0;
        item.index_count = 0;
        item.bounds = {};
        item.visible = false;
        return;
    }
    float min_x = 1e30f, min_y = 1e30f, max_x = -1e30f, max_y = -1e30f;
    for (auto const& v : mesh.vertices) {
        min_x = std::min(min_x, v.position.x);
        min_y = std::min(min_y, v.position.y);
        max_x = std::max(max_x, v.position.x);
        max_y = std::max(max_y, v.position.y);
        item.opaque_vertices = item.opaque_vertices && v.color.a == 255;
    }
    // A pixel of margin: a triangle's edge pixels and linear filtering stay inside the bounds.
    SDL_Rect extent { floor_pixel(min_x) - 1, floor_pixel(min_y) - 1, 0, 0 };
    extent.w = ceil_pixel(max_x) + 1 - extent.x;
    extent.h = ceil_pixel(max_y) + 1 - extent.y;
    item.bounds = intersection(extent, m_clip);
    item.visible = !empty(item.bounds);
    m_frame.vertices.insert(m_frame.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
    m_frame.indices.insert(m_frame.indices.end(), mesh.indices.begin(), mesh.indices.end());
}

void FrameComposer::add_item(void const* key, int piece, SDL_Texture* texture, Texels texels, int fetch, Mesh const& mesh, Outline const& outline)
{
    if (mesh.indices.empty())
        return;
    Item item { key, piece, texture, 0, 0, 0, 0, 0, {}, {}, true, true, {}, fetch };
    take_mesh(item, mesh);
    // An opaque axis-aligned rectangle covers every pixel wholly inside it with its own colour,
    // whatever was there.
    for (int k = 0; k < outline.count; ++k) {
        SDL_FRect const& r = outline.rects[static_cast<std::size_t>(k)];
        if (!finite(r) || !std::isfinite(r.x + r.w) || !std::isfinite(r.y + r.h))
            continue;
        int x0 = ceil_pixel(r.x), y0 = ceil_pixel(r.y);
        SDL_Rect inside { x0, y0, floor_pixel(r.x + r.w) - x0, floor_pixel(r.y + r.h) - y0 };
        item.inside[static_cast<std::size_t>(k)] = intersection(inside, m_clip);
    }
    if (fetch < 0)
        settle_texture(item, texture, texels);
    m_frame.items.push_back(item);
}

void FrameComposer::settle_texture(Item& item, SDL_Texture* texture, Texels texels, std::array<SDL_FRect, 2> const& opaque_parts)
{
    item.texture = texture;
    item.texture_serial = serial_of(texture);
    bool solid = (texture == nullptr || texels == Texels::Opaque) && item.opaque_vertices;
    item.solid = solid;
    item.opaque = solid ? item.inside : std::array<SDL_Rect, 2> {};
    if (solid && texture && empty(item.opaque[0]) && empty(item.opaque[1])) {
        // Turned, it hides what lies under the image of all it draws.
        SDL_FRect uv { 1, 1, 0, 0 };
        float u1 = 0, v1 = 0;
        for (std::uint32_t k = 0; k < item.vertex_count; ++k) {
            SDL_FPoint t = m_frame.vertices[item.first_vertex + k].tex_coord;
            uv.x = std::min(uv.x, t.x);
            uv.y = std::min(uv.y, t.y);
            u1 = std::max(u1, t.x);
            v1 = std::max(v1, t.y);
        }
        if (u1 > uv.x && v1 > uv.y) {
            uv.w = u1 - uv.x;
            uv.h = v1 - uv.y;
            item.opaque[0] = intersection(image_of(item, uv), m_clip);
        }
    }
    if (!solid && texture && item.opaque_vertices) {
        for (std::size_t k = 0; k < opaque_parts.size(); ++k) {
            if (opaque_parts[k].w > 0 && opaque_parts[k].h > 0)
                item.opaque[k] = intersection(image_of(item, opaque_parts[k]), m_clip);
        }
    }
    item.fetch = -1;
}

SDL_Rect FrameComposer::image_of(Item const& item, SDL_FRect const& uv) const
{
    // Each corner of the part where the triangle that holds it in texture coordinates puts it.
    auto place = [&](float u, float v) -> std::optional<SDL_FPoint> {
        for (std::uint32_t t = 0; t + 2 < item.index_count; t += 3) {
            SDL_Vertex const* c[3];
            for (int k = 0; k < 3; ++k)
                c[k] = &m_frame.vertices[item.first_vertex + static_cast<std::uint32_t>(m_frame.indices[item.first_index + t + static_cast<std::uint32_t>(k)])];
            float du1 = c[1]->tex_coord.x - c[0]->tex_coord.x, dv1 = c[1]->tex_coord.y - c[0]->tex_coord.y;
            float du2 = c[2]->tex_coord.x - c[0]->tex_coord.x, dv2 = c[2]->tex_coord.y - c[0]->tex_coord.y;
            float det = du1 * dv2 - du2 * dv1;
            if (std::abs(det) < 1e-9f)
                continue;
            float pu = u - c[0]->tex_coord.x, pv = v - c[0]->tex_coord.y;
            float b1 = (pu * dv2 - du2 * pv) / det, b2 = (du1 * pv - pu * dv1) / det;
            constexpr float kOn = 1e-4f;
            if (b1 < -kOn || b2 < -kOn || b1 + b2 > 1 + kOn)
                continue;
            return SDL_FPoint { c[0]->position.x + b1 * (c[1]->position.x - c[0]->position.x) + b2 * (c[2]->position.x - c[0]->position.x),
                c[0]->position.y + b1 * (c[1]->position.y - c[0]->position.y) + b2 * (c[2]->position.y - c[0]->position.y) };
        }
        return std::nullopt;
    };
    std::array<std::optional<SDL_FPoint>, 4> corners { place(uv.x, uv.y), place(uv.x + uv.w, uv.y), place(uv.x + uv.w, uv.y + uv.h),
        place(uv.x, uv.y + uv.h) };
    std::array<float, 4> xs {}, ys {};
    for (std::size_t k = 0; k < 4; ++k) {
        if (!corners[k])
            return {};
        xs[k] = corners[k]->x;
        ys[k] = corners[k]->y;
    }
    // The rectangle between the two middle x and the two middle y of the corners, which lies in
    // the quadrilateral they make when its sides run roughly along the axes (checked below).
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    // Inside by more than the mesh strays from the perspective between its strips, and than a
    // pixel's sample reaches.
    constexpr float kMargin = 1.5f;
    float x0 = xs[1] + kMargin, x1 = xs[2] - kMargin, y0 = ys[1] + kMargin, y1 = ys[2] - kMargin;
    if (!finite(SDL_FRect { x0, y0, x1, y1 }) || x1 <= x0 || y1 <= y0)
        return {};
    ClipPolygon quad;
    for (auto const& p : corners)
        quad.push_back(*p);
    if (!contains(quad, SDL_FRect { x0, y0, x1 - x0, y1 - y0 }))
        return {};
    int left = ceil_pixel(x0), top = ceil_pixel(y0);
    return { left, top, floor_pixel(x1) - left, floor_pixel(y1) - top };
}

void FrameComposer::settle(Item& item)
{
    if (item.fetch < 0)
        return;
    ++m_stats.fetched;
    if (!item.made_late) {
        Fetched got = m_fetches[static_cast<std::size_t>(item.fetch)]();
        settle_texture(item, got.texture, got.texels, got.opaque_parts);
        return;
    }
    m_made.clear();
    Fetched got = m_makes[static_cast<std::size_t>(item.fetch)](m_made);
    take_mesh(item, m_made);
    item.visible = item.visible && !m_made.indices.empty();
    settle_texture(item, got.texture, got.texels, got.opaque_parts);
}

std::uintptr_t FrameComposer::serial_of(SDL_Texture* texture)
{
    if (!texture)
        return 0;
    // Numbered on first sight; a texture made later at a freed one's address starts unnumbered.
    auto serial = reinterpret_cast<std::uintptr_t>(SDL_GetTextureUserData(texture));
    if (serial == 0) {
        serial = m_next_serial++;
        SDL_SetTextureUserData(texture, reinterpret_cast<void*>(serial));
    }
    return serial;
}

bool FrameComposer::same(Frame const& a, Item const& x, Frame const& b, Item const& y)
{
    return x.key == y.key && x.piece == y.piece && x.texture_serial == y.texture_serial && x.vertex_count == y.vertex_count && x.index_count == y.index_count
        && std::memcmp(&a.vertices[x.first_vertex], &b.vertices[y.first_vertex], x.vertex_count * sizeof(SDL_Vertex)) == 0
        && std::memcmp(&a.indices[x.first_index], &b.indices[y.first_index], x.index_count * sizeof(int)) == 0;
}

void FrameComposer::cull()
{
    std::vector<SDL_Rect> covers;
    for (auto it = m_frame.items.rbegin(); it != m_frame.items.rend(); ++it) {
        if (!it->visible)
            continue;
        if (covered(it->bounds, covers, 0)) {
            it->visible = false;
            ++m_stats.culled;
            continue;
        }
        settle(*it);
        if (!it->visible)
            continue;
        for (auto const& opaque : it->opaque) {
            if (!empty(opaque) && covers.size() < kMostCovers)
                covers.push_back(opaque);
        }
    }
}

double FrameComposer::area(SDL_Rect const& r) { return empty(r) ? 0 : static_cast<double>(r.w) * r.h; }

double FrameComposer::submit(std::vector<std::size_t> const& items, SDL_Rect const& within, SDL_Point origin)
{
    double pixels = 0;
    SDL_Texture* texture = nullptr;
    bool solid = false;
    auto flush = [&] {
        if (!m_batch.indices.empty()) {
            // SDL takes the blend mode with each draw; unblended items have the texture's (or
            // the renderer's) set to none for theirs only.
            SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
            if (solid) {
                if (texture) {
                    SDL_GetTextureBlendMode(texture, &mode);
                    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
                } else {
                    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
                }
            }
            SDL_RenderGeometry(m_renderer, texture, m_batch.vertices.data(), static_cast<int>(m_batch.vertices.size()), m_batch.indices.data(),
                static_cast<int>(m_batch.indices.size()));
            if (solid) {
                if (texture)
                    SDL_SetTextureBlendMode(texture, mode);
                else
                    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
            }
        }
        m_batch.clear();
    };
    for (std::size_t i : items) {
        Item const& item = m_frame.items[i];
        if (!overlaps(item.bounds, within))
            continue;
        pixels += area(intersection(item.bounds, within));
        bool unblended = item.solid && m_solid_items == SolidItems::Unblended;
        if (item.texture != texture || unblended != solid)
            flush();
        texture = item.texture;
        solid = unblended;
        int base = static_cast<int>(m_batch.vertices.size());
        m_batch.vertices.insert(m_batch.vertices.end(), m_frame.vertices.begin() + item.first_vertex,
            m_frame.vertices.begin() + item.first_vertex + item.vertex_count);
        if (origin.x != 0 || origin.y != 0) {
            // Whole pixels: the triangles cover the same pixels, moved.
            for (auto v = m_batch.vertices.begin() + base; v != m_batch.vertices.end(); ++v) {
                v->position.x -= static_cast<float>(origin.x);
                v->position.y -= static_cast<float>(origin.y);
            }
        }
        for (std::uint32_t k = 0; k < item.index_count; ++k)
            m_batch.indices.push_back(base + m_frame.indices[item.first_index + k]);
    }
    flush();
    return pixels;
}

bool FrameComposer::make_cache_texture(SDL_Rect const& rect)
{
    if (m_cache && SDL_RectEquals(&m_cache_rect, &rect))
        return true;
    m_cached.clear();
    // The old texture goes before the new one is made, so that the two never take room together.
    m_cache.reset();
    m_cache = RenderTarget::make(m_renderer, SDL_PIXELFORMAT_ARGB8888, rect.w, rect.h);
    if (!m_cache) {
        // No render targets here: every frame is drawn whole, as before.
        m_cache_failed = true;
        return false;
    }
    SDL_SetTextureBlendMode(m_cache.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(m_cache.get(), SDL_ScaleModeNearest);
    m_cache_rect = rect;
    m_cache_whole = false;
    return true;
}

std::optional<std::vector<SDL_Rect>> FrameComposer::difference(Frame const& a, std::vector<std::size_t> const& before, Frame const& b,
    std::vector<std::size_t> const& now)
{
    std::map<std::pair<void const*, int>, std::size_t> earlier;
    for (std::size_t k = 0; k < before.size(); ++k)
        earlier.emplace(std::pair { a.items[before[k]].key, a.items[before[k]].piece }, k);
    std::vector<SDL_Rect> damage;
    std::vector<bool> kept(before.size(), false);
    std::size_t last = 0;
    bool first = true;
    for (std::size_t i : now) {
        Item const& item = b.items[i];
        auto found = earlier.find({ item.key, item.piece });
        if (found == earlier.end()) {
            damage.push_back(item.bounds);
            continue;
        }
        if (!first && found->second < last)
            return std::nullopt;
        first = false;
        last = found->second;
        kept[found->second] = true;
        Item const& old = a.items[before[found->second]];
        if (!same(b, item, a, old)) {
            damage.push_back(item.bounds);
            damage.push_back(old.bounds);
        }
    }
    for (std::size_t k = 0; k < kept.size(); ++k) {
        if (!kept[k])
            damage.push_back(a.items[before[k]].bounds);
    }
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < damage.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < damage.size() && !merged; ++j) {
                if (overlaps(damage[i], damage[j])) {
                    SDL_Rect u;
                    SDL_UnionRect(&damage[i], &damage[j], &u);
                    damage[i] = u;
                    damage.erase(damage.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                }
            }
        }
    }
    std::erase_if(damage, [](SDL_Rect const& r) { return empty(r); });
    return damage;
}

std::optional<std::vector<SDL_Rect>> FrameComposer::cache_damage(std::vector<std::size_t> const& cacheable) const
{
    if (!m_cache_whole)
        return std::nullopt;
    std::vector<std::size_t> all(m_cached.items.size());
    for (std::size_t k = 0; k < all.size(); ++k)
        all[k] = k;
    return difference(m_cached, all, m_frame, cacheable);
}

std::optional<std::vector<SDL_Rect>> FrameComposer::output_damage(std::vector<std::size_t> const& visible) const
{
    bool same_place = m_previous_width == m_width && m_previous_height == m_height && SDL_RectEquals(&m_previous_clip, &m_clip);
    if (m_output != Output::Kept || !m_output_holds_previous || !same_place)
        return std::nullopt;
    std::vector<std::size_t> drawn;
    for (std::size_t k = 0; k < m_previous.items.size(); ++k) {
        if (m_previous.items[k].visible)
            drawn.push_back(k);
    }
    auto damage = difference(m_previous, drawn, m_frame, visible);
    // Much of the output changed: drawing it whole costs no more, and presents at once.
    double damaged = 0;
    if (damage) {
        for (auto const& r : *damage)
            damaged += area(r);
    }
    if (damaged > 0.5 * m_width * m_height)
        return std::nullopt;
    return damage;
}

bool FrameComposer::update_cache(std::vector<std::size_t> const& cacheable, SDL_Rect const& rect)
{
    if (m_cache_failed || !make_cache_texture(rect))
        return false;
    // Items are cut to the canvas: a cache made for another output size is wrong.
    if (!SDL_RectEquals(&m_cached_clip, &m_clip))
        m_cache_whole = false;
    auto damage = cache_damage(cacheable);
    // Only what lies in the texture's area counts.
    if (damage) {
        for (auto& r : *damage)
            r = intersection(r, m_cache_rect);
        std::erase_if(*damage, [](SDL_Rect const& r) { return empty(r); });
    }
    if (damage && damage->empty())
        return true;
    double damaged = 0;
    if (damage) {
        for (auto const& r : *damage)
            damaged += static_cast<double>(r.w) * r.h;
    }
    // A layer damaged over much of its area is drawn anew whole.
    std::vector<SDL_Rect> areas;
    if (!damage || damaged > 0.5 * area(m_cache_rect))
        areas.push_back(m_cache_rect);
    else
        areas = *damage;
    // The texture's pixel (0, 0) is the output's pixel at the area's corner.
    SDL_Point const origin { m_cache_rect.x, m_cache_rect.y };
    auto in_texture = [&](SDL_Rect r) { return SDL_Rect { r.x - origin.x, r.y - origin.y, r.w, r.h }; };

    SDL_Texture* screen = SDL_GetRenderTarget(m_renderer);
    if (SDL_SetRenderTarget(m_renderer, m_cache.get()) != 0) {
        m_cache.reset();
        m_cache_failed = true;
        return false;
    }
    // Each area is cleared and everything cached that reaches into it is drawn again, clipped to
    // it: inside the area the layers are then as if drawn whole.
    for (auto const& area : areas) {
        SDL_RenderSetClipRect(m_renderer, nullptr);
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
        SDL_Rect const cleared = in_texture(area);
        SDL_RenderFillRect(m_renderer, &cleared);
        m_stats.layer_pixels += FrameComposer::area(area);
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
        SDL_Rect inside = intersection(area, m_clip);
        if (empty(inside))
            continue;
        SDL_Rect const clip = in_texture(inside);
        SDL_RenderSetClipRect(m_renderer, &clip);
        m_stats.layer_pixels += submit(cacheable, inside, origin);
    }
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderTarget(m_renderer, screen);

    m_cached.clear();
    for (std::size_t i : cacheable) {
        auto const& from = m_frame.items[i];
        Item item = from;
        item.first_vertex = static_cast<std::uint32_t>(m_cached.vertices.size());
        item.first_index = static_cast<std::uint32_t>(m_cached.indices.size());
        m_cached.vertices.insert(m_cached.vertices.end(), m_frame.vertices.begin() + from.first_vertex,
            m_frame.vertices.begin() + from.first_vertex + from.vertex_count);
        m_cached.indices.insert(m_cached.indices.end(), m_frame.indices.begin() + from.first_index,
            m_frame.indices.begin() + from.first_index + from.index_count);
        m_cached.items.push_back(item);
    }
    m_cache_whole = true;
    m_cached_clip = m_clip;
    m_stats.built_static_layers = true;
    m_stats.redrawn_areas = static_cast<int>(areas.size());
    return true;
}

bool FrameComposer::layers_pay_where_changed(std::vector<std::size_t> const& cacheable, std::optional<std::vector<SDL_Rect>> const& areas)
{
    // What drawing the layers inside the changed areas costs, against copying the areas.
    double drawn = 0, copied = 0;
    if (areas) {
        for (auto const& a : *areas) {
            copied += area(a);
            for (std::size_t i : cacheable)
                drawn += area(intersection(m_frame.items[i].bounds, a));
        }
    }
    bool paying = areas && drawn - copied > kLayersPayFrom * m_width * m_height;
    m_paying_frames = paying ? m_paying_frames + 1 : 0;
    return m_paying_frames >= kPayingFramesBeforeLayers;
}

void FrameComposer::finish()
{
    m_stats = {};
    m_stats.items = static_cast<int>(m_frame.items.size());
    cull();

    std::vector<std::size_t> visible;
    for (std::size_t i = 0; i < m_frame.items.size(); ++i) {
        if (m_frame.items[i].visible)
            visible.push_back(i);
    }

    // Which visible items are unchanged since the last frame, and which of those may be drawn
    // before everything else.
    std::vector<std::size_t> cacheable, rest;
    {
        std::map<std::pair<void const*, int>, std::size_t> last;
        for (std::size_t i = 0; i < m_previous.items.size(); ++i)
            last.emplace(std::pair { m_previous.items[i].key, m_previous.items[i].piece }, i);
        std::vector<SDL_Rect> moved;
        for (std::size_t i : visible) {
            Item const& item = m_frame.items[i];
            auto found = last.find({ item.key, item.piece });
            bool unchanged = found != last.end() && same(m_frame, item, m_previous, m_previous.items[found->second]);
            bool under_nothing_moved = std::none_of(moved.begin(), moved.end(), [&](SDL_Rect const& r) { return overlaps(r, item.bounds); });
            if (unchanged && under_nothing_moved) {
                cacheable.push_back(i);
            } else {
                rest.push_back(i);
                moved.push_back(item.bounds);
            }
        }
    }

    // Copying the static layers costs a screenful of pixels; they are worth it only when drawing
    // them would cost more. They are made only while something moves over them.
    double cacheable_pixels = 0;
    for (std::size_t i : cacheable)
        cacheable_pixels += static_cast<double>(m_frame.items[i].bounds.w) * m_frame.items[i].bounds.h;
    auto areas = output_damage(visible);
    bool pays = cacheable_pixels > static_cast<double>(m_width) * m_height && (m_cache || !rest.empty());
    // The output's area the layers' texture holds: all of it where frames are drawn whole; on a
    // kept output only where frames change, since the layers are copied nowhere else (two cards
    // turning keep to a band across the middle of the screen). It grows to take in a change
    // outside it, and frames drawn whole there draw the layers from their items.
    SDL_Rect rect { 0, 0, m_width, m_height };
    if (m_output == Output::Kept) {
        if (!m_cache)
            pays = layers_pay_where_changed(cacheable, areas) && pays;
        pays = pays && areas && !areas->empty();
        if (pays) {
            rect = m_cache ? m_cache_rect : areas->front();
            for (auto const& a : *areas)
                SDL_UnionRect(&rect, &a, &rect);
            // Out to whole tiles, so that a change that reaches a little further (a card's edge
            // as it turns) does not make a new texture.
            int const tile = std::max(1, m_width / kLayersGridAcross);
            int x0 = std::max(0, rect.x) / tile * tile, y0 = std::max(0, rect.y) / tile * tile;
            int x1 = (rect.x + rect.w + tile - 1) / tile * tile;
            int y1 = (rect.y + rect.h + tile - 1) / tile * tile;
            rect = intersection({ x0, y0, x1 - x0, y1 - y0 }, { 0, 0, m_width, m_height });
        }
    }
    bool from_cache = pays && update_cache(cacheable, rect);

    std::vector<std::size_t> const& drawn = from_cache ? rest : visible;
    if (from_cache)
        m_stats.from_static_layers = static_cast<int>(cacheable.size());
    m_damage.clear();
    if (areas) {
        // The output holds the last frame: each changed area is brought to this one, from the
        // static layers (or black) and what is drawn over them, cut to the area.
        m_stats.drawn_whole = false;
        for (auto const& area : *areas) {
            SDL_RenderSetClipRect(m_renderer, &area);
            if (from_cache) {
                // Not where an item drawn over the layers hides them with opaque texels (the middle
                // of a card that turns): the largest such part, of the items reaching the area.
                SDL_Rect hidden {};
                for (std::size_t i : drawn) {
                    for (auto const& opaque : m_frame.items[i].opaque) {
                        SDL_Rect in = intersection(opaque, area);
                        if (FrameComposer::area(in) > FrameComposer::area(hidden))
                            hidden = in;
                    }
                }
                auto copy = [&](SDL_Rect const& part) {
                    SDL_Rect const from { part.x - m_cache_rect.x, part.y - m_cache_rect.y, part.w, part.h };
                    SDL_RenderCopy(m_renderer, m_cache.get(), &from, &part);
                    m_stats.copied_pixels += FrameComposer::area(part);
                };
                if (empty(hidden)) {
                    copy(area);
                } else {
                    for (auto const& part : around(area, hidden)) {
                        if (!empty(part))
                            copy(part);
                    }
                }
            } else {
                SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
                SDL_RenderFillRect(m_renderer, &area);
            }
            SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
            m_stats.drawn_pixels += submit(drawn, area);
        }
        m_damage = std::move(*areas);
    } else {
        SDL_RenderSetClipRect(m_renderer, nullptr);
        if (from_cache) {
            // The layers cover the whole output: no clear needed.
            SDL_RenderCopy(m_renderer, m_cache.get(), nullptr, nullptr);
            m_stats.copied_pixels = area({ 0, 0, m_width, m_height });
        } else {
            SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
            SDL_RenderClear(m_renderer);
        }
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
        SDL_RenderSetClipRect(m_renderer, &m_clip);
        m_stats.drawn_pixels = submit(drawn, m_clip);
        m_damage.push_back({ 0, 0, m_width, m_height });
    }
    SDL_RenderSetClipRect(m_renderer, nullptr);
    m_stats.layers_texture_pixels = m_cache ? area(m_cache_rect) : 0;
    m_output_holds_previous = m_output == Output::Kept;
    m_previous_clip = m_clip;
    m_previous_width = m_width;
    m_previous_height = m_height;
    std::swap(m_previous, m_frame);
    // The fetches hold what they would fetch (a picture); nothing is kept past the frame.
    m_fetches.clear();
    m_makes.clear();
}

}

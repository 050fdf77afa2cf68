#include "backend/sdl/drawing/Renderer.h"

#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectClip.h"
#include "runtime/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace backend {

namespace {

SDL_Color to_sdl(rt::Color c)
{
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return { byte(c.r), byte(c.g), byte(c.b), byte(c.a) };
}

// How many output pixels one local unit of the object covers (ignoring perspective), from the
// lengths of its world axes in the screen plane.
float pixels_per_unit(rt::Affine const& world, float canvas_scale)
{
    float sx = std::hypot(world.m[0][0], world.m[1][0], world.m[2][0]);
    float sy = std::hypot(world.m[0][1], world.m[1][1], world.m[2][1]);
    return canvas_scale * std::max(sx, sy);
}

struct LocalRect {
    float x0, y0, x1, y1;
};

LocalRect local_rect(rt::SceneObject const& o)
{
    auto const& r = o.rect();
    return { -r.pivot.x * r.width, -r.pivot.y * r.height, (1 - r.pivot.x) * r.width, (1 - r.pivot.y) * r.height };
}

// The larger side of a texture in texels; 0 without one.
int texture_extent(SDL_Texture* texture)
{
    int w = 0, h = 0;
    if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0)
        return 0;
    return std::max(w, h);
}

// A rectangle of texels in the texture coordinates (0 to 1) of a texture of this size.
SDL_FRect texture_coordinates(SDL_Rect const& texels, int width, int height)
{
    float w = static_cast<float>(width), h = static_cast<float>(height);
    return { static_cast<float>(texels.x) / w, static_cast<float>(texels.y) / h, static_cast<float>(texels.w) / w, static_cast<float>(texels.h) / h };
}

// A rectangle of opaque texels a texel inside all round, so that filtering at its edges reads
// opaque texels only.
SDL_Rect inside_by_a_texel(SDL_Rect const& texels) { return { texels.x + 1, texels.y + 1, texels.w - 2, texels.h - 2 }; }

constexpr unsigned kSweepEveryFrames = 600;
constexpr float kShrunkText = 0.8f;
constexpr float kSmallestTextScale = 1.0f / 16;

}

Renderer::Renderer(SDL_Renderer* renderer, TextCache& text, Projection::Triangles triangles)
    : m_renderer(renderer)
    , m_text(text)
    , m_masks(renderer)
    , m_pictures(renderer)
    , m_triangles(triangles)
    , m_composer(renderer, triangles == Projection::Triangles::Any ? FrameComposer::SolidItems::Unblended : FrameComposer::SolidItems::Blended)
{
}

void Renderer::reset_textures()
{
    m_composer.reset_textures();
    m_masks.clear();
    m_pictures.clear();
    m_text.clear();
}

void Renderer::draw(rt::Scene const& scene, rt::Canvas const& canvas, int output_height)
{
    m_projection.emplace(canvas, output_height, m_triangles);
    m_canvas_scale = canvas.scale();
    m_text.begin_frame();

    int output_width = 0, output_h = 0;
    SDL_GetRendererOutputSize(m_renderer, &output_width, &output_h);
    // The canvas fills the output: everything drawn is cut to it and nothing else needs a clear.
    SDL_Rect clip { 0, 0, output_width, output_h };
    m_composer.begin(clip, output_width, output_h);

    m_clips.clear();
    for (auto const& root : scene.roots())
        visit(*root, rt::Affine {});
    m_composer.finish();

    if (++m_frames % kSweepEveryFrames == 0)
        m_pictures.sweep();
}

void Renderer::visit(rt::SceneObject const& o, rt::Affine const& parent)
{
    if (!o.active_self() || o.pending_destroy())
        return;
    rt::Affine world = parent * o.transform().local_matrix();
    // An object turned out of the screen plane becomes the vanishing point of its subtree
    // (vertices are projected as they are added, so one batch may mix vanishing points).
    rt::Quat turn = o.transform().local_rotation();
    std::optional<rt::Vec2> outer_vanishing;
    if (std::abs(turn.x) > 1e-6f || std::abs(turn.y) > 1e-6f) {
        outer_vanishing = m_projection->vanishing_point();
        m_projection->set_vanishing_point({ world.t.x, world.t.y });
    }
    bool clipped = false;
    if (auto* clip = o.get_component<rt::RectClip>(); clip && clip->enabled()) {
        clipped = true;
        m_clips.push_back(clip_region(*clip));
    }
    if (auto* image = o.get_component<rt::Image>(); image && image->enabled())
        draw_image(*image, o, world);
    if (auto* text = o.get_component<rt::Text>(); text && text->enabled())
        draw_text(*text, o, world);
    if (o.child_order() == rt::ChildOrder::Tree) {
        for (auto const& child : o.children())
            visit(*child, world);
    } else {
        for (auto const* child : o.children_in_draw_order())
            visit(*child, world);
    }
    if (clipped)
        m_clips.pop_back();
    if (outer_vanishing)
        m_projection->set_vanishing_point(*outer_vanishing);
}

ClipPolygon Renderer::clip_region(rt::RectClip const& clip) const
{
    ClipPolygon region;
    // A region that is gone or inactive shows nothing of what it clips.
    auto* target = clip.region.try_get();
    if (target && target->active_in_hierarchy()) {
        LocalRect r = local_rect(*target);
        rt::Affine world = target->transform().world_matrix();
        for (rt::Vec3 corner : { rt::Vec3 { r.x0, r.y0, 0 }, rt::Vec3 { r.x1, r.y0, 0 }, rt::Vec3 { r.x1, r.y1, 0 }, rt::Vec3 { r.x0, r.y1, 0 } }) {
            auto pixel = m_projection->to_pixels(world.apply(corner));
            if (!pixel)
                return {};
            region.push_back(*pixel);
        }
    }
    if (!m_clips.empty())
        region = intersect(region, m_clips.back());
    return region;
}

void Renderer::draw_image(rt::Image const& image, rt::SceneObject const& o, rt::Affine const& world)
{
    LocalRect r = local_rect(o);
    Quad q { r.x0, r.y0, r.x1, r.y1 };
    q.top = q.bottom = to_sdl(image.color());

    switch (image.shape()) {
    case rt::ImageShape::Solid:
        if (q.top.a > 0)
            add(&image, world, q, nullptr);
        return;
    case rt::ImageShape::VerticalGradient:
        q.bottom = to_sdl(image.gradient_bottom());
        if (q.top.a > 0 || q.bottom.a > 0)
            add(&image, world, q, nullptr);
        return;
    case rt::ImageShape::Picture: {
        if (q.top.a == 0)
            return;
        // Without a picture the image is its plain colour.
        if (image.picture())
            add_picture(&image, world, q, image.picture());
        else
            add(&image, world, q, nullptr);
        return;
    }
    case rt::ImageShape::RoundedRect: {
        if (q.top.a == 0)
            return;
        float radius = std::min({ image.corner_radius(), (r.x1 - r.x0) / 2, (r.y1 - r.y0) / 2 });
        int radius_px = static_cast<int>(std::lround(radius * pixels_per_unit(world, m_canvas_scale)));
        SDL_Texture* mask = radius > 0 ? m_masks.get(radius_px) : nullptr;
        if (!mask) {
            add(&image, world, q, nullptr);
            return;
        }
        float xs[4] = { r.x0, r.x0 + radius, r.x1 - radius, r.x1 };
        float ys[4] = { r.y1, r.y1 - radius, r.y0 + radius, r.y0 }; // top to bottom
        float uv[4] = { 0, 0.5f, 0.5f, 1 };
        for (int j = 0; j < 3; ++j) {
            for (int i = 0; i < 3; ++i) {
                Quad piece = q;
                piece.x0 = xs[i];
                piece.x1 = xs[i + 1];
                piece.y1 = ys[j];
                piece.y0 = ys[j + 1];
                piece.u0 = uv[i];
                piece.u1 = uv[i + 1];
                piece.v0 = uv[j];
                piece.v1 = uv[j + 1];
                if (piece.x1 > piece.x0 && piece.y1 > piece.y0)
                    add(&image, world, piece, mask);
            }
        }
        return;
    }
    }
}

void Renderer::draw_text(rt::Text const& text, rt::SceneObject const& o, rt::Affine const& world)
{
    SDL_Color color = to_sdl(text.color());
    // An empty text being edited still shows its caret.
    if ((text.text().empty() && !text.marks().caret) || color.a == 0)
        return;
    LocalRect r = local_rect(o);
    // Rendered at the size it has on the output: the canvas scale, not the object's animated
    // scale, so an opening dialog does not render its labels anew in every frame. Only text
    // shrunk well below its size (a miniature board) is rendered smaller, in steps of a factor
    // of sqrt(2), so it stays sharp instead of being minified.
    float object_scale = pixels_per_unit(world, m_canvas_scale) / m_canvas_scale;
    if (object_scale < 1e-4f)
        return;
    float text_scale = 1.0f;
    if (object_scale < kShrunkText)
        text_scale = std::max(kSmallestTextScale, std::exp2(std::round(2.0f * std::log2(object_scale)) / 2.0f));
    float pixels_per_local = m_canvas_scale * text_scale;
    int pixel_size = static_cast<int>(std::lround(text.font_size() * pixels_per_local));
    int max_width = r.x1 > r.x0 ? static_cast<int>(std::floor((r.x1 - r.x0) * pixels_per_local)) : 0;
    // The text is rendered only if it may show: until then it may land anywhere in the canvas, so
    // only an opaque cover over all of it (the loading page) spares rendering it.
    int piece = next_piece(&text);
    std::optional<ClipPolygon> clip;
    if (!m_clips.empty())
        clip = m_clips.back();
    rt::Vec2 vanishing = m_projection->vanishing_point();
    m_composer.add_made_late(&text, piece, [this, &text, world, r, color, pixel_size, max_width, pixels_per_local, clip = std::move(clip), vanishing](Mesh& mesh) {
        auto const* rendered = m_text.get(text.text(), text.weight(), text.alignment(), pixel_size, max_width, text.marks(), &text);
        if (!rendered)
            return FrameComposer::Fetched {};
        float w = static_cast<float>(rendered->width) / pixels_per_local;
        float h = static_cast<float>(rendered->height) / pixels_per_local;
        float left = text.alignment() == rt::TextAlign::Left ? r.x0
            : text.alignment() == rt::TextAlign::Right       ? r.x1 - w
                                                             : (r.x0 + r.x1 - w) / 2;
        float middle = (r.y0 + r.y1) / 2;
        Quad q { left, middle - h / 2, left + w, middle + h / 2 };
        q.top = q.bottom = color;
        q.snap = true;
        SDL_Texture* texture = rendered->texture.get();
        q.texture_extent = texture_extent(texture);
        // Projected as it would have been where it was visited.
        rt::Vec2 outer = m_projection->vanishing_point();
        m_projection->set_vanishing_point(vanishing);
        Outline outline;
        mesh.clear();
        for (SDL_FRect const& part : drawn_parts(*rendered)) {
            q.part = part;
            build_mesh(world, q, clip ? &*clip : nullptr, m_part, outline);
            auto base = static_cast<int>(mesh.vertices.size());
            mesh.vertices.insert(mesh.vertices.end(), m_part.vertices.begin(), m_part.vertices.end());
            for (int index : m_part.indices)
                mesh.indices.push_back(base + index);
        }
        m_projection->set_vanishing_point(outer);
        return FrameComposer::Fetched { texture, FrameComposer::Texels::Translucent };
    });
}

std::vector<SDL_FRect> const& Renderer::drawn_parts(TextCache::Rendered const& rendered)
{
    // SDL's software renderer maps texels per triangle, so a smaller quad could move them by a
    // pixel there; its pictures stay as they are.
    m_parts.clear();
    if (m_triangles != Projection::Triangles::Any || rendered.width <= 0 || rendered.height <= 0) {
        m_parts.push_back({ 0, 0, 1, 1 });
        return m_parts;
    }
    for (SDL_Rect const& part : rendered.ink.parts)
        m_parts.push_back(texture_coordinates(part, rendered.width, rendered.height));
    return m_parts;
}

void Renderer::add(void const* key, rt::Affine const& world, Quad const& q, SDL_Texture* texture, FrameComposer::Texels texels)
{
    add_piece(key, world, q, texture_extent(texture), [&](int piece, Mesh const& mesh, Outline const& outline) {
        m_composer.add(key, piece, texture, texels, mesh, outline);
    });
}

void Renderer::add_picture(void const* key, rt::Affine const& world, Quad const& q, rt::PictureRef const& picture)
{
    auto fetch = [this, picture](FrameComposer::Texels texels) {
        return [this, picture, texels]() {
            auto got = m_pictures.get(picture);
            FrameComposer::Fetched fetched { got.texture, got.opaque ? FrameComposer::Texels::Opaque : texels };
            if (fetched.texels == FrameComposer::Texels::Opaque)
                return fetched;
            for (std::size_t k = 0; k < got.opaque_parts.size(); ++k) {
                SDL_Rect const& part = got.opaque_parts[k];
                if (part.w > 2 && part.h > 2)
                    fetched.opaque_parts[k] = texture_coordinates(inside_by_a_texel(part), picture->width, picture->height);
            }
            return fetched;
        };
    };
    int extent = std::max(picture->width, picture->height);
    auto to_composer = [&](FrameComposer::Texels texels) {
        return [&, texels](int piece, Mesh const& mesh, Outline const& outline) { m_composer.add(key, piece, fetch(texels), mesh, outline); };
    };
    // A picture opaque in its middle (a card with soft edges) is drawn in three pieces: the band of
    // its opaque texels, a texel inside them so that filtering reads only those, without blending,
    // and the two ends with it.
    auto band = opaque_band(picture, q);
    if (!band) {
        add_piece(key, world, q, extent, to_composer(FrameComposer::Texels::Translucent));
        return;
    }
    std::array<std::pair<std::array<float, 2>, FrameComposer::Texels>, 3> pieces { { { { 0, band->from }, FrameComposer::Texels::Translucent },
        { { band->from, band->to }, FrameComposer::Texels::Opaque }, { { band->to, 1 }, FrameComposer::Texels::Translucent } } };
    for (auto const& [range, texels] : pieces) {
        Quad piece = q;
        piece.part = band->rows ? SDL_FRect { 0, range[0], 1, range[1] - range[0] } : SDL_FRect { range[0], 0, range[1] - range[0], 1 };
        add_piece(key, world, piece, extent, to_composer(texels));
    }
}

std::optional<Renderer::OpaqueBand> Renderer::opaque_band(rt::PictureRef const& picture, Quad const& q) const
{
    // Only where the texture is made already (from the next frame on), on renderers that draw a
    // part exactly as in the whole (see drawn_parts), and where no colour lets the texels through.
    if (m_triangles != Projection::Triangles::Any || q.top.a != 255 || q.bottom.a != 255)
        return std::nullopt;
    auto made = m_pictures.made(picture);
    if (!made || made->opaque)
        return std::nullopt;
    SDL_Rect const& rows = made->opaque_parts[0];
    SDL_Rect const& columns = made->opaque_parts[1];
    bool by_rows = static_cast<long>(rows.w) * rows.h >= static_cast<long>(columns.w) * columns.h;
    float w = static_cast<float>(picture->width), h = static_cast<float>(picture->height);
    if (by_rows && rows.h > 2) {
        SDL_Rect band = inside_by_a_texel(rows);
        return OpaqueBand { true, static_cast<float>(band.y) / h, static_cast<float>(band.y + band.h) / h };
    }
    if (!by_rows && columns.w > 2) {
        SDL_Rect band = inside_by_a_texel(columns);
        return OpaqueBand { false, static_cast<float>(band.x) / w, static_cast<float>(band.x + band.w) / w };
    }
    return std::nullopt;
}

int Renderer::next_piece(void const* key)
{
    if (key != m_piece_key) {
        m_piece_key = key;
        m_piece_number = 0;
    }
    return m_piece_number++;
}

bool Renderer::build_mesh(rt::Affine const& world, Quad const& q, ClipPolygon const* clip, Mesh& out, Outline& outline)
{
    out.clear();
    std::optional<SDL_FRect> rect;
    if (!clip) {
        bool drawn = m_projection->append(world, q, out, &rect);
        outline = rect;
        return drawn;
    }
    m_unclipped.clear();
    bool drawn = m_projection->append(world, q, m_unclipped, &rect);
    clip_mesh(m_unclipped, *clip, out);
    // A cut quad covers less than its rectangle: it may hide what lies under it only where the
    // clip leaves it whole.
    if (rect) {
        for (auto const& inside : inscribed_rects(*clip, *rect))
            outline.add(inside);
    }
    return drawn;
}

void Renderer::add_piece(void const* key, rt::Affine const& world, Quad const& q, int texture_extent,
    std::function<void(int piece, Mesh const&, Outline const&)> const& to_composer)
{
    int piece = next_piece(key);
    Quad sized = q;
    sized.texture_extent = texture_extent;
    Outline outline;
    if (build_mesh(world, sized, m_clips.empty() ? nullptr : &m_clips.back(), m_piece, outline))
        to_composer(piece, m_piece, outline);
}

}

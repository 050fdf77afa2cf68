#pragma once

#include "backend/sdl/drawing/ClipPolygon.h"
#include "backend/sdl/drawing/FrameComposer.h"
#include "backend/sdl/drawing/PictureCache.h"
#include "backend/sdl/drawing/Projection.h"
#include "backend/sdl/drawing/RoundedMaskCache.h"
#include "backend/sdl/text/TextCache.h"

#include <SDL.h>

#include <functional>

namespace rt {
class Canvas;
class Image;
class RectClip;
class Scene;
class SceneObject;
class Text;
}

namespace backend {

// Draws a scene's active hierarchy in tree order (an object, then its children in their draw order:
// later siblings on top, or farthest first where the object asks for it), leaving out objects that wait to be destroyed. On each object the image is drawn before
// the text. Everything goes through the object's full world transform and the perspective
// projection; the canvas fills the output, and what no object covers is black. An object with a RectClip and
// everything under it are cut to the clip's region. The FrameComposer decides what of it must
// really be drawn this frame.
class Renderer {
public:
    // `triangles` is SoftwareSafe for SDL's software renderer (see Projection).
    Renderer(SDL_Renderer*, TextCache&, Projection::Triangles triangles);

    void draw(rt::Scene const&, rt::Canvas const&, int output_height);
    // Forgets every texture (after the renderer lost them).
    void reset_textures();
    // Whether the output keeps the last frame, so that a frame draws only where it changed; that
    // something else drew on it; where the last frame changed it (see FrameComposer).
    void set_output(FrameComposer::Output output) { m_composer.set_output(output); }
    void invalidate_output() { m_composer.invalidate_output(); }
    std::vector<SDL_Rect> const& damage() const { return m_composer.damage(); }
    // What the last frame's composer did, for tests.
    FrameComposer::Stats const& last_stats() const { return m_composer.last_stats(); }
    // Nothing is being drawn for a while: frees what only frames being drawn need, and the texts
    // the last frame did not show.
    void trim()
    {
        m_composer.trim();
        m_text.trim();
    }

private:
    void visit(rt::SceneObject const&, rt::Affine const& world);
    void draw_image(rt::Image const&, rt::SceneObject const&, rt::Affine const& world);
    void draw_text(rt::Text const&, rt::SceneObject const&, rt::Affine const& world);
    // The parts of a rendered text's quad to draw (Quad::part): where its ink shows, on renderers
    // that draw a part exactly as in the whole; the whole quad on the others.
    std::vector<SDL_FRect> const& drawn_parts(TextCache::Rendered const&);
    ClipPolygon clip_region(rt::RectClip const&) const;
    // `key` is the component that draws the quad; its quads are numbered in the order added.
    void add(void const* key, rt::Affine const& world, Quad const&, SDL_Texture*, FrameComposer::Texels = FrameComposer::Texels::Translucent);
    // A picture's quad: its texture is made (and the picture painted) only if the quad shows.
    void add_picture(void const* key, rt::Affine const& world, Quad const&, rt::PictureRef const&);
    // The band of the picture's opaque texels to draw as a piece of its own: whole rows (or whole
    // columns) from `from` to `to` in texture coordinates; nullopt to draw the picture whole.
    struct OpaqueBand {
        bool rows;
        float from, to;
    };
    std::optional<OpaqueBand> opaque_band(rt::PictureRef const&, Quad const&) const;
    // The number of the next quad `key` adds to the frame.
    int next_piece(void const* key);
    // The quad's triangles on the output, cut to `clip` if there is one, and where they hide what
    // lies under them; false when nothing of it lands on the output.
    bool build_mesh(rt::Affine const& world, Quad const&, ClipPolygon const* clip, Mesh& out, Outline& outline);
    // What both share: `texture_extent` is the larger side of the texture in texels, or 0.
    void add_piece(void const* key, rt::Affine const& world, Quad const&, int texture_extent, std::function<void(int piece, Mesh const&, Outline const&)> const& to_composer);

    SDL_Renderer* m_renderer;
    TextCache& m_text;
    RoundedMaskCache m_masks;
    PictureCache m_pictures;
    Projection::Triangles m_triangles;
    std::optional<Projection> m_projection;
    float m_canvas_scale { 1 };
    // The clip regions of the objects being visited (RectClip), each already cut to the one below;
    // quads are cut to the top one as they are added.
    std::vector<ClipPolygon> m_clips;
    Mesh m_unclipped;
    FrameComposer m_composer;
    Mesh m_piece;
    Mesh m_part;
    std::vector<SDL_FRect> m_parts;
    void const* m_piece_key { nullptr };
    int m_piece_number { 0 };
    unsigned m_frames { 0 };
};

}

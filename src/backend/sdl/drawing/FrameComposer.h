#pragma once

#include "backend/sdl/drawing/Projection.h"
#include "backend/sdl/output/RenderTarget.h"

#include <SDL.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace backend {

// Sends a frame's triangles to SDL in the order they were added, drawing as few pixels as that
// order allows, with the same picture as drawing everything:
// - an item wholly covered by opaque items above it (a full-screen background under the two side
//   backdrops) is left out;
// - the items that did not change since the last frame and that no changed item lies under are
//   drawn once into a texture of the output's size (the static layers) and copied from it in the
//   frames that follow; only the rest is drawn each frame. When an item joins, leaves or changes
//   in the layers, only the area it covers is drawn into the texture again. The texture is made
//   only while something moves over the layers and they cover more pixels than copying it
//   costs, so a frame that changes everything never pays for it. On an output that keeps the
//   last frame, the window already holds the layers wherever nothing changed, so the texture (a
//   second copy of the screen, 3.5 MB at 1280x720) is made only while the layers under the
//   changed areas keep costing clearly more to draw than to copy, frame after frame (cards
//   turning over a board); small changes (dots lighting up) and frames drawn whole (a page
//   peeling off the screen) draw the layers straight from their items. trim() lets it go again.
// Each item has a key (what draws it and which of its pieces it is) that ties it to itself in the
// last frame. Reordering is safe because items that share no pixel commute, and an item is cached
// only when everything drawn before it that is not cached lies elsewhere.
// Where an item fills every pixel with its own texels, in output pixels: its own rectangle when
// it is one, flat and axis-aligned, or up to two rectangles inside it where a clip cuts it (a
// page with a dog-eared corner still hides everything but the corner). None when not known.
struct Outline {
    std::array<SDL_FRect, 2> rects {};
    int count { 0 };

    Outline() = default;
    Outline(SDL_FRect r)
        : rects { r, SDL_FRect {} }
        , count(1)
    {
    }
    Outline(std::optional<SDL_FRect> const& r)
    {
        if (r)
            *this = Outline(*r);
    }
    void add(SDL_FRect r)
    {
        if (count < static_cast<int>(rects.size()))
            rects[static_cast<std::size_t>(count++)] = r;
    }
};

class FrameComposer {
public:
    // How items whose every pixel has full alpha are drawn. Without blending the picture is the
    // same on a GPU (or Mesa's software GL) for less work; SDL's software renderer rounds a few
    // pixels differently, and its pictures are the ones compared byte for byte.
    enum class SolidItems { Blended, Unblended };
    explicit FrameComposer(SDL_Renderer*, SolidItems = SolidItems::Blended);

    // Starts a frame drawn inside `clip` on an output of this size.
    void begin(SDL_Rect clip, int output_width, int output_height);
    // One item: the triangles of `mesh` (indices from its own first vertex) with `texture`, which
    // is `Opaque` when every texel has full alpha.
    enum class Texels { Opaque, Translucent };
    // `outline` tells where the item covers what lies under it when its texels are opaque.
    void add(void const* key, int piece, SDL_Texture*, Texels, Mesh const& mesh, Outline const& outline);
    // The same with a texture that is fetched only if some of the item shows: an item wholly
    // hidden by opaque items above it (a board behind an opaque page) never has its texture made.
    // The fetch runs during finish(), in order from the topmost item down, at most once.
    struct Fetched {
        SDL_Texture* texture { nullptr };
        Texels texels { Texels::Translucent };
        // Where a translucent texture is opaque all the same, in texture coordinates (0 to 1),
        // already a texel inside the opaque texels so that filtering reads only them; empty
        // rectangles for none. The item then hides what lies under the image of these parts.
        std::array<SDL_FRect, 2> opaque_parts {};
    };
    using Fetch = std::function<Fetched()>;
    void add(void const* key, int piece, Fetch, Mesh const& mesh, Outline const& outline);
    // The same with the mesh too made only if the item may show: until then it is taken to cover
    // the whole clip. Wholly hidden there by opaque items above (a text under an opaque page), it
    // is never made. `make` fills the mesh (empty: nothing to draw) and returns the texture; it
    // runs during finish(), like a fetch.
    using Make = std::function<Fetched(Mesh&)>;
    void add_made_late(void const* key, int piece, Make make);

    // Draws the frame onto the current target, cleared to black first; where the output kept the
    // last frame, only what differs from it.
    void finish();

    // Whether the output still holds what the last finish() drew when the next one starts. Most
    // back buffers are undefined after a present (Undefined, the default), so every frame is drawn
    // whole. A presenter that copies the damage out and leaves its back buffer as drawn says Kept:
    // a frame then draws only the areas where it differs from the last one, from the static layers
    // and the items that moved, and damage() tells which areas to present.
    enum class Output { Undefined, Kept };
    void set_output(Output);
    // The output no longer holds the last frame (something else drew on it): the next frame is
    // drawn whole.
    void invalidate_output();
    // Where the last finish() changed the output, in output pixels; the whole output when it drew
    // the frame whole, nothing when the frame equals the last one.
    std::vector<SDL_Rect> const& damage() const { return m_damage; }

    // Forgets the static layers (the renderer lost its textures, or the caller's textures changed).
    void reset_textures();
    // Frees what only frames being drawn need (the static layers' texture and the working copies
    // of a frame), for a time when nothing is drawn; the output and what it holds stay as they
    // are, and the frames that follow make the rest again where it pays.
    void trim();

    // For tests and benchmarks: what the last finish() did.
    struct Stats {
        int items { 0 };
        int culled { 0 };
        int from_static_layers { 0 };
        bool built_static_layers { false };
        int redrawn_areas { 0 };
        // Pixels touched, by the items' bounding boxes: drawn onto the output, copied onto it from
        // the static layers, and drawn into the static layers (cleared areas included).
        double drawn_pixels { 0 };
        double copied_pixels { 0 };
        double layer_pixels { 0 };
        // Items whose texture was fetched once they were seen to show.
        int fetched { 0 };
        // Whether the frame was drawn over the whole output, not only where it changed.
        bool drawn_whole { true };
        // The pixels of the static layers' texture after the frame (0: none).
        double layers_texture_pixels { 0 };
    };
    Stats const& last_stats() const { return m_stats; }

private:
    struct Item {
        void const* key;
        int piece;
        SDL_Texture* texture;
        // Tells a texture from a later one that SDL happens to place at the same address.
        std::uintptr_t texture_serial;
        std::uint32_t first_vertex;
        std::uint32_t vertex_count;
        std::uint32_t first_index;
        std::uint32_t index_count;
        SDL_Rect bounds;
        std::array<SDL_Rect, 2> opaque; // empty when the item lets anything show through
        bool visible;
        // Until the texture is known: whether every vertex has full alpha, the rectangles the
        // item covers wholly when its texels do, and the index of its fetch in m_fetches (or of
        // its make in m_makes).
        bool opaque_vertices;
        std::array<SDL_Rect, 2> inside;
        int fetch;
        bool made_late { false };
        // Every pixel it draws has full alpha (see SolidItems).
        bool solid { false };
    };
    struct Frame {
        std::vector<Item> items;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        void clear()
        {
            items.clear();
            vertices.clear();
            indices.clear();
        }
    };

    static bool same(Frame const& a, Item const& x, Frame const& b, Item const& y);
    void add_item(void const* key, int piece, SDL_Texture*, Texels, int fetch, Mesh const& mesh, Outline const& outline);
    // Takes the mesh into the frame and the item's bounds from it.
    void take_mesh(Item&, Mesh const& mesh);
    // Gives the item its texture (fetching it if it was added with a fetch) and its opaque part.
    void settle(Item&);
    void settle_texture(Item&, SDL_Texture*, Texels, std::array<SDL_FRect, 2> const& opaque_parts = {});
    // Where the item draws the texture's part `uv` (texture coordinates), as a rectangle inside
    // it in output pixels; empty when the mesh does not show all of it.
    SDL_Rect image_of(Item const&, SDL_FRect const& uv) const;
    void cull();
    // Draws those of `items` of m_frame (indices into m_frame.items) that reach `within`, in order,
    // batching equal textures; returns the pixels their bounds cover inside `within`, where the
    // renderer clips them.
    // `origin` is the output pixel that the target's pixel (0, 0) stands for.
    double submit(std::vector<std::size_t> const& items, SDL_Rect const& within, SDL_Point origin = {});
    static double area(SDL_Rect const&);
    // The static layers' texture, holding the output's area `rect`.
    bool make_cache_texture(SDL_Rect const& rect);
    // Where drawing `now` (indices into b's items, in draw order) differs from drawing `before` (into
    // a's): the bounds of the items that came, went or changed, old and new, merged where they
    // overlap so that nothing is drawn twice. Nullopt when items changed places, which may change
    // any pixel they share.
    static std::optional<std::vector<SDL_Rect>> difference(Frame const& a, std::vector<std::size_t> const& before, Frame const& b,
        std::vector<std::size_t> const& now);
    // Where the static layers differ from what `cacheable` draws; nullopt when they must be drawn
    // anew whole.
    std::optional<std::vector<SDL_Rect>> cache_damage(std::vector<std::size_t> const& cacheable) const;
    // Where the output differs from the last frame, when it kept it; nullopt when it must be drawn
    // whole.
    std::optional<std::vector<SDL_Rect>> output_damage(std::vector<std::size_t> const& visible) const;
    // Brings the static layers to what `cacheable` draws inside `rect` (output pixels), redrawing
    // only where they differ.
    bool update_cache(std::vector<std::size_t> const& cacheable, SDL_Rect const& rect);
    // On a kept output without static layers: whether they would pay for their texture, judged
    // on this frame's changed areas `areas` (nullopt: drawn whole) and the frames before it.
    bool layers_pay_where_changed(std::vector<std::size_t> const& cacheable, std::optional<std::vector<SDL_Rect>> const& areas);

    std::uintptr_t serial_of(SDL_Texture*);

    SDL_Renderer* m_renderer;
    SolidItems m_solid_items;
    std::uintptr_t m_next_serial { 1 };
    SDL_Rect m_clip {};
    int m_width { 0 };
    int m_height { 0 };
    Frame m_frame;
    std::vector<Fetch> m_fetches;
    std::vector<Make> m_makes;
    Mesh m_made;
    Frame m_previous;
    // The static layers: what is in the texture, and the output's area it holds.
    RenderTarget m_cache;
    Frame m_cached;
    SDL_Rect m_cache_rect {};
    // The texture holds exactly what m_cached draws, in this canvas clip.
    bool m_cache_whole { false };
    SDL_Rect m_cached_clip {};
    bool m_cache_failed { false };
    // Kept outputs: the frames in a row, up to this one, whose changed areas the layers would
    // have paid for.
    int m_paying_frames { 0 };
    // The output: whether it keeps frames, and whether it holds m_previous drawn in this clip and
    // size.
    Output m_output { Output::Undefined };
    bool m_output_holds_previous { false };
    SDL_Rect m_previous_clip {};
    int m_previous_width { 0 };
    int m_previous_height { 0 };
    std::vector<SDL_Rect> m_damage;
    Mesh m_batch;
    Stats m_stats;
};

}

#include "content/artwork/BoardArtwork.h"

#include "content/artwork/Painter.h"
#include "content/artwork/Palette.h"
#include "content/artwork/WeakPictures.h"

#include <cmath>
#include <tuple>
#include <utility>

namespace content::artwork {

namespace {

using Paint = void (*)(Painter&, float w, float h);
using Cache = WeakPictures<std::tuple<int, int, int>>;

// One picture per size and density for each kind while it is shown; `cache` belongs to the kind.
// The painting is in units, the size the scene shows the picture at.
rt::PictureRef cached(Cache& cache, char const* name, int width, int height, float pixels_per_unit, Paint paint)
{
    return cache.get({ width, height, static_cast<int>(std::lround(pixels_per_unit * 100)) }, [&] {
        return painted_at({ name, kPaintingVersion }, { static_cast<float>(width), static_cast<float>(height) }, pixels_per_unit,
            [paint](Painter& p) { paint(p, p.size().x, p.size().y); });
    });
}

}

rt::PictureRef score_plate(int width, int height, float pixels_per_unit)
{
    static Cache s_cache;
    return cached(s_cache, "score-plate", width, height, pixels_per_unit, [](Painter& p, float w, float h) {
        float radius = w * 0.075f;
        Box plate { 0, 0, w, h };
        p.fill_rounded_rect(plate, radius, { 0, 0, 0, 0.10f }, { 0, 0, 0, 0.30f });
        // Light from above on the upper half of the glass.
        p.fill_rounded_rect({ 0, 0, w, h * 0.5f }, radius, { 1, 1, 1, 0.07f }, { 1, 1, 1, 0.0f });
        p.stroke_rounded_rect(plate, radius, 2.0f, { 1, 1, 1, 0.16f });
        p.fill_rect({ radius, 2.0f, w - 2 * radius, 1.5f }, { 1, 1, 1, 0.22f });
    });
}

rt::PictureRef display_panel(int width, int height, float pixels_per_unit)
{
    static Cache s_cache;
    return cached(s_cache, "display-panel", width, height, pixels_per_unit, [](Painter& p, float w, float h) {
        float radius = std::min(w, h) * 0.09f;
        float bezel = std::min(w, h) * 0.035f;
        Box outer { 0, 0, w, h };
        p.fill_rounded_rect(outer, radius, palette::kCardTop, palette::kCardBottom);
        p.stroke_rounded_rect(outer, radius, 1.5f, { 1, 1, 1, 0.12f });
        Box screen = outer.inset(bezel);
        p.fill_rounded_rect(screen, radius - bezel, rt::Color::rgba8(8, 9, 12), rt::Color::rgba8(14, 15, 19));
        // The screen sits a little below the bezel: a shadow along its top edge.
        p.fill_rounded_rect({ screen.x, screen.y, screen.w, screen.h * 0.18f }, radius - bezel, { 0, 0, 0, 0.5f }, { 0, 0, 0, 0 });
        p.stroke_rounded_rect(screen, radius - bezel, 1.2f, { 0, 0, 0, 0.8f });
    });
}

rt::PictureRef tile_face(int width, int height, float pixels_per_unit)
{
    static Cache s_cache;
    return cached(s_cache, "tile-face", width, height, pixels_per_unit, [](Painter& p, float w, float h) {
        float radius = w * 0.09f;
        Box tile { 0, 0, w, h };
        p.fill_rounded_rect(tile, radius, palette::kCardBottom, palette::kCardBottom);
        // A drum: lit across its middle, falling into shadow towards the top and bottom.
        p.fill_rect({ 0, h * 0.22f, w, h * 0.28f }, { 0, 0, 0, 0 });
        p.fill_rounded_rect({ 0, h * 0.18f, w, h * 0.32f }, 0, palette::kCardBottom, palette::kCardTop);
        p.fill_rounded_rect({ 0, h * 0.50f, w, h * 0.32f }, 0, palette::kCardTop, palette::kCardBottom);
        p.stroke_rounded_rect(tile, radius, 1.5f, { 1, 1, 1, 0.08f });
    });
}

rt::PictureRef tile_shading(int width, int height, float pixels_per_unit)
{
    static Cache s_cache;
    return cached(s_cache, "tile-shading", width, height, pixels_per_unit, [](Painter& p, float w, float h) {
        float radius = w * 0.09f;
        p.fill_rounded_rect({ 0, 0, w, h * 0.26f }, radius, { 0, 0, 0, 0.78f }, { 0, 0, 0, 0 });
        p.fill_rounded_rect({ 0, h * 0.74f, w, h * 0.26f }, radius, { 0, 0, 0, 0 }, { 0, 0, 0, 0.82f });
        // The window's rims: a glint along the top, a dark line along the bottom.
        p.fill_rect({ radius, 1.5f, w - 2 * radius, 1.5f }, { 1, 1, 1, 0.18f });
        p.fill_rect({ radius, h - 3.0f, w - 2 * radius, 1.5f }, { 0, 0, 0, 0.6f });
    });
}

}

/*
 * Makes the panel's faces and cards as shared pictures. Each public function has a static cache of
 * its own and hands cached() a key, a name and a painting; a picture still in use under that key
 * is returned, and otherwise painted_at() makes a new one. The paintings run later, when pixels
 * are needed, so they capture by value.
 */
#include "content/artwork/PanelArtwork.h"

#include "content/artwork/Painter.h"
#include "content/artwork/Palette.h"
#include "content/artwork/WeakPictures.h"

#include <cmath>
#include <numbers>
#include <string>
#include <tuple>
#include <utility>

namespace content::artwork {

namespace {

// Size, blur, and density in hundredths of a pixel to a unit.
using Key = std::tuple<int, int, int, int>;

using Cache = WeakPictures<Key>;

// One picture per size and density for each kind while it is shown; `cache` belongs to the kind.
// Sizes are canvas units; the painting is in units too.
rt::PictureRef cached(Cache& cache, std::string name, int width, int height, Key key, float pixels_per_unit, Painting paint)
{
    // get() calls this function before it returns, and at most once, so capturing by reference and
    // moving the name and painting out are sound.
    return cache.get(key, [&] {
        return painted_at({ std::move(name), kPaintingVersion }, { static_cast<float>(width), static_cast<float>(height) }, pixels_per_unit,
            std::move(paint));
    });
}

// Rounding lets nearly equal densities share a key: 1.5 and 1.501 both give 150. painted_at()
// rounds the same way for the name.
int density(float pixels_per_unit) { return static_cast<int>(std::lround(pixels_per_unit * 100)); }

// A picture's name tells its size too: each size is a painting of its own.
std::string sized(char const* kind, int width, int height) { return std::string(kind) + "-" + std::to_string(width) + "x" + std::to_string(height); }

void paint_glass(Painter& p, float radius)
{
    Box face { 0, 0, p.size().x, p.size().y };
    // The face spans the picture in units, so the rim just inside its edge isn't clipped. The rim
    // is painted last and adds to the glass: at the top, 0.18 over 0.16 gives an alpha of about
    // 0.31.
    p.fill_rounded_rect(face, radius, { 1, 1, 1, 0.16f }, { 1, 1, 1, 0.07f });
    p.stroke_rounded_rect(face, radius, 1.5f, { 1, 1, 1, 0.18f });
}

}

rt::PictureRef glass_button(int width, int height, float pixels_per_unit)
{
    // Lives for the whole run but holds weak references, so it keeps no picture alive.
    static Cache s_cache;
    return cached(s_cache, sized("glass-button", width, height), width, height, { width, height, 0, density(pixels_per_unit) }, pixels_per_unit,
        [](Painter& p) { paint_glass(p, kGlassRadius); });
}

rt::PictureRef colour_button(int width, int height, float pixels_per_unit)
{
    static Cache s_cache;
    return cached(s_cache, sized("colour-button", width, height), width, height, { width, height, 0, density(pixels_per_unit) },
        pixels_per_unit, [](Painter& p) {
        paint_glass(p, kGlassRadius);
        rt::Vec2 centre { p.size().x / 2, p.size().y * 0.38f };
        rt::Color const dots[6] = { palette::kRed, palette::kGold, rt::Color::rgba8(76, 201, 106), rt::Color::rgba8(54, 196, 220),
            palette::kBlue, rt::Color::rgba8(170, 92, 230) };
        for (int i = 0; i < 6; ++i) {
            // Steps of 60 degrees from straight up, going clockwise because y points down.
            // Neighbouring centres on a ring of radius 11 are 11 apart, so dots of radius 5.5 just
            // touch.
            float angle = static_cast<float>(i) * std::numbers::pi_v<float> / 3 - std::numbers::pi_v<float> / 2;
            p.fill_circle({ centre.x + 11 * std::cos(angle), centre.y + 11 * std::sin(angle) }, 5.5f, dots[i]);
        }
    });
}

rt::PictureRef chooser_card(int width, int height)
{
    static Cache s_cache;
    // The density is fixed at 1, both in the key and for the painting.
    return cached(s_cache, sized("chooser-card", width, height), width, height, { width, height, 0, density(1) }, 1, [](Painter& p) {
        Box face { 0, 0, p.size().x, p.size().y };
        p.fill_rounded_rect(face, 26, { 1, 1, 1, 0.12f }, { 1, 1, 1, 0.05f });
        p.stroke_rounded_rect(face, 26, 2, { 1, 1, 1, 0.16f });
    });
}

rt::PictureRef dialog_card(int width, int height, int blur, float pixels_per_unit)
{
    static Cache s_cache;
    std::string name = "dialog-card-" + std::to_string(width) + "x" + std::to_string(height);
    // The picture includes the shadow's margin: a 400 x 300 card with a blur of 40 makes a 480 x
    // 380 picture with the card at (40, 40).
    return cached(s_cache, std::move(name), width + 2 * blur, height + 2 * blur, { width, height, blur, density(pixels_per_unit) },
        pixels_per_unit, [width, height, blur](Painter& p) {
        float b = static_cast<float>(blur);
        Box card { b, b, static_cast<float>(width), static_cast<float>(height) };
        // The shadow goes first so that the opaque card covers its inner part; it is shifted down
        // as if lit from above.
        p.soft_rounded_rect(card.moved(0, b * 0.3f), 30, b, { 0, 0, 0, 0.6f });
        rt::Color top = rt::lerp(palette::kDialog, { 1, 1, 1, 1 }, 0.06f);
        p.fill_rounded_rect(card, 30, top, palette::kDialog);
        p.stroke_rounded_rect(card, 30, 2, { 1, 1, 1, 0.14f });
    });
}

}

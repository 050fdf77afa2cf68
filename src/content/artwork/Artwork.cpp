#include "content/artwork/Artwork.h"

#include "content/artwork/Painter.h"
#include "content/artwork/Palette.h"
#include "content/artwork/WeakPictures.h"
#include "runtime/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

namespace content::artwork {

namespace {

constexpr float kCanvasW = rt::Canvas::kReferenceLong;
constexpr float kCanvasH = rt::Canvas::kReferenceShort;

// A picture's size in canvas units, and its density as a cache key (hundredths of a pixel to a
// unit: more than any two screens tell apart).
rt::Vec2 units(int width, int height) { return { static_cast<float>(width), static_cast<float>(height) }; }
int density_key(float pixels_per_unit) { return static_cast<int>(std::lround(pixels_per_unit * 100)); }

rt::Color lighter(rt::Color c, float amount) { return rt::lerp(c, { 1, 1, 1, c.a }, amount); }
rt::Color darker(rt::Color c, float amount) { return rt::lerp(c, { 0, 0, 0, c.a }, amount); }

// The emblem's layout for a scale; `centre` is the canvas point between the two cards.
Emblem emblem_at(rt::Vec2 centre, float scale)
{
    rt::Vec2 size { 150 * scale, 196 * scale };
    float offset = (size.x + 26 * scale) / 2;
    return { { centre.x - offset, centre.y }, { centre.x + offset, centre.y }, size, scale };
}

enum class CardDetail {
    Full,  // shadow, outline and hinge notches
    Plain, // the two leaves only
};

// A score card filling `card` (picture pixels), its detail sized by `scale` (1 for a card of
// 150x196).
void paint_score_card(Painter& p, Box card, float scale, rt::Color colour, CardDetail detail)
{
    float radius = std::max(22 * scale, detail == CardDetail::Plain ? 1.5f : 0.0f);
    if (detail == CardDetail::Full)
        p.soft_rounded_rect(card.moved(0, 14 * scale), radius, 26 * scale, { 0, 0, 0, 0.55f });
    p.fill_rounded_rect(card, radius, lighter(colour, 0.18f), darker(colour, 0.28f));
    // The upper leaf catches more light than the lower one.
    p.fill_rounded_rect({ card.x, card.y, card.w, card.h / 2 }, radius, { 1, 1, 1, 0.07f });
    if (detail == CardDetail::Plain)
        return;
    p.stroke_rounded_rect(card, radius, 2 * scale, { 1, 1, 1, 0.16f });
    // Hinge notches where the two leaves meet.
    float middle = card.y + card.h / 2;
    float notch_h = 22 * scale, notch_w = 7 * scale;
    p.fill_rounded_rect({ card.x - notch_w / 2, middle - notch_h / 2, notch_w, notch_h }, notch_w / 2, { 0, 0, 0, 0.55f });
    p.fill_rounded_rect({ card.x + card.w - notch_w / 2, middle - notch_h / 2, notch_w, notch_h }, notch_w / 2, { 0, 0, 0, 0.55f });
}

// The emblem on a picture of the splash: `e` in canvas units (y up) on a canvas `canvas_h` high,
// painted at `pixels` picture pixels to the unit (row 0 at the top).
void paint_emblem(Painter& p, Emblem const& e, float canvas_h, float pixels)
{
    auto box = [&](rt::Vec2 centre) {
        rt::Vec2 c { centre.x * pixels, (canvas_h - centre.y) * pixels };
        rt::Vec2 size = e.card_size * pixels;
        return Box { c.x - size.x / 2, c.y - size.y / 2, size.x, size.y };
    };
    float scale = e.scale * pixels;
    // A pool of light under the emblem ties the two cards together.
    rt::Vec2 middle { (e.blue_centre.x + e.red_centre.x) / 2 * pixels, (canvas_h - e.blue_centre.y) * pixels };
    p.glow(middle, 330 * scale, { 1, 1, 1, 0.07f });
    paint_score_card(p, box(e.blue_centre), scale, palette::kBlue, CardDetail::Full);
    paint_score_card(p, box(e.red_centre), scale, palette::kRed, CardDetail::Full);
}

// The night sky both splash pictures share: navy with a blue light on the left and a red light on
// the right, fine diagonal texture and darker corners. The lights keep their places as shares of
// the picture and grow with its area, so a tall or a wide picture is lit as the 1280x720 one.
void paint_night(Painter& p, float pixels)
{
    auto w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
    float reach = 640 * std::sqrt(w * h / (kCanvasW * kCanvasH));
    p.vertical_gradient(palette::kNightLight, palette::kNight);
    p.glow({ w * 300 / kCanvasW, h * 430 / kCanvasH }, reach, palette::kBlue.with_alpha(0.42f));
    p.glow({ w * 980 / kCanvasW, h * 290 / kCanvasH }, reach, palette::kRed.with_alpha(0.34f));
    p.diagonal_stripes(18 * pixels, 1.6f * pixels, { 1, 1, 1, 0.022f });
    p.vignette(0.6f);
}

// The splash's reference composition on the 1280x720 canvas: where the emblem's middle and the
// title sit, and the scale of both.
struct SplashDesign {
    rt::Vec2 emblem;
    float scale;
    float title_y;
};
constexpr SplashDesign kWideDesign { { 640, 450 }, 1.1f, 236 };
constexpr SplashDesign kNarrowDesign { { 640, 462 }, 1.3f, 214 };
// The width the title and the line under it need at scale 1, with a margin: the line, the wider
// of the two, is about 700 units at scale 1.
constexpr float kTextWidth = 1100;
constexpr float kLineWidthPerScale = 800;

rt::PictureRef splash_picture(bool wide, rt::Vec2 canvas, float pixels)
{
    canvas = { std::max(canvas.x, 1.0f), std::max(canvas.y, 1.0f) };
    // The first picture a start paints, and the loading page's back is painted from it: on a 4K
    // screen it is painted at 2560 along its longer side (a soft sky and an emblem of smooth
    // shapes lose nothing a person sees when stretched the rest of the way), which paints it in
    // less than half the time of the full 3840x2160.
    constexpr float kMostSide = 2560;
    pixels = std::min(pixels > 0 ? pixels : 1, kMostSide / std::max(canvas.x, canvas.y));
    int units_w = static_cast<int>(std::lround(canvas.x)), units_h = static_cast<int>(std::lround(canvas.y));
    int width = std::max(1, static_cast<int>(std::lround(canvas.x * pixels)));
    int height = std::max(1, static_cast<int>(std::lround(canvas.y * pixels)));
    using Key = std::tuple<bool, int, int, int, int>;
    static WeakPictures<Key> s_held;
    return s_held.get({ wide, units_w, units_h, width, height }, [=] {
        std::string name = std::string(wide ? "splash-wide-" : "splash-narrow-") + std::to_string(units_w) + "x" + std::to_string(units_h)
            + "-" + std::to_string(width) + "x" + std::to_string(height);
        // The layout is that of the canvas the picture is named for, at the density it is painted at.
        rt::Vec2 units { static_cast<float>(units_w), static_cast<float>(units_h) };
        float scale = static_cast<float>(width) / units.x;
        return painted({ std::move(name), kPaintingVersion }, width, height, [wide, units, scale](Painter& p) {
            paint_night(p, scale);
            paint_emblem(p, splash_layout(wide, units).emblem, units.y, scale);
        });
    });
}

}

SplashLayout splash_layout(bool wide, rt::Vec2 canvas)
{
    SplashDesign const& design = wide ? kWideDesign : kNarrowDesign;
    SplashLayout layout;
    if (canvas.y <= canvas.x) {
        // Landscape: the reference composition, scaled about the canvas's middle as far as the
        // height and the title's width allow (1 on the 1280x720 canvas, so it stays as it was).
        float k = std::min(canvas.y / kCanvasH, canvas.x / kTextWidth);
        rt::Vec2 middle { kCanvasW / 2, kCanvasH / 2 };
        rt::Vec2 centre = canvas * 0.5f;
        auto place = [&](rt::Vec2 reference) { return centre + (reference - middle) * k; };
        float s = design.scale * k;
        layout.emblem = emblem_at(place(design.emblem), s);
        layout.title = place({ middle.x, design.title_y });
        layout.text_scale = s;
        layout.text_width = kTextWidth * k;
    } else {
        // Upright: a column, the emblem across 70% of the canvas (or as tall as 36% of
        // it), the title and the line under it as large as the width lets the line be.
        float t = std::min(design.scale, canvas.x * 0.9f / kLineWidthPerScale);
        float e = std::min(canvas.x * 0.7f / (2 * 150 + 26), canvas.y * 0.36f / 196);
        // From the emblem's top to the line's foot, centred on the canvas.
        float block = 196 * e + 214 * t;
        float emblem_y = canvas.y / 2 + block / 2 - 98 * e;
        layout.emblem = emblem_at({ canvas.x / 2, emblem_y }, e);
        layout.title = { canvas.x / 2, emblem_y - 98 * e - 93 * t };
        layout.text_scale = t;
        layout.text_width = std::min(kTextWidth * t / design.scale, canvas.x);
    }
    layout.tagline = { layout.title.x, layout.title.y - 96 * layout.text_scale };
    return layout;
}

rt::PictureRef splash_wide(rt::Vec2 canvas, float pixels) { return splash_picture(true, canvas, pixels); }
rt::PictureRef splash_narrow(rt::Vec2 canvas, float pixels) { return splash_picture(false, canvas, pixels); }

rt::PictureRef app_icon(int size, DigitRasteriser const& digits)
{
    Painter p(size, size);
    float side = static_cast<float>(size);
    struct Card {
        Box box;
        rt::Color colour;
        char const* digit;
    };
    std::array<Card, 2> cards {
        Card { {}, palette::kBlue, kBlueDigit },
        Card { {}, palette::kRed, kRedDigit },
    };
    if (size < kIconDetailFrom) {
        // Whole pixels: a gap of at least one, the cards as tall as the icon allows.
        float gap = std::max(1.0f, std::round(side / 12));
        float w = std::floor((side - gap) / 2);
        float h = std::min(side, std::round(w * 196 / 150 * 1.35f));
        float x = std::floor((side - 2 * w - gap) / 2), y = std::floor((side - h) / 2);
        cards[0].box = { x, y, w, h };
        cards[1].box = { x + w + gap, y, w, h };
        for (auto const& card : cards) {
            paint_score_card(p, card.box, w / 150, card.colour, CardDetail::Plain);
            // A one-pixel split on a pixel row, where the two leaves meet.
            float row = std::floor(card.box.y + h / 2 - 0.5f);
            p.fill_rect({ card.box.x, row, w, 1 }, kSplitColour);
        }
        return p.finish();
    }
    // The splash's layout, scaled so the pair spans most of the width and the shadow, which falls
    // downwards, still fits.
    float scale = side * 0.92f / (2 * 150 + 26);
    rt::Vec2 card_size { 150 * scale, 196 * scale };
    float top = (side - card_size.y) / 2 - 8 * scale;
    float left = (side - (2 * card_size.x + 26 * scale)) / 2;
    cards[0].box = { left, top, card_size.x, card_size.y };
    cards[1].box = { left + card_size.x + 26 * scale, top, card_size.x, card_size.y };
    for (auto const& card : cards) {
        paint_score_card(p, card.box, scale, card.colour, CardDetail::Full);
        // The digit's line box centred on the card, as the back end places a centred text.
        CoverageMask mask = digits(card.digit, static_cast<int>(std::lround(kDigitSize * scale)));
        rt::Vec2 c = card.box.centre();
        p.fill_mask(mask, static_cast<int>(std::lround(c.x - static_cast<float>(mask.width) / 2)),
            static_cast<int>(std::lround(c.y - static_cast<float>(mask.height) / 2)), palette::kCardDigits);
        float split = std::max(1.0f, kSplitHeight * scale);
        p.fill_rect({ card.box.x, c.y - split / 2, card.box.w, split }, kSplitColour);
    }
    return p.finish();
}

rt::PictureRef side_backdrop(int width, int height, float pixels_per_unit)
{
    width = std::max(width, 1);
    height = std::max(height, 1);
    static WeakPictures<std::tuple<int, int, int>> s_held;
    return s_held.get({ width, height, density_key(pixels_per_unit) }, [&] {
        std::string name = "side-backdrop-" + std::to_string(width) + "x" + std::to_string(height);
        return painted_at({ std::move(name), kPaintingVersion }, units(width, height), pixels_per_unit, [](Painter& p) {
            float w = p.size().x, h = p.size().y;
            // White where the side colour shows at full strength, grey where it darkens. The glow
            // sits over the name and the top of the cards, as wide as the half whatever its height.
            p.vertical_gradient(rt::Color::rgba8(236, 236, 236), rt::Color::rgba8(150, 150, 150));
            p.glow({ w / 2, std::min(h * 170 / 720, w * 170 / 640 + (h - w * 720 / 640) / 4) }, 560 * std::max(w / 640, h / 1280),
                { 1, 1, 1, 0.55f });
            p.diagonal_stripes(22, 2.0f, { 1, 1, 1, 0.05f });
            p.vignette(0.35f);
        });
    });
}

namespace {

struct CardShades {
    rt::Color top;
    rt::Color middle;
    rt::Color bottom;
};

void paint_card_face(Painter& p, CardShades const& shades)
{
    float w = p.size().x, h = p.size().y;
    float radius = w * 0.07f;
    Box card { 0, 0, w, h };
    Box upper { 0, 0, w, h / 2 }, lower { 0, h / 2, w, h / 2 };
    // The two leaves, each a rounded card of its own, meet at the split.
    p.fill_rounded_rect(upper, radius, shades.top, shades.middle);
    p.fill_rounded_rect(lower, radius, shades.middle, shades.bottom);
    p.fill_rect({ 0, h / 2 - radius, w, 2 * radius }, shades.middle);
    p.stroke_rounded_rect(card, radius, 1.5f, { 1, 1, 1, 0.07f });
    p.fill_rect({ radius, 1.5f, w - 2 * radius, 1.5f }, { 1, 1, 1, 0.10f });
    float notch_w = w * 0.022f, notch_h = h * 0.075f;
    p.fill_rounded_rect({ -notch_w / 2, h / 2 - notch_h / 2, notch_w, notch_h }, notch_w / 2, { 0, 0, 0, 0.8f });
    p.fill_rounded_rect({ w - notch_w / 2, h / 2 - notch_h / 2, notch_w, notch_h }, notch_w / 2, { 0, 0, 0, 0.8f });
}

}

rt::PictureRef flip_card_face(int width, int height, float pixels_per_unit)
{
    static WeakPictures<std::tuple<int, int, int>> s_faces;
    return s_faces.get({ width, height, density_key(pixels_per_unit) }, [&] {
        return painted_at({ "flip-card-face", kPaintingVersion }, units(width, height), pixels_per_unit,
            [](Painter& p) { paint_card_face(p, { palette::kCardTop, palette::kCardMiddle, palette::kCardBottom }); });
    });
}

rt::PictureRef tinted_card_face(int width, int height, float pixels_per_unit)
{
    static WeakPictures<std::tuple<int, int, int>> s_faces;
    return s_faces.get({ width, height, density_key(pixels_per_unit) }, [&] {
        return painted_at({ "tinted-card-face", kPaintingVersion }, units(width, height), pixels_per_unit, [](Painter& p) {
            paint_card_face(p, { rt::Color::rgba8(150, 150, 156), rt::Color::rgba8(118, 118, 124), rt::Color::rgba8(86, 86, 92) });
        });
    });
}

rt::PictureRef card_shadow(int width, int height, int blur, float pixels_per_unit)
{
    static WeakPictures<std::tuple<int, int, int, int>> s_shadows;
    return s_shadows.get({ width, height, blur, density_key(pixels_per_unit) }, [&] {
        return painted_at({ "card-shadow-" + std::to_string(width) + "x" + std::to_string(height), kPaintingVersion },
            units(width + 2 * blur, height + 2 * blur), pixels_per_unit, [width, height, blur](Painter& p) {
                float b = static_cast<float>(blur);
                p.soft_rounded_rect({ b, b, static_cast<float>(width), static_cast<float>(height) }, static_cast<float>(width) * 0.07f, b,
                    { 0, 0, 0, 1 });
            });
    });
}

rt::PictureRef gear_button(float side, float pixels_per_unit)
{
    // Painted in the units of a 64-unit button, twice as fine as the screen shows it so that its
    // teeth stay smooth however it is scaled down.
    float density = 2 * pixels_per_unit * side / 64;
    static WeakPictures<int> s_held;
    return s_held.get(density_key(density), [density] {
        return painted_at({ "gear-button", kPaintingVersion }, { 64, 64 }, density, [](Painter& p) {
            p.fill_circle({ 32, 32 }, 31, { 0, 0, 0, 0.42f });
            p.stroke_rounded_rect({ 1, 1, 62, 62 }, 31, 1.25f, { 1, 1, 1, 0.22f });
            p.fill_gear({ 32, 32 }, 13.5f, 19, 8, 5.5f, { 1, 1, 1, 0.94f });
        });
    });
}

}

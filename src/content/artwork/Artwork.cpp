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

// A canvas point (y up) as a picture point (row 0 at the top).
rt::Vec2 to_picture(rt::Vec2 canvas) { return { canvas.x, kCanvasH - canvas.y }; }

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

Box card_box(rt::Vec2 canvas_centre, rt::Vec2 size)
{
    rt::Vec2 c = to_picture(canvas_centre);
    return { c.x - size.x / 2, c.y - size.y / 2, size.x, size.y };
}

void paint_emblem(Painter& p, Emblem const& e)
{
    float scale = e.scale;
    // A pool of light under the emblem ties the two cards together.
    p.glow(to_picture({ (e.blue_centre.x + e.red_centre.x) / 2, e.blue_centre.y }), 330 * scale, { 1, 1, 1, 0.07f });
    paint_score_card(p, card_box(e.blue_centre, e.card_size), scale, palette::kBlue, CardDetail::Full);
    paint_score_card(p, card_box(e.red_centre, e.card_size), scale, palette::kRed, CardDetail::Full);
}

// The night sky both splash pictures share: navy with a blue light on the left and a red light on
// the right, fine diagonal texture and darker corners.
void paint_night(Painter& p)
{
    p.vertical_gradient(palette::kNightLight, palette::kNight);
    p.glow({ 300, 430 }, 640, palette::kBlue.with_alpha(0.42f));
    p.glow({ 980, 290 }, 640, palette::kRed.with_alpha(0.34f));
    p.diagonal_stripes(18, 1.6f, { 1, 1, 1, 0.022f });
    p.vignette(0.6f);
}

}

Emblem splash_wide_emblem() { return emblem_at({ 640, 450 }, 1.1f); }
Emblem splash_narrow_emblem() { return emblem_at({ 640, 462 }, 1.3f); }

rt::PictureRef splash_wide()
{
    static WeakPictures<int> s_held;
    return s_held.get(0, [] {
        return painted({ "splash-wide", kPaintingVersion }, static_cast<int>(kCanvasW), static_cast<int>(kCanvasH), [](Painter& p) {
            paint_night(p);
            paint_emblem(p, splash_wide_emblem());
        });
    });
}

rt::PictureRef splash_narrow()
{
    static WeakPictures<int> s_held;
    return s_held.get(0, [] {
        return painted({ "splash-narrow", kPaintingVersion }, static_cast<int>(kCanvasW), static_cast<int>(kCanvasH), [](Painter& p) {
            paint_night(p);
            // Fade into the letterbox bars above and below.
            rt::Color bar { 0, 0, 0, 1 };
            p.fill_rounded_rect({ 0, 0, kCanvasW, 150 }, 0, bar, bar.with_alpha(0));
            p.fill_rounded_rect({ 0, kCanvasH - 150, kCanvasW, 150 }, 0, bar.with_alpha(0), bar);
            paint_emblem(p, splash_narrow_emblem());
        });
    });
}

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

rt::PictureRef gear_button()
{
    static WeakPictures<int> s_held;
    return s_held.get(0, [] {
        return painted({ "gear-button", kPaintingVersion }, 128, 128, [](Painter& p) {
            p.fill_circle({ 64, 64 }, 62, { 0, 0, 0, 0.42f });
            p.stroke_rounded_rect({ 2, 2, 124, 124 }, 62, 2.5f, { 1, 1, 1, 0.22f });
            p.fill_gear({ 64, 64 }, 27, 38, 8, 11, { 1, 1, 1, 0.94f });
        });
    });
}

}

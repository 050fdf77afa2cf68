#include "content/panel/PanelGeometry.h"

#include "runtime/scene/SceneObject.h"
#include "runtime/ui/PanelSnapper.h"

#include <algorithm>

namespace content {

namespace {

constexpr float kToolGap = 12;
constexpr float kSheetPadding = 24;
constexpr float kSheetBottom = 16;
// Between the sheet's top and the row of big buttons, and between that row and the carousel.
constexpr float kRowGap = 40;
constexpr float kCarouselGap = 34;
// What the title and its hint take at the top of the canvas.
constexpr float kHeaderRoom = 158;
// How much of a neighbouring card stays in view at least, and the gap between it and the centred
// card when they come nearest.
constexpr float kNeighbourShown = 60;
constexpr float kNeighbourGap = 20;
constexpr float kLargestCarousel = 1.6f;

}

PanelGeometry panel_geometry(rt::Shape const& shape)
{
    PanelGeometry g;
    float const w = shape.width(), h = shape.height(), t = shape.touch;
    g.touch = t;
    g.upright = shape.upright();
    auto from_centre = [h](float y_from_bottom) { return y_from_bottom - h / 2; };

    // The sheet.
    float sheet_bottom = kSheetBottom;
    float slot_height = std::max(96.0f, t + 16);
    if (g.upright) {
        // Two rows of three under the help text, across the whole width.
        sheet_bottom = 24;
        g.sheet_size.x = w - 2 * kSheetPadding;
        float inner = g.sheet_size.x - 2 * kSheetPadding;
        g.tool_size = { std::min(220.0f, (inner - 2 * kToolGap) / 3), std::max(104.0f, t) };
        g.sheet_size.y = 16 + slot_height + 12 + 2 * g.tool_size.y + kToolGap + 16;
        g.slot_size = { inner, slot_height };
        g.slot_at = { 0, g.sheet_size.y / 2 - 16 - slot_height / 2 };
        float first_row = g.slot_at.y - slot_height / 2 - 12 - g.tool_size.y / 2;
        for (int i = 0; i < PanelGeometry::kTools; ++i) {
            float column = static_cast<float>(i % 3 - 1), row = static_cast<float>(i / 3);
            g.tools[static_cast<std::size_t>(i)] = { column * (g.tool_size.x + kToolGap), first_row - row * (g.tool_size.y + kToolGap) };
        }
        // The buttons are wider here, and a canvas unit is smaller on most upright screens.
        g.hint_font = 20;
        g.tool_symbol_font = 34;
        g.tool_label_font = 20;
    } else {
        // One row on the right, the help text or the timer strip on the left.
        g.tool_size = { std::max(112.0f, t), std::max(92.0f, t) };
        g.sheet_size = { w - 80, std::max(112.0f, g.tool_size.y + 20) };
        float first = g.sheet_size.x / 2 - kSheetPadding - PanelGeometry::kTools * g.tool_size.x - (PanelGeometry::kTools - 1) * kToolGap
            + g.tool_size.x / 2;
        for (int i = 0; i < PanelGeometry::kTools; ++i)
            g.tools[static_cast<std::size_t>(i)] = { first + static_cast<float>(i) * (g.tool_size.x + kToolGap), 0 };
        float left = -g.sheet_size.x / 2 + kSheetPadding, right = first - g.tool_size.x / 2 - kSheetPadding;
        g.slot_at = { (left + right) / 2, 0 };
        g.slot_size = { right - left, std::min(slot_height, g.sheet_size.y - 16) };
        g.hint_font = 17;
    }
    float sheet_centre = sheet_bottom + g.sheet_size.y / 2, sheet_top = sheet_bottom + g.sheet_size.y;
    g.sheet_at = { 0, from_centre(sheet_centre) };
    g.sheet_drop = sheet_top + 42;

    // The two big buttons side by side over the sheet.
    float row_height = std::max(g.upright ? 76.0f : 60.0f, t);
    float row_y = from_centre(sheet_top + kRowGap + row_height / 2);
    if (g.upright) {
        // Two halves of the sheet's width: big targets for a thumb.
        float half = (g.sheet_size.x - kSheetPadding) / 2;
        g.toggle_size = g.live_size = { half, row_height };
        g.toggle_at = { -(half + kSheetPadding) / 2, row_y };
        g.live_at = { (half + kSheetPadding) / 2, row_y };
        g.big_button_font = 26;
    } else {
        g.toggle_size = { std::max(300.0f, t), row_height };
        g.live_size = { std::max(260.0f, t), row_height };
        g.toggle_at = { -g.toggle_size.x / 2, row_y };
        g.live_at = { 40 + g.live_size.x / 2, row_y };
    }

    // The carousel between the row and the title: as large as the room allows while the cards
    // beside the centred one still show, and their spacing so that at rest they come as near the
    // screen's edges as the reference layout has them, but never over the centred card.
    float card_half = PanelGeometry::kCardSize.x / 2, neighbour_half = card_half * rt::PanelSnapper::scale_for(1);
    float nearest_spacing = card_half + neighbour_half + kNeighbourGap;
    float low = sheet_top + kRowGap + row_height + kCarouselGap, high = h - kHeaderRoom;
    float by_height = (high - low) / PanelGeometry::kCardSize.y;
    float by_width = (w / 2 - kNeighbourShown) / (nearest_spacing - neighbour_half);
    float s = std::max(0.5f, std::min({ by_height, by_width, kLargestCarousel }));
    g.carousel_scale = s;
    g.spacing = std::max(nearest_spacing, (w / 2 - 180) / s);
    float share = std::max(0.0f, (high - low) - PanelGeometry::kCardSize.y * s) / 3;
    g.carousel_y = from_centre(low + share + PanelGeometry::kCardSize.y * s / 2);
    g.arrow_side = std::max(56.0f, t);
    g.arrow_x = std::min(262 * s, w / 2 - g.arrow_side / 2 - 8);

    g.text_width = std::min(900.0f, w - 48);
    g.title_at = { 0, h / 2 - 56 - share };
    g.hint_at = { 0, h / 2 - 94 - share };
    g.notice_at = { 0, h / 2 - 130 - share };
    return g;
}

void place(rt::SceneObject& object, rt::Vec2 at, rt::Vec2 size)
{
    object.transform().set_local_position({ at.x, at.y, object.transform().local_position().z });
    auto rect = object.rect();
    rect.width = size.x;
    rect.height = size.y;
    object.set_rect(rect);
}

}

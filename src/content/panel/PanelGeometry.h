#pragma once

#include "runtime/math/Math.h"
#include "runtime/ui/Canvas.h"

#include <array>

namespace rt {
class SceneObject;
}

namespace content {

// Where the settings panel and the chooser layer over it put their parts on a canvas of a given
// shape. Every place is in canvas units from the canvas centre (x right, y up), the panel's and
// the layer's own origin; the places inside the sheet are from the sheet's centre. At 1280x720
// these are the places the panel has always had.
//
// From the bottom: the sheet (the help text or the timer strip, then the six tool buttons: one
// row on a landscape screen, two rows of three upright), the row of the two big buttons (the
// default-board toggle and the live button), the carousel, scaled to the room between the row and
// the title but never so wide that its neighbours leave the screen, and the title with its hint.
// Room left upright is shared out evenly above the title, between the title and the carousel,
// and under the carousel. Every control is at least `touch` on its shorter side.
struct PanelGeometry {
    static constexpr int kTools = 6;
    // The carousel's cards in their own units, before the carousel's scale.
    static constexpr rt::Vec2 kCardSize { 440, 300 };

    float touch { 44 };
    bool upright { false };

    rt::Vec2 sheet_at {};
    rt::Vec2 sheet_size {};
    // How far below its place the sheet waits while the panel is closed: out of sight.
    float sheet_drop { 0 };
    rt::Vec2 slot_at {};
    rt::Vec2 slot_size {};
    float hint_font { 17 };
    rt::Vec2 tool_size {};
    float tool_symbol_font { 30 };
    float tool_label_font { 16 };
    std::array<rt::Vec2, kTools> tools {};

    rt::Vec2 toggle_at {};
    rt::Vec2 toggle_size {};
    rt::Vec2 live_at {};
    rt::Vec2 live_size {};
    float big_button_font { 22 };

    rt::Vec2 title_at {};
    rt::Vec2 hint_at {};
    float text_width { 900 };

    float carousel_y { 0 };
    // The carousel's uniform scale and its spacing between neighbouring cards in its own units.
    float carousel_scale { 1 };
    float spacing { 460 };
    float arrow_x { 262 };
    float arrow_side { 56 };

    rt::Vec2 notice_at {};
};

PanelGeometry panel_geometry(rt::Shape const&);

// Puts `object` at `at` in its parent (keeping its depth) with a rectangle of `size` (keeping its
// pivot).
void place(rt::SceneObject& object, rt::Vec2 at, rt::Vec2 size);

}

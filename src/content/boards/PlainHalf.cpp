/*
 * Builds one half of a plain board and works out, for a canvas shape, how its score display fits
 * in. The band runs from below the name field to above the bottom edge or the settings button, and
 * the scale turns the room there into a factor.
 */
#include "content/boards/PlainHalf.h"

#include "content/artwork/Artwork.h"
#include "content/Builders.h"
#include "content/artwork/Palette.h"
#include "runtime/ui/Canvas.h"

#include <algorithm>

namespace content {

namespace {

// The name field as built, before its layout rule places it for the shape (see place_name_field).
constexpr rt::Vec2 kNameSize { 460, 70 };
constexpr float kNameTextSize = 38;
constexpr float kReferenceHalfWidth = rt::Canvas::kReferenceLong / 2;
// The gap a display keeps over the settings button's top.
constexpr float kOverSettingButton = 15;

float name_bottom(rt::Shape const& shape)
{
    auto place = name_field_place(shape);
    return place.at.y - place.size.y / 2;
}

}

PlainHalf build_plain_half(rt::SceneObject& view, Side side, std::string name_field)
{
    bool blue = side == Side::Blue;
    auto& backdrop = make_picture(view, blue ? "Blue" : "Red", { normal_half_x(side, rt::Shape {}), 0 },
        { kReferenceHalfWidth, rt::Canvas::kReferenceShort }, artwork::side_backdrop());
    backdrop.set_color(blue ? palette::kBlue : palette::kRed);
    backdrop.set_raycast_target(false);

    TextStyle name_style { kNameTextSize, palette::kWhite, rt::TextAlign::Center, rt::FontWeight::Bold };
    auto& name = make_input_field(backdrop.object(), std::move(name_field), { 0, 292 }, kNameSize, "Team name", name_style,
        palette::kFieldGlass);
    name.set_character_limit(18);
    // The capture refers to the input field itself, not to a local, so the rule can still run
    // after this function returns.
    add_layout(name.object(), [&name](rt::Shape const& shape) { place_name_field(name, shape); });
    return { &backdrop.object(), &name };
}

DisplayBand display_band(rt::Shape const& shape, float below_name, float above_bottom)
{
    // The higher limit wins. With the half's bottom edge at -500, above_bottom 40 and a button top
    // of 60, 60 + 15 = 75 is larger, so the band ends at -425.
    float bottom = -half_size(shape).y / 2 + std::max(above_bottom, setting_button_place(shape).top() + kOverSettingButton);
    return { name_bottom(shape) - below_name, bottom };
}

float display_scale(rt::Shape const& shape, float room, float height)
{
    // Height must not be 0. At 0.8 of the reference width, with room 300 for a height of 400, the
    // result is min(0.8, 0.75) = 0.75.
    return std::min(half_size(shape).x / kReferenceHalfWidth, room / height);
}

}

#include "content/boards/PlainHalf.h"

#include "content/artwork/Artwork.h"
#include "content/Builders.h"
#include "content/artwork/Palette.h"
#include "runtime/ui/Canvas.h"

#include <algorithm>

namespace content {

namespace {

// The name field on the reference canvas: its size and the gap over it to the half's top edge.
constexpr rt::Vec2 kNameSize { 460, 70 };
constexpr float kNameTopGap = 33;
// The least room either side of a name field that a narrow half leaves it.
constexpr float kNameSideMargin = 20;
constexpr float kNameTextSize = 38;
constexpr float kNameCorner = 0.2f; // of the shorter side, as make_input_field rounds it

constexpr float kReferenceHalfWidth = rt::Canvas::kReferenceLong / 2;

// The settings button (the main scene's) stands at the bottom centre, on the seam between the
// halves: a square of at least this side, as far above the bottom edge as 0.72 of its side, so
// its top is 1.22 sides up.
constexpr float kSettingButtonSide = 64;
constexpr float kSettingButtonTop = 1.22f;
// The gap a display keeps over the settings button's top.
constexpr float kOverSettingButton = 15;

rt::Vec2 name_size(rt::Shape const& shape)
{
    float width = std::min(kNameSize.x, half_size(shape).x - 2 * kNameSideMargin);
    return { std::max(width, shape.touch), std::max(kNameSize.y, shape.touch) };
}

float name_bottom(rt::Shape const& shape) { return half_size(shape).y / 2 - kNameTopGap - name_size(shape).y; }

void lay_out_name(rt::InputField& field, rt::Shape const& shape)
{
    rt::Vec2 size = name_size(shape);
    auto& object = field.object();
    object.transform().set_local_position({ 0, name_bottom(shape) + size.y / 2, object.transform().local_position().z });
    for (auto* part : { &object, object.find("Text"), object.find("Placeholder") }) {
        auto rect = part->rect();
        rect.width = size.x;
        rect.height = size.y;
        part->set_rect(rect);
    }
    object.get_component<rt::Image>()->set_corner_radius(std::min(size.x, size.y) * kNameCorner);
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
    add_layout(name.object(), [&name](rt::Shape const& shape) { lay_out_name(name, shape); });
    return { &backdrop.object(), &name };
}

DisplayBand display_band(rt::Shape const& shape, float below_name, float above_bottom)
{
    float button_top = std::max(kSettingButtonSide, shape.touch) * kSettingButtonTop;
    float bottom = -half_size(shape).y / 2 + std::max(above_bottom, button_top + kOverSettingButton);
    return { name_bottom(shape) - below_name, bottom };
}

float display_scale(rt::Shape const& shape, float room, float height)
{
    return std::min(half_size(shape).x / kReferenceHalfWidth, room / height);
}

}

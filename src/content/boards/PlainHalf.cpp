#include "content/boards/PlainHalf.h"

#include "content/artwork/Artwork.h"
#include "content/Builders.h"
#include "content/artwork/Palette.h"
#include "runtime/ui/Canvas.h"

namespace content {

PlainHalf build_plain_half(rt::SceneObject& view, Side side, std::string name_field)
{
    bool blue = side == Side::Blue;
    auto& backdrop = make_picture(view, blue ? "Blue" : "Red", { normal_half_x(side, rt::Shape {}), 0 },
        { rt::Canvas::kReferenceLong / 2, rt::Canvas::kReferenceShort }, artwork::side_backdrop());
    backdrop.set_color(blue ? palette::kBlue : palette::kRed);
    backdrop.set_raycast_target(false);

    TextStyle name_style { 38, palette::kWhite, rt::TextAlign::Center, rt::FontWeight::Bold };
    auto& name = make_input_field(backdrop.object(), std::move(name_field), { 0, 292 }, { 460, 70 }, "Team name", name_style,
        palette::kFieldGlass);
    name.set_character_limit(18);
    return { &backdrop.object(), &name };
}

}

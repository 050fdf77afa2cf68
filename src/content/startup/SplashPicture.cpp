#include "content/startup/SplashPicture.h"

#include "content/artwork/Artwork.h"
#include "content/Builders.h"
#include "content/artwork/Palette.h"
#include "runtime/ui/Canvas.h"

#include <utility>

namespace content {

namespace {

constexpr rt::Vec2 kCanvasSize { rt::Canvas::kReferenceLong, rt::Canvas::kReferenceShort };
constexpr rt::Vec2 kCanvasCentre { rt::Canvas::kReferenceLong / 2, rt::Canvas::kReferenceShort / 2 };

// Digits on the emblem's two cards, each crossed by its card's split line.
void put_emblem_digits(rt::SceneObject& picture, artwork::Emblem const& emblem)
{
    float scale = emblem.scale;
    TextStyle digits { 150 * scale, palette::kCardDigits, rt::TextAlign::Center, rt::FontWeight::Bold };
    rt::Vec2 offset = kCanvasCentre * -1.0f;
    struct Card {
        char const* name;
        rt::Vec2 centre;
        char const* digit;
    };
    for (auto const& card : { Card { "BlueCard", emblem.blue_centre, "2" }, Card { "RedCard", emblem.red_centre, "1" } }) {
        auto& label = make_text(picture, card.name, card.centre + offset, emblem.card_size, card.digit, digits);
        make_image(label.object(), "Split", {}, { emblem.card_size.x, 5 * scale }, { 0, 0, 0, 0.45f }).set_raycast_target(false);
    }
}

}

rt::SceneObject& build_splash_picture(rt::SceneObject& canvas, char const* name, SplashShape shape, char const* tagline)
{
    return build_splash_picture(canvas, name, shape, tagline,
        shape == SplashShape::Wide ? artwork::splash_wide() : artwork::splash_narrow());
}

rt::SceneObject& build_splash_picture(rt::SceneObject& canvas, char const* name, SplashShape shape, char const* tagline,
    rt::PictureRef picture)
{
    bool wide = shape == SplashShape::Wide;
    auto emblem = wide ? artwork::splash_wide_emblem() : artwork::splash_narrow_emblem();
    float title_y = wide ? 236 : 214;
    float scale = emblem.scale;
    auto& image = make_picture(canvas, name, kCanvasCentre, kCanvasSize, std::move(picture));
    image.set_raycast_target(false);
    auto& object = image.object();
    put_emblem_digits(object, emblem);
    rt::Vec2 offset = kCanvasCentre * -1.0f;
    make_text(object, "Title", rt::Vec2 { kCanvasCentre.x, title_y } + offset, { 1100, 150 * scale }, "Scoreboard",
        { 112 * scale, palette::kWhite, rt::TextAlign::Center, rt::FontWeight::Bold });
    make_text(object, "Tagline", rt::Vec2 { kCanvasCentre.x, title_y - 96 * scale } + offset, { 1100, 50 * scale }, tagline,
        { 30 * scale, palette::kSoftWhite });
    return object;
}

}

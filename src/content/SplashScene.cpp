#include "content/SplashScene.h"

#include "content/Artwork.h"
#include "content/Builders.h"
#include "content/Palette.h"
#include "core/startup.h"
#include "runtime/scene/Scene.h"
#include "runtime/ui/Canvas.h"

#include <future>
#include <utility>

namespace content {

namespace {

constexpr rt::Vec2 kCanvasSize { rt::Canvas::kWidth, rt::Canvas::kHeight };
constexpr rt::Vec2 kCanvasCentre { rt::Canvas::kWidth / 2, rt::Canvas::kHeight / 2 };

// Digits on the emblem's two cards, each crossed by its card's split line.
void put_emblem_digits(rt::SceneObject& picture, artwork::Emblem const& emblem)
{
    float scale = emblem.scale;
    TextStyle digits { artwork::kDigitSize * scale, palette::kCardDigits, rt::TextAlign::Center, rt::FontWeight::Bold };
    rt::Vec2 offset = kCanvasCentre * -1.0f;
    struct Card {
        char const* name;
        rt::Vec2 centre;
        char const* digit;
    };
    for (auto const& card : { Card { "BlueCard", emblem.blue_centre, artwork::kBlueDigit }, Card { "RedCard", emblem.red_centre, artwork::kRedDigit } }) {
        auto& label = make_text(picture, card.name, card.centre + offset, emblem.card_size, card.digit, digits);
        make_image(label.object(), "Split", {}, { emblem.card_size.x, artwork::kSplitHeight * scale }, artwork::kSplitColour).set_raycast_target(false);
    }
}

// A full-canvas splash picture with the app's name and tagline over it. The type grows with the
// emblem, so the narrow picture, which a letterboxed screen shows smaller, reads as well.
rt::SceneObject& build_picture(rt::SceneObject& canvas, char const* name, rt::PictureRef picture, artwork::Emblem const& emblem,
    float title_y)
{
    float scale = emblem.scale;
    auto& image = make_picture(canvas, name, kCanvasCentre, kCanvasSize, std::move(picture));
    image.set_raycast_target(false);
    auto& object = image.object();
    put_emblem_digits(object, emblem);
    rt::Vec2 offset = kCanvasCentre * -1.0f;
    make_text(object, "Title", rt::Vec2 { kCanvasCentre.x, title_y } + offset, { 1100, 150 * scale }, "Scoreboard",
        { 112 * scale, palette::kWhite, rt::TextAlign::Center, rt::FontWeight::Bold });
    make_text(object, "Tagline", rt::Vec2 { kCanvasCentre.x, title_y - 96 * scale } + offset, { 1100, 50 * scale },
        "Tap a side to score, swipe down to take it back", { 30 * scale, palette::kSoftWhite });
    return object;
}

}

rt::PictureRef splash_picture(SplashShape shape) { return shape == SplashShape::Wide ? artwork::splash_wide() : artwork::splash_narrow(); }

rt::SceneObject& build_splash_picture(rt::SceneObject& canvas, char const* name, SplashShape shape, rt::PictureRef picture)
{
    if (shape == SplashShape::Wide)
        return build_picture(canvas, name, std::move(picture), artwork::splash_wide_emblem(), 236);
    return build_picture(canvas, name, std::move(picture), artwork::splash_narrow_emblem(), 214);
}

void build_splash_scene(rt::Scene& scene)
{
    // The two pictures are painted side by side: together they are most of the splash's start.
    auto narrow_picture = std::async(std::launch::async, artwork::splash_narrow);
    rt::PictureRef wide_picture = artwork::splash_wide();
    auto& canvas = scene.add_root("Canvas");
    auto& wide = build_splash_picture(canvas, "Image1", SplashShape::Wide, std::move(wide_picture));
    auto& narrow = build_splash_picture(canvas, "image2", SplashShape::Narrow, narrow_picture.get());

    // The start-up component shows the picture that suits the screen's shape, then loads the main
    // scene.
    auto& loader = canvas.add_component<startup>();
    loader.Image1 = wide;
    loader.image2 = narrow;
}

}

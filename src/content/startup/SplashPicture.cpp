/*
 * Builds the splash as one image object with text and split-line children, then sizes it for a
 * canvas. Building only creates the objects, with empty rectangles and no picture; the layout pass
 * gives them both, so first build and later relayouts share one path. That pass finds the children
 * by object name, so the names must match in both functions.
 */
#include "content/startup/SplashPicture.h"

#include "content/artwork/Artwork.h"
#include "content/Builders.h"
#include "content/artwork/Palette.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"

#include <utility>

namespace content {

namespace {

// Changes only width and height of the rectangle, keeping its other fields, and puts z back to 0.
void place(rt::SceneObject& o, rt::Vec2 at, rt::Vec2 size)
{
    o.transform().set_local_position({ at.x, at.y, 0 });
    auto rect = o.rect();
    rect.width = size.x;
    rect.height = size.y;
    o.set_rect(rect);
}

void set_font_size(rt::SceneObject& o, float size)
{
    if (auto* text = o.get_component<rt::Text>())
        text->set_font_size(size);
}

}

rt::SceneObject& build_splash_picture(rt::SceneObject& canvas, char const* name, SplashShape shape, char const* tagline, rt::PictureRef picture,
    rt::Vec2 size, rt::Vec2 at)
{
    auto& image = make_picture(canvas, name, at, size, nullptr);
    image.set_raycast_target(false);
    auto& object = image.object();
    // Digits on the emblem's two cards, each crossed by its card's split line.
    TextStyle digits { artwork::kDigitSize, palette::kCardDigits, rt::TextAlign::Center, rt::FontWeight::Bold };
    for (char const* card : { "BlueCard", "RedCard" }) {
        // The first letter of the object name picks the digit, so a renamed card could show the
        // wrong one.
        auto& label = make_text(object, card, {}, {}, card[0] == 'B' ? artwork::kBlueDigit : artwork::kRedDigit, digits);
        make_image(label.object(), "Split", {}, {}, artwork::kSplitColour).set_raycast_target(false);
    }
    make_text(object, "Title", {}, {}, "Scoreboard", { 112, palette::kWhite, rt::TextAlign::Center, rt::FontWeight::Bold });
    make_text(object, "Tagline", {}, {}, tagline, { 30, palette::kSoftWhite });
    lay_out_splash_picture(object, shape, std::move(picture), size, at);
    return object;
}

// Every size is computed from the base constants, not from the current values, so repeated calls
// don't compound: at text scale 1.5 the title is 168 each time.
void lay_out_splash_picture(rt::SceneObject& object, SplashShape shape, rt::PictureRef painted, rt::Vec2 size, rt::Vec2 at)
{
    if (auto* image = object.get_component<rt::Image>())
        image->set_picture(std::move(painted));
    place(object, at, size);
    auto layout = artwork::splash_layout(shape == SplashShape::Wide, size);
    // The children sit in the picture's space, its middle at the origin.
    rt::Vec2 offset = size * -0.5f;
    // Layout points count from the picture's corner: on 1280x720 the offset is (-640, -360), so
    // (640, 360) lands on the origin.
    auto const& emblem = layout.emblem;
    float scale = emblem.scale;
    struct Card {
        char const* name;
        rt::Vec2 centre;
    };
    for (auto const& card : { Card { "BlueCard", emblem.blue_centre }, Card { "RedCard", emblem.red_centre } }) {
        auto* label = object.find(card.name);
        if (!label)
            continue;
        place(*label, card.centre + offset, emblem.card_size);
        set_font_size(*label, artwork::kDigitSize * scale);
        // The split line is a child of the card's label, so a zero position needs no offset.
        if (auto* split = label->find("Split"))
            place(*split, {}, { emblem.card_size.x, artwork::kSplitHeight * scale });
    }
    float t = layout.text_scale;
    if (auto* title = object.find("Title")) {
        place(*title, layout.title + offset, { layout.text_width, 150 * t });
        set_font_size(*title, 112 * t);
    }
    if (auto* tagline = object.find("Tagline")) {
        place(*tagline, layout.tagline + offset, { layout.text_width, 50 * t });
        set_font_size(*tagline, 30 * t);
    }
}

}

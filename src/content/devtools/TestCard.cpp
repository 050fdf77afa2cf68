#include "content/devtools/TestCard.h"

#include "content/Builders.h"
#include "core/Names.h"
#include "runtime/anim/Animator.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneRegistry.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace content {

namespace {

// Flat colours that a pixel probe can tell apart.
constexpr rt::Color kBackground = rt::Color::rgba8(32, 36, 48);
constexpr rt::Color kRed = rt::Color::rgba8(230, 40, 40);
constexpr rt::Color kGreen = rt::Color::rgba8(40, 180, 80);
constexpr rt::Color kWhite = rt::Color::rgba8(255, 255, 255);
constexpr rt::Color kBlue = rt::Color::rgba8(40, 80, 220);
constexpr rt::Color kYellow = rt::Color::rgba8(255, 220, 0);
constexpr rt::Color kMagenta = rt::Color::rgba8(220, 0, 220);
constexpr rt::Color kCyan = rt::Color::rgba8(0, 200, 220);
constexpr rt::Color kOrange = rt::Color::rgba8(255, 140, 0);
constexpr rt::Color kPanel = rt::Color::rgba8(70, 76, 96);
constexpr rt::Color kSwatchBefore = rt::Color::rgba8(0, 0, 255);
constexpr rt::Color kSwatchAfter = rt::Color::rgba8(255, 140, 0);

// Four flat quadrants, so a probe can check that row 0 is drawn at the top.
rt::PictureRef quadrant_picture()
{
    auto picture = std::make_shared<rt::Picture>(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            rt::Color c = y < 32 ? (x < 32 ? kYellow : kMagenta) : (x < 32 ? kCyan : kWhite);
            auto* p = picture->pixel(x, y);
            p[0] = static_cast<std::uint8_t>(c.r * 255);
            p[1] = static_cast<std::uint8_t>(c.g * 255);
            p[2] = static_cast<std::uint8_t>(c.b * 255);
            p[3] = 255;
        }
    }
    return picture;
}

}

void build_test_card(rt::Scene& scene)
{
    auto& canvas = scene.add_root("Canvas");
    auto& background = make_image(canvas, "Background", { 640, 360 }, { 1280, 720 }, kBackground);
    background.set_raycast_target(false);
    make_text(canvas, "Title", { 640, 670 }, { 1200, 60 }, "Scoreboard test card", { 40, kWhite, rt::TextAlign::Center, rt::FontWeight::Bold });

    // The four image kinds, left to right, each with its name below.
    make_image(canvas, "SolidSwatch", { 160, 520 }, { 200, 140 }, kRed);
    make_rounded(canvas, "RoundedSwatch", { 400, 520 }, { 200, 140 }, kGreen, 40);
    make_gradient(canvas, "GradientSwatch", { 640, 520 }, { 200, 140 }, kWhite, kBlue);
    make_picture(canvas, "PictureSwatch", { 880, 520 }, { 200, 140 }, quadrant_picture());
    TextStyle caption { 24, kWhite };
    float x = 160;
    for (auto const* name : { "solid", "rounded", "gradient", "picture" }) {
        make_text(canvas, std::string("Caption ") + name, { x, 425 }, { 200, 40 }, name, caption);
        x += 240;
    }

    // Alignment in a box, and a line too long for its box that must shrink to fit.
    struct Aligned {
        char const* name;
        rt::TextAlign align;
        float y;
    };
    for (auto const& a : { Aligned { "Left", rt::TextAlign::Left, 340 }, Aligned { "Centre", rt::TextAlign::Center, 285 },
             Aligned { "Right", rt::TextAlign::Right, 230 } }) {
        auto& box = make_image(canvas, std::string("Box ") + a.name, { 400, a.y }, { 560, 46 }, kPanel);
        make_text(box.object(), std::string("Text ") + a.name, {}, { 560, 46 }, std::string(a.name) + " aligned",
            { 30, kWhite, a.align });
    }
    auto& narrow = make_image(canvas, "Box Shrink", { 400, 175 }, { 560, 46 }, kPanel);
    make_text(narrow.object(), "Text Shrink", {}, { 560, 46 }, "This sentence is far too long for its box, so it is shrunk to fit",
        { 30, kYellow });

    // A text field: a click starts editing, typing (and an input method's composition) shows in it.
    make_input_field(canvas, "NameField", { 1140, 600 }, { 230, 56 }, "Type here", { 26, kWhite }, kPanel);

    // A card that turns about its horizontal axis without end, drawn in perspective.
    auto& card = make_rounded(canvas, "FlipCard", { 1060, 250 }, { 260, 320 }, kOrange, 24);
    make_text(card.object(), "Digit", { 0, 10 }, { 260, 260 }, "7", { 200, kWhite, rt::TextAlign::Center, rt::FontWeight::Bold });
    make_image(card.object(), "Split", {}, { 260, 4 }, rt::Color { 0, 0, 0, 0.4f }).set_raycast_target(false);
    auto spin = clips::flip_x("", -15, 345, 6, rt::Ease::Linear);
    spin.loop = true;
    auto& animator = card.object().add_component<rt::Animator>();
    animator.add_state("Spin", std::make_shared<rt::AnimationClip const>(std::move(spin)));
    animator.set_default_state("Spin");

    // A click turns the swatch from blue to orange and back, and counts.
    auto& swatch = make_image(canvas, "Swatch", { 620, 80 }, { 200, 90 }, kSwatchBefore);
    auto& count = make_text(canvas, "TapCount", { 860, 80 }, { 240, 50 }, "Taps: 0", { 28, kWhite, rt::TextAlign::Left });
    rt::Ref<rt::Image> swatch_ref { swatch };
    rt::Ref<rt::Text> count_ref { count };
    make_button(canvas, "TestButton", { 300, 80 }, { 280, 90 }, kBlue, "Tap to change", { 30, kWhite, rt::TextAlign::Center, rt::FontWeight::Bold },
        [swatch_ref, count_ref, taps = 0]() mutable {
            ++taps;
            swatch_ref->set_color(taps % 2 == 1 ? kSwatchAfter : kSwatchBefore);
            count_ref->set_text("Taps: " + std::to_string(taps));
        });

    // The background covers the whole canvas in every shape, and the card's parts keep their
    // places relative to its middle, scaled down only where the canvas is narrower than the card
    // (upright), so the card sits centred and whole on any screen with nothing black around it
    // (a canvas at least 1280x720 keeps every part at the size and place given above).
    fill_canvas(background.object(), ParentOrigin::CanvasCorner);
    std::vector<std::pair<rt::Ref<rt::SceneObject>, rt::Vec3>> placed;
    for (auto const& child : canvas.children()) {
        if (child.get() != &background.object())
            placed.emplace_back(*child, child->transform().local_position());
    }
    add_layout(canvas, [placed](rt::Shape const& shape) {
        float k = std::min(1.0f, fit_scale({ 1280, 720 }, shape.size));
        for (auto const& [object, at] : placed) {
            if (!object.alive())
                continue;
            object->transform().set_local_position(
                { shape.width() / 2 + (at.x - 640) * k, shape.height() / 2 + (at.y - 360) * k, at.z });
            object->transform().set_local_scale({ k, k, 1 });
        }
    });
}

void register_dev_scenes(rt::SceneRegistry& registry) { registry.add(scenes::testcard, build_test_card); }

}

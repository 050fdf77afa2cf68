// The colour panel at the shapes people hold their screens in: every control inside the screen,
// clear of the others and at least a finger's size, the dimming over the whole canvas, and the
// square and sliders picking where a finger presses them, also after the screen turns while the
// panel is open.

#include "content/panel/ColourPanel.h"
#include "content/panel/PickerView.h"
#include "content/Scenes.h"
#include "runtime/scene/Scene.h"
#include "runtime/testing/TestRuntime.h"
#include "settings/ColorPickerHandler.h"
#include "settings/TintPicker.h"
#include "support/Settled.h"
#include "support/CanvasBox.h"
#include "support/ScreenShapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using Box = support::CanvasBox;
using support::box_of;
using support::ScreenShape;
using support::shape_name;
constexpr auto const& kShapes = support::kScreenShapes;

// What a finger presses in the panel, and the sliders among them.
char const* const kControls[] = { "BlueEntry", "RedEntry", "PickingSquare", "MainSlider", "RSlider", "GSlider", "BSlider", "HSlider",
    "SSlider", "VSlider", "ASlider", "HexField", "ModeDropDown", "CloseColorPickerPanel" };

bool is_slider(std::string const& name) { return name.size() == 7 && name.ends_with("Slider") && name != "MainSlider"; }

class ColourPanelShapes : public ::testing::Test {
protected:
    void start(ScreenShape s)
    {
        tr = std::make_unique<rt::TestRuntime>(s.width, s.height);
        content::register_scenes(tr->runtime().scenes());
        tr->runtime().load_scene_now("myscene");
        tr->run_for(support::kMainSceneSettled);
        ASSERT_TRUE(content::show_colour_panel(*tr->runtime().scene(), 1));
        tr->run_for(1);
        ASSERT_NE(tr->runtime().scene()->find_active_named("PickingSquare"), nullptr);
    }
    rt::SceneObject& named(std::string const& name)
    {
        auto* found = tr->runtime().scene()->find_active_named(name);
        if (!found)
            throw std::runtime_error("no active object named " + name);
        return *found;
    }
    rt::Shape const& shape() { return tr->runtime().canvas().shape(); }
    // Taps a point of an object's rectangle, (0, 0) its bottom-left corner.
    void tap(rt::SceneObject const& o, rt::Vec2 at)
    {
        Box b = box_of(o);
        tr->tap(tr->runtime().canvas().canvas_to_screen({ b.x0 + at.x * b.width(), b.y0 + at.y * b.height() }));
        tr->run_for(0.1);
    }
    TintPicker& picker() { return *ColorPickerHandler::instance->fcp; }

    // Every control inside the canvas, clear of the others and a finger's size; the sliders of a
    // canvas too small for seven of them at that size (the 320x480 screen's) at least half of it.
    void expect_controls_laid_out(bool smallest)
    {
        rt::Vec2 canvas = shape().size;
        float touch = shape().touch;
        std::vector<std::pair<std::string, Box>> boxes;
        for (char const* name : kControls)
            boxes.emplace_back(name, box_of(named(name)));
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            auto const& [name, b] = boxes[i];
            SCOPED_TRACE(name);
            EXPECT_GE(b.x0, -0.5f);
            EXPECT_GE(b.y0, -0.5f);
            EXPECT_LE(b.x1, canvas.x + 0.5f);
            EXPECT_LE(b.y1, canvas.y + 0.5f);
            float least = smallest && is_slider(name) ? touch / 2 : touch;
            EXPECT_GE(std::min(b.width(), b.height()), least - 0.5f);
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(b.overlaps(boxes[j].second)) << "overlaps " << boxes[j].first;
        }
        // The dimming covers the canvas, so nothing under the panel shows undimmed or takes a press.
        Box dim = box_of(named("Dim"));
        EXPECT_NEAR(dim.x0, 0, 0.5f);
        EXPECT_NEAR(dim.y0, 0, 0.5f);
        EXPECT_NEAR(dim.x1, canvas.x, 0.5f);
        EXPECT_NEAR(dim.y1, canvas.y, 0.5f);
    }

    // Taps on the sliders and the square pick where they land, and each marker stands there.
    void expect_picking_where_pressed()
    {
        auto core = [&] { return picker().core(); };
        struct Press {
            char const* slider;
            rt::PickerComponent component;
            float at;
        };
        for (auto const& p : { Press { "RSlider", rt::PickerComponent::Red, 0.8f }, Press { "BSlider", rt::PickerComponent::Blue, 0.3f },
                 Press { "VSlider", rt::PickerComponent::Value, 0.6f }, Press { "ASlider", rt::PickerComponent::Alpha, 0.9f } }) {
            SCOPED_TRACE(p.slider);
            auto& slider = named(p.slider);
            tap(slider, { p.at, 0.5f });
            EXPECT_NEAR(core().component(p.component), p.at, 0.01f);
            std::string marker = std::string(p.slider).substr(0, 1) + "Marker";
            Box m = box_of(named(marker)), s = box_of(slider);
            EXPECT_NEAR((m.x0 + m.x1) / 2, s.x0 + p.at * s.width(), 1);
            EXPECT_NEAR((m.y0 + m.y1) / 2, (s.y0 + s.y1) / 2, 1);
            EXPECT_GE(m.height(), s.height());
        }
        auto const& axes = core().axes();
        tap(named("PickingSquare"), { 0.25f, 0.75f });
        EXPECT_NEAR(core().component(axes.horizontal), 0.25f, 0.01f);
        EXPECT_NEAR(core().component(axes.vertical), 0.75f, 0.01f);
    }

    std::unique_ptr<rt::TestRuntime> tr;
};

}

TEST_F(ColourPanelShapes, EveryControlIsOnTheScreenClearOfTheOthersAndPicksWherePressed)
{
    for (auto const& s : kShapes) {
        SCOPED_TRACE(shape_name(s));
        start(s);
        if (HasFatalFailure())
            return;
        expect_controls_laid_out(s.width == 320);
        expect_picking_where_pressed();
    }
}

// The mode drop-down's options open inside the screen, clear of one another and a finger's size.
TEST_F(ColourPanelShapes, TheModeOptionsOpenOnTheScreen)
{
    for (auto const& s : kShapes) {
        SCOPED_TRACE(shape_name(s));
        start(s);
        if (HasFatalFailure())
            return;
        tap(named("ModeDropDown"), { 0.5f, 0.5f });
        auto& options = named("ModeOptions");
        rt::Vec2 canvas = shape().size;
        std::vector<Box> boxes;
        for (int i = 0; i < 6; ++i) {
            std::string name = content::PickerView::mode_name(static_cast<rt::MainPickingMode>(i));
            SCOPED_TRACE(name);
            Box b = box_of(*options.find(name));
            EXPECT_GE(b.x0, -0.5f);
            EXPECT_GE(b.y0, -0.5f);
            EXPECT_LE(b.x1, canvas.x + 0.5f);
            EXPECT_LE(b.y1, canvas.y + 0.5f);
            EXPECT_GE(std::min(b.width(), b.height()), shape().touch - 0.5f);
            for (auto const& other : boxes)
                EXPECT_FALSE(b.overlaps(other));
            boxes.push_back(b);
        }
        // The last option picks its mode and closes the list.
        auto last = static_cast<rt::MainPickingMode>(5);
        tap(*options.find(content::PickerView::mode_name(last)), { 0.5f, 0.5f });
        EXPECT_EQ(picker().mode, last);
        EXPECT_FALSE(options.active_self());
    }
}

// The screen turns while the panel is open: the next frame lays it out for the new canvas, the
// markers on the places of the colour on the new sliders, and presses pick there.
TEST_F(ColourPanelShapes, AScreenTurnedWhileOpenLaysThePanelOutAgain)
{
    start({ 1280, 720 });
    if (HasFatalFailure())
        return;
    tap(named("GSlider"), { 0.4f, 0.5f });
    for (auto const& s : { ScreenShape { 1080, 2400 }, ScreenShape { 390, 844 }, ScreenShape { 2400, 1080 } }) {
        SCOPED_TRACE(shape_name(s));
        tr->runtime().set_screen_size(s.width, s.height);
        tr->frame();
        Box m = box_of(named("GMarker")), g = box_of(named("GSlider"));
        EXPECT_NEAR((m.x0 + m.x1) / 2, g.x0 + picker().core().component(rt::PickerComponent::Green) * g.width(), 1);
        EXPECT_NEAR((m.y0 + m.y1) / 2, (g.y0 + g.y1) / 2, 1);
        expect_controls_laid_out(false);
        expect_picking_where_pressed();
    }
}

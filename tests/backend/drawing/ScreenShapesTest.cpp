// Every board and the open settings panel at the shapes people hold their screens in: drawn by the
// real renderer, the picture reaches every edge (no black bars), every control a person touches
// lies inside the screen and clear of the others, is large enough for a finger, and a tap at the
// middle of each half scores for that half.

#include "content/devtools/BoardShowcase.h"
#include "content/Scenes.h"
#include "core/GameController.h"
#include "core/Keys.h"
#include "core/MatchSeam.h"
#include "core/Names.h"
#include "runtime/Runtime.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/store/PrefStoreMemory.h"
#include "runtime/testing/TestRuntime.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/InputField.h"
#include "runtime/ui/Toggle.h"
#include "support/SoftwareFrame.h"
#include "support/CanvasBox.h"
#include "support/ScreenShapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Box = support::CanvasBox;
using support::box_of;
using support::path_of;
constexpr auto const& kShapes = support::kScreenShapes;

// Objects of the main scene this test finds by name.
constexpr char kSettingButton[] = "SettingButton";
constexpr char kCarousel[] = "MyScrollView";

// Nothing there but what a letterbox bar would leave.
bool black(Uint32 argb)
{
    Uint8 r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
    return r <= 4 && g <= 4 && b <= 4;
}

// The first edge of the frame that is black from end to end, or "".
std::string black_edge(support::SoftwareFrame const& frame)
{
    int w = frame.width(), h = frame.height();
    auto row_black = [&](int y) {
        for (int x = 0; x < w; ++x)
            if (!black(frame.pixel(x, y)))
                return false;
        return true;
    };
    auto column_black = [&](int x) {
        for (int y = 0; y < h; ++y)
            if (!black(frame.pixel(x, y)))
                return false;
        return true;
    };
    if (row_black(0))
        return "top row";
    if (row_black(h - 1))
        return "bottom row";
    if (column_black(0))
        return "left column";
    if (column_black(w - 1))
        return "right column";
    return "";
}


bool is_control(rt::SceneObject const& o)
{
    return o.get_component<rt::Button>() || o.get_component<rt::InputField>() || o.get_component<rt::Toggle>();
}

struct Control {
    std::string path;
    Box box;
};


// The active controls a person can touch now: buttons, fields and toggles with a size, not scaled
// away (a closed dialog), reaching into the screen (the chooser parks the default-board toggles
// of the boards not in the centre far outside it), and not in the carousel, whose neighbours run off the screen's edges by
// design (the carousel's own tests place them).
std::vector<Control> touchable_controls(rt::Scene const& scene, rt::Vec2 canvas)
{
    Box const screen { 0, 0, canvas.x, canvas.y };
    std::vector<Control> found;
    std::string const carousel = std::string("/") + kCarousel + "/";
    scene.visit_active([&](rt::SceneObject& o) {
        if (!is_control(o))
            return true;
        std::string path = path_of(o);
        Box b = box_of(o);
        if (path.find(carousel) == std::string::npos && b.width() > 0.5f && b.height() > 0.5f && b.overlaps(screen))
            found.push_back({ std::move(path), b });
        return true;
    });
    return found;
}

class ScreenShapes : public testing::TestWithParam<int> {};

std::string view_name(int view) { return view == 0 ? "panel" : "board " + std::to_string(view); }

}

// View 1..5 is that board, 0 the settings panel open over board 1.
TEST_P(ScreenShapes, FillTheScreenWithEveryControlOnItAndEachHalfScoringForItself)
{
    int view = GetParam();
    for (auto const& shape : kShapes) {
        SCOPED_TRACE(view_name(view) + " at " + std::to_string(shape.width) + "x" + std::to_string(shape.height));
        rt::PrefStoreMemory store;
        store.set_int(keys::HasPlayed, 1);
        store.set_int(keys::DefaultBoard, std::max(view, 1));
        rt::TestRuntime t(store, shape.width, shape.height);
        content::register_scenes(t.runtime().scenes());
        t.runtime().load_scene_now(scenes::myscene);
        ASSERT_TRUE(content::show_board(*t.runtime().scene(), std::max(view, 1)));
        t.run_for(4);
        auto& scene = *t.runtime().scene();
        auto& canvas = t.runtime().canvas();
        if (view == 0) {
            auto* gear = scene.find_active_named(kSettingButton);
            ASSERT_NE(gear, nullptr);
            Box b = box_of(*gear);
            t.tap(canvas.canvas_to_screen({ (b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2 }));
            t.run_for(2);
        }

        support::SoftwareFrame frame(shape.width, shape.height);
        ASSERT_TRUE(frame.ok()) << frame.error();
        frame.draw(t.runtime());
        EXPECT_EQ(black_edge(frame), "");

        auto controls = touchable_controls(scene, canvas.size());
        EXPECT_FALSE(controls.empty());
        rt::Vec2 size = canvas.size();
        for (std::size_t i = 0; i < controls.size(); ++i) {
            auto const& c = controls[i];
            SCOPED_TRACE(c.path);
            EXPECT_GE(c.box.x0, -0.5f);
            EXPECT_GE(c.box.y0, -0.5f);
            EXPECT_LE(c.box.x1, size.x + 0.5f);
            EXPECT_LE(c.box.y1, size.y + 0.5f);
            EXPECT_GE(std::min(c.box.width(), c.box.height()), canvas.shape().touch - 0.5f);
            for (std::size_t j = i + 1; j < controls.size(); ++j) {
                bool nested = controls[j].path.starts_with(c.path + "/") || c.path.starts_with(controls[j].path + "/");
                EXPECT_FALSE(!nested && c.box.overlaps(controls[j].box)) << "overlaps " << controls[j].path;
            }
        }

        if (view == 0)
            continue;
        // A tap at the middle of each half scores for that half, shown once the step has run.
        auto& controller = *GameController::instance;
        int blue = match::score(controller, store, view, match::Side::Blue);
        int red = match::score(controller, store, view, match::Side::Red);
        t.tap(canvas.canvas_to_screen({ size.x / 4, size.y / 2 }));
        t.run_for(1.5);
        EXPECT_EQ(match::score(controller, store, view, match::Side::Blue), blue + 1);
        EXPECT_EQ(match::score(controller, store, view, match::Side::Red), red);
        t.tap(canvas.canvas_to_screen({ size.x * 3 / 4, size.y / 2 }));
        t.run_for(1.5);
        EXPECT_EQ(match::score(controller, store, view, match::Side::Blue), blue + 1);
        EXPECT_EQ(match::score(controller, store, view, match::Side::Red), red + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Views, ScreenShapes, testing::Values(1, 2, 3, 4, 5, 0),
    [](testing::TestParamInfo<int> const& info) { return info.param == 0 ? std::string("panel") : "board_" + std::to_string(info.param); });

#include "runtime/Runtime.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/testing/TestRuntime.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The canvas fills the whole screen in every shape: the reference (1280x720, or 720x1280 upright)
// fits exactly along one side and stretches along the other, so no screen has bars. The smallest
// side a control may have grows as a canvas unit gets fewer screen points.
TEST(Canvas, FillsEveryScreenShape)
{
    struct Case {
        int width, height;
        float density;
        rt::Vec2 size;
        float scale;
        float touch;
    };
    Case const cases[] = {
        { 1280, 720, 1, { 1280, 720 }, 1, 44 },
        { 3840, 2160, 1, { 1280, 720 }, 3, 44.0f / 3 },
        { 2560, 1440, 2, { 1280, 720 }, 2, 44 },    // high-DPI: twice the pixels, the same points
        { 2400, 1080, 1, { 1600, 720 }, 1.5f, 44.0f / 1.5f }, // 20:9, wider than the reference
        { 1024, 768, 1, { 1280, 960 }, 0.8f, 55 },  // 4:3, taller than the reference
        { 1080, 2400, 1, { 720, 1600 }, 1.5f, 44.0f / 1.5f }, // a phone held upright
        { 768, 1024, 1, { 960, 1280 }, 0.8f, 55 },
        { 1170, 2532, 3, { 720, 1558.1538f }, 1.625f, 132 / 1.625f }, // 390x844 points at 3x
        { 320, 480, 1, { 853.3333f, 1280 }, 0.375f, 44 / 0.375f },
    };
    rt::TestRuntime t;
    t.frame();
    for (auto const& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        t.runtime().set_screen_size(c.width, c.height, c.density);
        t.frame();
        auto const& canvas = t.runtime().canvas();
        EXPECT_EQ(t.runtime().screen_width(), c.width);
        EXPECT_EQ(t.runtime().screen_height(), c.height);
        EXPECT_FLOAT_EQ(canvas.width(), c.size.x);
        EXPECT_FLOAT_EQ(canvas.height(), c.size.y);
        EXPECT_FLOAT_EQ(canvas.scale(), c.scale);
        EXPECT_FLOAT_EQ(canvas.shape().touch, c.touch);
        EXPECT_EQ(canvas.shape().upright(), c.height > c.width);
        EXPECT_FLOAT_EQ(canvas.shape().pixels, c.scale);
        // The canvas's corners are the screen's.
        rt::Vec2 corner = canvas.canvas_to_screen(canvas.size());
        EXPECT_NEAR(corner.x, c.width, 1e-3);
        EXPECT_NEAR(corner.y, c.height, 1e-3);
        EXPECT_EQ(canvas.screen_to_canvas(canvas.canvas_to_screen({ 0, 0 })), (rt::Vec2 { 0, 0 }));
    }
}

// Pictures painted for a shape have as many pixels as the screen shows of them, whole, within
// what a texture holds.
TEST(Canvas, PictureSidesFollowThePixelsOfACanvasUnit)
{
    rt::Shape reference {};
    rt::Shape four_k { { 1280, 720 }, 44.0f / 3, 3 };
    rt::Shape small { { 720, 1558 }, 81, 0.5417f };
    EXPECT_EQ(reference.picture_side(640), 640);
    EXPECT_EQ(four_k.picture_side(640), 1920);
    EXPECT_EQ(four_k.picture_side(2000), 4096);
    EXPECT_EQ(small.picture_side(360), 195);
    EXPECT_EQ(small.picture_side(0.1f), 1);
}

// A layout rule runs as it is set, then once in the first frame after each change of shape, before
// that frame's input, for inactive objects as for active ones, parents before children.
TEST(Layout, RunsWhenSetAndInTheFrameAfterEachChangeOfShape)
{
    rt::TestRuntime t;
    std::vector<std::string> ran;
    auto& root = t.scene().add_root("Root");
    auto& hidden = root.add_child("Hidden");
    hidden.set_active(false);
    auto& child = hidden.add_child("Child");
    auto record = [&ran](std::string name) {
        return [&ran, name](rt::Shape const& shape) {
            ran.push_back(name + " " + std::to_string(static_cast<int>(shape.width())) + "x" + std::to_string(static_cast<int>(shape.height())));
        };
    };
    child.add_component<rt::Layout>().set_rule(record("child"));
    root.add_component<rt::Layout>().set_rule(record("root"));
    EXPECT_EQ(ran, (std::vector<std::string> { "child 1280x720", "root 1280x720" }));

    ran.clear();
    t.frame();
    t.runtime().set_screen_size(1280, 720);
    t.frame();
    EXPECT_TRUE(ran.empty()) << "the same shape lays nothing out again";

    t.runtime().set_screen_size(1080, 2400);
    EXPECT_TRUE(ran.empty()) << "nothing runs until the next frame";
    // A press in the frame after the turn is routed on the new layout.
    t.runtime().set_screen_size(720, 1280);
    t.frame();
    EXPECT_EQ(ran, (std::vector<std::string> { "root 720x1280", "child 720x1280" }));
}

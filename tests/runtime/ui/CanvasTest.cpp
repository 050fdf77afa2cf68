#include "runtime/Runtime.h"
#include "runtime/testing/TestRuntime.h"
#include "runtime/ui/Canvas.h"

#include <gtest/gtest.h>

#include <string>

// One call sets the screen size: the scene reads it and the canvas is fitted to it, letterboxed,
// including when the screen changes while the app runs.
TEST(Canvas, FollowsTheRuntimesScreenSize)
{
    struct Case {
        int width, height;
        float scale;
        rt::Vec2 offset;
    };
    Case const cases[] = {
        { 1280, 720, 1, { 0, 0 } },
        { 2560, 1440, 2, { 0, 0 } },
        { 1280, 1024, 1, { 0, 152 } }, // bars above and below
        { 1920, 720, 1, { 320, 0 } },  // bars left and right
    };
    rt::TestRuntime t;
    t.frame();
    for (auto const& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        t.runtime().set_screen_size(c.width, c.height);
        t.frame();
        EXPECT_EQ(t.runtime().screen_width(), c.width);
        EXPECT_EQ(t.runtime().screen_height(), c.height);
        EXPECT_FLOAT_EQ(t.runtime().canvas().scale(), c.scale);
        EXPECT_EQ(t.runtime().canvas().offset(), c.offset);
        EXPECT_EQ(t.runtime().canvas().screen_to_canvas(t.runtime().canvas().canvas_to_screen({ 640, 360 })), (rt::Vec2 { 640, 360 }));
    }
}

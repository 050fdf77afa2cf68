#include "runtime/Runtime.h"
#include "runtime/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <cstdint>

// A back end tells a new scene by the runtime's count of loads, not by anything in the scene: a
// reload of the same scene starts at the same revision, and only the count says it is new.
TEST(Runtime, CountsEverySceneLoadIncludingAReloadOfTheSameScene)
{
    rt::TestRuntime t;
    auto& runtime = t.runtime();
    runtime.scenes().add("a", [](rt::Scene& s) { s.add_root("A"); });
    runtime.scenes().add("b", [](rt::Scene& s) { s.add_root("B"); });
    EXPECT_EQ(runtime.scene_loads(), 0u);

    runtime.load_scene_now("a");
    std::uint64_t revision = runtime.scene()->revision();
    EXPECT_EQ(runtime.scene_loads(), 1u);

    // A requested load counts at the frame boundary that performs it.
    runtime.load_scene("a");
    EXPECT_EQ(runtime.scene_loads(), 1u);
    t.frame();
    EXPECT_EQ(runtime.scene_loads(), 2u);
    EXPECT_EQ(runtime.scene()->revision(), revision) << "a reload looks the same by its revision";

    runtime.load_scene("missing"); // refused with a log line: nothing is loaded
    t.frame();
    runtime.load_scene_now("b");
    EXPECT_EQ(runtime.scene_loads(), 3u);
}

/*
 * Checks the `startup` component in a test runtime: which of two pictures it leaves active for a
 * given screen size, and when the splash scene gives way to the main one. Both tests set up their
 * scenes through load_splash, which hands back the pictures so that their active flags can be
 * read.
 */
#include "core/startup.h"

#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Splash {
    rt::SceneObject* wide { nullptr };
    rt::SceneObject* narrow { nullptr };
};

Splash load_splash(rt::TestRuntime& t)
{
    Splash splash;
    // Registered before the splash loads, so the switch has a scene to go to.
    t.runtime().scenes().add("myscene", [](rt::Scene& scene) { scene.add_root("Main"); });
    t.load("splash", [&](rt::Scene& scene) {
        auto& root = scene.add_root("Splash");
        auto& component = root.add_component<startup>();
        splash.wide = &root.add_child("Image1");
        splash.narrow = &root.add_child("image2");
        component.Image1 = *splash.wide;
        component.image2 = *splash.narrow;
    });
    return splash;
}

}

TEST(Splash, PicksThePictureByTheScreensShape)
{
    struct Case {
        int width;
        int height;
        bool wide;
    };
    Case const cases[] = {
        { 1280, 800, true }, // 16:10 counts as wide
        { 1024, 768, false },
        { 1920, 1080, true },
        { 1279, 800, false },
        // Just under 1.6, but 1.6 once the ratio is taken in single precision.
        { 8947851, 5592407, true },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        rt::TestRuntime t(c.width, c.height);
        Splash splash = load_splash(t);
        EXPECT_EQ(splash.wide->active_self(), c.wide);
        EXPECT_EQ(splash.narrow->active_self(), !c.wide);
    }
}

TEST(Splash, LoadsTheMainSceneAfterOneAndAHalfSeconds)
{
    rt::TestRuntime t;
    load_splash(t);
    // The two runs end at 1.45 s and 1.65 s, on either side of 1.5 s with room for whole frames.
    t.run_for(1.45);
    EXPECT_EQ(t.runtime().scene()->name(), "splash");
    t.run_for(0.2);
    EXPECT_EQ(t.runtime().scene()->name(), "myscene");
}

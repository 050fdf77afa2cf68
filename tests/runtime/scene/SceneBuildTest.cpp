// A scene built in steps: a step a frame with the scene drawn as it stands, nothing woken before
// the last step, then the same lifecycle as a scene built at once; input waits in its queue, and
// the scene it replaces goes only once the new one's first step is built.

#include "runtime/Runtime.h"
#include "runtime/input/Input.h"
#include "runtime/scene/Component.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Calls = std::vector<std::string>;
using SceneBuild = rt::Runtime::SceneBuild;

// Pushes "<object>.<callback>" for the callbacks a load runs, and the pointer as the component's
// update sees it ("A.down", "A.up").
class Recorder : public rt::ComponentOf<Recorder> {
public:
    explicit Recorder(Calls& calls)
        : m_calls(calls)
    {
    }

    // What the object holds while it lives.
    std::shared_ptr<void> kept;

protected:
    void awake() override { record("awake"); }
    void on_enable() override { record("on_enable"); }
    void start() override { record("start"); }
    void update() override
    {
        record("update");
        if (input().pointer_went_down())
            record("down");
        if (input().pointer_came_up())
            record("up");
    }
    void on_destroy() override { record("on_destroy"); }

private:
    void record(std::string_view callback) { m_calls.push_back(object().name() + "." + std::string(callback)); }

    Calls& m_calls;
};

// What a frame drew: the names of the objects in draw order, "|" between frames.
struct Drawn {
    std::vector<std::string> frames;
    void attach(rt::Runtime& runtime)
    {
        runtime.set_draw_callback([this](rt::Scene& scene) {
            std::string names;
            scene.visit_active([&](rt::SceneObject& o) {
                names += (names.empty() ? "" : " ") + o.name();
                return true;
            });
            frames.push_back(names);
        });
    }
};

// Root A at once; B under A, root C, and (from C's step) D under C in three later steps.
void build_in_steps(rt::Scene& scene, Calls& calls)
{
    auto& a = scene.add_root("A");
    a.add_component<Recorder>(calls);
    scene.build_later([&calls](rt::Scene& s) { s.find("A")->add_child("B").add_component<Recorder>(calls); });
    scene.build_later([&calls](rt::Scene& s) {
        s.add_root("C").add_component<Recorder>(calls);
        s.build_later([&calls](rt::Scene& later) { later.find("C")->add_child("D").add_component<Recorder>(calls); });
    });
}

// The calls of `frames` frames of the stepped scene, loaded by `build`.
Calls run(SceneBuild build, int frames, Drawn* drawn = nullptr)
{
    Calls calls;
    rt::TestRuntime t;
    if (drawn)
        drawn->attach(t.runtime());
    t.runtime().set_scene_build(build);
    t.runtime().scenes().add("stepped", [&calls](rt::Scene& scene) { build_in_steps(scene, calls); });
    t.runtime().load_scene_now("stepped");
    t.run_frames(frames);
    return calls;
}

}

TEST(SceneBuild, StepsRunOneAFrameAndTheSceneWakesWholeInTreeOrder)
{
    Drawn drawn;
    Calls calls;
    rt::TestRuntime t;
    drawn.attach(t.runtime());
    t.runtime().set_scene_build(SceneBuild::InSteps);
    t.runtime().scenes().add("stepped", [&calls](rt::Scene& scene) { build_in_steps(scene, calls); });
    t.runtime().load_scene_now("stepped");
    EXPECT_FALSE(t.runtime().scene_ready());
    EXPECT_EQ(t.runtime().scene()->build_steps_left(), 2u);

    // The loading frame draws what the builder built; each later frame one more step; the frame of
    // the last step is the scene's first frame.
    t.run_frames(3);
    EXPECT_EQ(drawn.frames, (std::vector<std::string> { "A", "A B", "A B C" }));
    EXPECT_TRUE(calls.empty()) << calls.front();
    EXPECT_FALSE(t.runtime().scene_ready());
    t.frame();
    EXPECT_TRUE(t.runtime().scene_ready());
    EXPECT_EQ(drawn.frames.back(), "A B C D");
    EXPECT_EQ(calls,
        (Calls { "A.awake", "A.on_enable", "B.awake", "B.on_enable", "C.awake", "C.on_enable", "D.awake", "D.on_enable",
            "A.start", "B.start", "C.start", "D.start", "A.update", "B.update", "C.update", "D.update" }));
}

TEST(SceneBuild, StepsBuildTheSameSceneWithTheSameLifecycleAsABuildAtOnce)
{
    // The stepped build's first frame is its fourth: from there on the calls are the same, frame
    // for frame, as those of the same builder built at once.
    Calls at_once = run(SceneBuild::AtOnce, 3);
    Calls in_steps = run(SceneBuild::InSteps, 3 + 3);
    EXPECT_EQ(in_steps, at_once);
    Drawn once, steps;
    run(SceneBuild::AtOnce, 1, &once);
    run(SceneBuild::InSteps, 4, &steps);
    EXPECT_EQ(steps.frames.back(), once.frames.back());
}

TEST(SceneBuild, InputThatComesWhileTheSceneIsBuiltWaitsForItsFirstFrame)
{
    Calls calls;
    rt::TestRuntime t;
    t.runtime().set_scene_build(SceneBuild::InSteps);
    t.runtime().scenes().add("stepped", [&calls](rt::Scene& scene) { build_in_steps(scene, calls); });
    t.runtime().load_scene_now("stepped");
    // A whole tap while the scene is still built, and a press in the frame of the last step.
    t.frame();
    t.runtime().input().queue_pointer_down({ 10, 10 });
    t.runtime().input().queue_pointer_up({ 10, 10 });
    t.frame();
    t.runtime().input().queue_pointer_down({ 20, 20 });
    t.frame();
    t.frame();
    t.frame();
    t.runtime().input().queue_pointer_up({ 20, 20 });
    t.frame();
    t.frame();
    Calls pointer;
    for (auto const& c : calls) {
        if (c.starts_with("A.") && c != "A.awake" && c != "A.on_enable" && c != "A.start")
            pointer.push_back(c);
    }
    // Frame by frame from the first woken frame: the first tap down and up, the second press, its
    // release; nothing lost, and each in a frame of its own as the input latch spreads them.
    EXPECT_EQ(pointer,
        (Calls { "A.update", "A.down", "A.update", "A.up", "A.update", "A.down", "A.update", "A.up" }));
    EXPECT_EQ(t.runtime().input().pointer_position().x, 20);
}

TEST(SceneBuild, TheSceneReplacedGoesOnlyAfterTheNewOnesBuilderHasRun)
{
    // The old scene holds a resource; the new one's builder finds it still held (as the main
    // scene's loading page finds the splash's picture), and the old scene's objects go after it.
    Calls calls;
    rt::TestRuntime t;
    auto resource = std::make_shared<int>(7);
    std::weak_ptr<int> held = resource;
    t.load("old", [&calls, &resource](rt::Scene& scene) { scene.add_root("Old").add_component<Recorder>(calls).kept = std::move(resource); });
    bool found_held = false;
    t.runtime().scenes().add("new", [&](rt::Scene& scene) {
        calls.push_back("new builder");
        found_held = !held.expired();
        scene.add_root("New");
    });
    t.runtime().load_scene("new");
    t.frame();
    EXPECT_TRUE(found_held);
    EXPECT_TRUE(held.expired()) << "the old scene and what it held are gone";
    auto builder = std::find(calls.begin(), calls.end(), "new builder");
    auto destroyed = std::find(calls.begin(), calls.end(), "Old.on_destroy");
    ASSERT_NE(destroyed, calls.end());
    EXPECT_LT(builder, destroyed);
    EXPECT_EQ(t.runtime().scene()->name(), "new");
}

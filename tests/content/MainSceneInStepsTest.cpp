// The main scene built a step a frame, as the program builds it, beside the same scene built at
// once: what the first frame holds, what each step adds, and that the scene wakes, restores and
// takes input exactly as the scene built at once does.

#include "support/FirstRunStore.h"
#include "support/Settled.h"

#include "content/Scenes.h"
#include "core/loading.h"
#include "runtime/Runtime.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/store/PrefStoreMemory.h"
#include "runtime/testing/StoreListing.h"
#include "runtime/testing/TestRuntime.h"
#include "runtime/ui/Image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using SceneBuild = rt::Runtime::SceneBuild;
using Lines = std::vector<std::string>;

std::size_t count_objects(rt::SceneObject const& o)
{
    std::size_t n = 1;
    for (auto const& child : o.children())
        n += count_objects(*child);
    return n;
}

std::size_t count_objects(rt::Scene const& scene)
{
    std::size_t n = 0;
    for (auto const& root : scene.roots())
        n += count_objects(*root);
    return n;
}

// Every object by path, with its own active flag and its transform: what the two builds must agree on.
void describe(rt::SceneObject const& o, std::string const& parent, Lines& out)
{
    std::string path = parent.empty() ? o.name() : parent + "/" + o.name();
    auto p = o.transform().local_position();
    auto s = o.transform().local_scale();
    out.push_back(path + (o.active_self() ? " on " : " off ") + std::to_string(p.x) + "," + std::to_string(p.y) + " "
        + std::to_string(s.x) + "," + std::to_string(s.y) + " components " + std::to_string(o.components().size()));
    for (auto const& child : o.children())
        describe(*child, path, out);
}

Lines describe(rt::Scene const& scene)
{
    Lines out;
    for (auto const& root : scene.roots())
        describe(*root, "", out);
    return out;
}

// A store played to counter 213 on all four flip sides of boards 1 and 2: the start-up restore
// replays 214 up steps a side.
void seed_played(rt::PrefStore& store)
{
    store.set_int("HasPlayed", 1);
    store.set_int("DefaultBoard", 1);
    for (char const* key : { "BlueAnimCounter", "RedAnimCounter", "SB2BlueAnimCounter", "SB2RedAnimCounter" })
        store.set_int(key, 213);
    for (char const* key : { "lastDown", "lastDownRed", "SB2lastDown", "SB2lastDownRed" })
        store.set_string(key, "s");
}

// The main scene loaded on `store` and built by `build`; `seed` fills the store first.
class Session {
public:
    Session(SceneBuild build, std::function<void(rt::PrefStore&)> const& seed = {})
    {
        if (seed)
            seed(m_store);
        m_runtime = std::make_unique<rt::TestRuntime>(m_store);
        content::register_scenes(t().runtime().scenes());
        t().runtime().set_scene_build(build);
        t().runtime().load_scene_now("myscene");
    }

    rt::TestRuntime& t() { return *m_runtime; }
    rt::Scene& scene() { return *t().runtime().scene(); }
    rt::PrefStoreMemory& store() { return m_store; }

    // Frames until the scene has woken, counting them (0 for a scene built at once).
    int build()
    {
        int frames = 0;
        while (!t().runtime().scene_ready()) {
            t().frame();
            ++frames;
        }
        return frames;
    }

private:
    rt::PrefStoreMemory m_store;
    std::unique_ptr<rt::TestRuntime> m_runtime;
};

}

TEST(MainSceneInSteps, TheFirstFrameHoldsTheLoadingPageAndEachStepBuildsAPart)
{
    Session s(SceneBuild::InSteps);
    auto& scene = s.scene();
    // Before the first frame: the canvas's background under the page and the dots, and the
    // page's picture; nothing of the boards, and nothing awake.
    Lines roots;
    for (auto const& root : scene.roots())
        roots.push_back(root->name());
    EXPECT_EQ(roots, (Lines { "Canvas", "CoverPage", "Loading" }));
    EXPECT_EQ(scene.find("Canvas")->children().size(), 1u);
    auto* front = scene.find("CoverPage/Page/Page/Image1");
    ASSERT_NE(front, nullptr);
    ASSERT_NE(front->get_component<rt::Image>(), nullptr);
    EXPECT_EQ(front->get_component<rt::Image>()->picture()->width, 1280);
    EXPECT_EQ(loading::instance.try_get(), nullptr);

    // Frame by frame: the objects built so far, and the board views among them.
    std::vector<std::size_t> objects { count_objects(scene) };
    std::vector<std::size_t> views { 0 };
    while (!s.t().runtime().scene_ready()) {
        EXPECT_EQ(loading::instance.try_get(), nullptr) << "woken before the last step";
        s.t().frame();
        objects.push_back(count_objects(scene));
        auto* boards = scene.find("Canvas/ScoreBoards");
        views.push_back(boards ? boards->children().size() : 0);
    }
    EXPECT_NE(loading::instance.try_get(), nullptr);
    // The loading frame, board 1 with the controllers, board 2, boards 3 to 5 with the settings
    // button and the dimming, the chooser, the settings panel.
    EXPECT_EQ(views, (std::vector<std::size_t> { 0, 0, 1, 2, 5, 5, 5 }));
    std::size_t total = objects.back();
    for (std::size_t i = 1; i < objects.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_LT(objects[i] - objects[i - 1], total / 2) << "one step builds most of the scene";
    }
    EXPECT_LT(objects.front(), total / 10) << "the first frame holds more than the loading page";

    // Built whole, the scene is the one built at once.
    Session once(SceneBuild::AtOnce);
    EXPECT_EQ(count_objects(once.scene()), total);
}

TEST(MainSceneInSteps, WakesRestoresAndTakesInputAsTheSceneBuiltAtOnce)
{
    // On a store played to 213, with a tap on each half that comes before the scene's first frame
    // (while the scene built in steps is still being built) and taps once start-up has settled.
    struct Run {
        Lines first_frame, settled, store, log;
    };
    auto run = [](SceneBuild build) {
        Session s(build, seed_played);
        auto& t = s.t();
        t.runtime().input().queue_pointer_down({ 320, 400 });
        t.runtime().input().queue_pointer_up({ 320, 400 });
        t.runtime().input().queue_pointer_down({ 960, 400 });
        t.runtime().input().queue_pointer_up({ 960, 400 });
        int frames = s.build();
        if (frames == 0)
            t.frame();
        Run r;
        r.first_frame = describe(s.scene());
        // The same number of frames from here on: the frame rate is the scene's own.
        for (int i = 0; i < 200; ++i)
            t.frame();
        // Board 1 stands near its top: three points back on the left, one on the right, and a tap
        // on the right that wins it back.
        for (int i = 0; i < 3; ++i) {
            t.swipe({ 320, 500 }, { 320, 200 });
            for (int f = 0; f < 30; ++f)
                t.frame();
        }
        t.swipe({ 960, 500 }, { 960, 200 });
        for (int f = 0; f < 30; ++f)
            t.frame();
        t.tap({ 960, 400 });
        for (int f = 0; f < 60; ++f)
            t.frame();
        r.settled = describe(s.scene());
        // The page went for good as it finished peeling; where it was left depends on the frame
        // in which its 0.85 s ran out, a float compare at the edge that the time origin decides.
        std::erase_if(r.settled, [](std::string const& line) { return line.starts_with("CoverPage/"); });
        r.store = rt::listing(s.store().entries());
        r.log = t.log().lines();
        return r;
    };
    Run once = run(SceneBuild::AtOnce);
    Run steps = run(SceneBuild::InSteps);
    EXPECT_EQ(steps.first_frame, once.first_frame);
    EXPECT_EQ(steps.settled, once.settled);
    EXPECT_EQ(steps.store, once.store);
    EXPECT_EQ(steps.log, once.log);
    auto has = [&](std::string const& line) { return std::find(once.store.begin(), once.store.end(), line) != once.store.end(); };
    // What came after start-up counted: the left's label count three points down, the right's
    // point back and won again.
    EXPECT_TRUE(has("B1BlueScoreText = 96")) << testing::PrintToString(once.store);
    EXPECT_TRUE(has("B1RedScoreText = 99")) << testing::PrintToString(once.store);
}

TEST(MainSceneInSteps, AFirstRunThroughTheSplashLeavesTheFirstRunStore)
{
    // From launch, as the program runs: the splash loads the main scene, which is built in steps
    // while the splash's picture stays up, and the first run's defaults, reset and restore leave
    // the store the first run always leaves.
    rt::PrefStoreMemory store;
    rt::TestRuntime t(store);
    content::register_scenes(t.runtime().scenes());
    t.runtime().set_scene_build(SceneBuild::InSteps);
    t.runtime().load_scene_now("splash");
    t.run_until(1.6);
    ASSERT_EQ(t.runtime().scene()->name(), "myscene");
    EXPECT_FALSE(t.runtime().scene_ready()) << "still being built";
    t.run_until(support::kAppSettled);
    EXPECT_TRUE(t.runtime().scene_ready());
    EXPECT_EQ(rt::listing(store.entries()), rt::listing(support::first_run_store()));
    EXPECT_FALSE(t.runtime().scene()->find("Loading")->active_self());
}

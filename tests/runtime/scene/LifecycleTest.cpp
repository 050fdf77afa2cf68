/*
 * Drives scenes through a test runtime and checks the exact order in which component callbacks
 * fire. A recording component appends one string per callback to a list shared by the whole test;
 * the test builds a scene, runs whole frames and compares the list with the expected sequence,
 * often clearing it between phases. A hook on the recorder lets a test add, activate or destroy
 * objects in the middle of a callback. The list is declared before the runtime, so it outlives the
 * components that refer to it.
 */
#include "runtime/scene/Component.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// Pushes "<label>.<callback>" for every lifecycle callback. `act` runs after the record, with the
// callback's name, so a test can act from inside a pass.
class Recorder : public rt::ComponentOf<Recorder> {
public:
    Recorder(Calls& calls, std::string label)
        : m_calls(calls)
        , m_label(std::move(label))
    {
    }

    // Makes Poke reachable by name, which call_method("Poke") needs in the disabled-component
    // test.
    static void register_methods(rt::MethodTable<Recorder>& table) { table.add("Poke", &Recorder::Poke); }
    void Poke() { record("Poke"); }

    std::function<void(std::string_view)> act;

protected:
    void awake() override { record("awake"); }
    void on_enable() override { record("on_enable"); }
    void start() override { record("start"); }
    void update() override { record("update"); }
    void late_update() override { record("late_update"); }
    void on_disable() override { record("on_disable"); }
    void on_destroy() override { record("on_destroy"); }

private:
    void record(std::string_view callback)
    {
        // The entry goes in before act runs, so whatever act triggers is listed after its cause:
        // adding N from A's update gives "A.update", "N.awake", "N.on_enable".
        m_calls.push_back(m_label + "." + std::string(callback));
        if (act)
            act(callback);
    }

    Calls& m_calls;
    std::string m_label;
};

// The object's name becomes the label, so entries read "A.awake". The returned reference lets the
// caller set act.
Recorder& recorded(rt::SceneObject& object, Calls& calls)
{
    return object.add_component<Recorder>(calls, object.name());
}

}

TEST(Scene, LoadWakesEveryActiveObjectThenStartsBeforeTheFirstUpdate)
{
    Calls calls;
    rt::TestRuntime t;
    t.load("lifecycle", [&](rt::Scene& scene) {
        auto& a = scene.add_root("A");
        recorded(a, calls);
        recorded(a.add_child("B"), calls);
        recorded(scene.add_root("C"), calls);
    });
    // Waking goes down the tree, child B before the second root C, and each component gets awake
    // and on_enable as a pair before the next one wakes.
    EXPECT_EQ(calls, (Calls { "A.awake", "A.on_enable", "B.awake", "B.on_enable", "C.awake", "C.on_enable" }));

    calls.clear();
    t.run_frames(2);
    // Every start comes before the first update, and within a frame every update before the first
    // late_update. The second frame has no starts, so the list holds 3 + 6 + 6 = 15 entries.
    EXPECT_EQ(calls,
        (Calls { "A.start", "B.start", "C.start", "A.update", "B.update", "C.update", "A.late_update", "B.late_update",
            "C.late_update", "A.update", "B.update", "C.update", "A.late_update", "B.late_update", "C.late_update" }));
}

TEST(Scene, AwakeRunsForADisabledComponentButNothingElseUntilItIsEnabled)
{
    Calls calls;
    rt::TestRuntime t;
    Recorder* recorder = nullptr;
    t.load("disabled", [&](rt::Scene& scene) {
        recorder = &recorded(scene.add_root("A"), calls);
        // Disabled while the builder still runs, before the scene wakes, so on_enable and start
        // are held back but awake is not.
        recorder->set_enabled(false);
    });
    t.run_frames(2);
    EXPECT_EQ(calls, (Calls { "A.awake" }));

    recorder->set_enabled(true);
    t.frame();
    EXPECT_EQ(calls, (Calls { "A.awake", "A.on_enable", "A.start", "A.update", "A.late_update" }));
}

TEST(Scene, AsynchronousLoadReplacesTheSceneAtTheNextFrameWithThatFramesTime)
{
    Calls calls;
    rt::TestRuntime t;
    t.load("first", [&](rt::Scene& scene) {
        // What the old scene's last callbacks create goes with it, asleep.
        recorded(scene.add_root("Old"), calls).act = [&calls, &scene](std::string_view callback) {
            if (callback == "on_destroy")
                recorded(scene.add_root("Orphan"), calls);
        };
    });
    t.runtime().scenes().add("second", [&](rt::Scene& scene) {
        auto& fresh = recorded(scene.add_root("New"), calls);
        fresh.act = [&calls, &fresh](std::string_view callback) {
            if (callback == "awake")
                calls.push_back("awake at frame " + std::to_string(fresh.runtime().clock().frame_count()));
        };
    });
    t.frame();

    calls.clear();
    t.runtime().load_scene("second");
    EXPECT_EQ(t.scene().name(), "first");
    t.frame(); // the second frame
    EXPECT_EQ(t.scene().name(), "second");
    // The swap comes before the frame's updates: Old gets none, while New wakes, starts and
    // updates in that same frame. The clock already reads 2 when New wakes. Orphan has no entry,
    // since it was made in a scene already being torn down.
    EXPECT_EQ(calls,
        (Calls { "Old.on_disable", "Old.on_destroy", "New.awake", "awake at frame 2", "New.on_enable", "New.start",
            "New.update", "New.late_update" }));
}

TEST(SceneObject, AddingAComponentToAnActiveObjectWakesAndEnablesItAtOnce)
{
    Calls calls;
    rt::TestRuntime t;
    auto& object = t.scene().add_root("A");

    recorded(object, calls);
    EXPECT_EQ(calls, (Calls { "A.awake", "A.on_enable" }));

    t.frame();
    EXPECT_EQ(calls, (Calls { "A.awake", "A.on_enable", "A.start", "A.update", "A.late_update" }));
}

TEST(SceneObject, ActivationAndDeactivationAreSynchronousAndVisitChildrenInOrder)
{
    Calls calls;
    rt::TestRuntime t;
    rt::SceneObject* parent = nullptr;
    t.load("tree", [&](rt::Scene& scene) {
        parent = &scene.add_root("P");
        recorded(*parent, calls);
        auto& first = parent->add_child("C1");
        recorded(first, calls);
        recorded(first.add_child("G"), calls);
        recorded(parent->add_child("C2"), calls);
        // Deactivated as the builder's last step, before the scene wakes, so all four recorders
        // stay asleep.
        parent->set_active(false);
    });
    t.frame();
    EXPECT_EQ(calls, Calls {});

    // The calls are compared with no frame in between, so set_active itself must have run them.
    // The order is depth first: G, under C1, comes before C2.
    parent->set_active(true);
    EXPECT_EQ(calls,
        (Calls { "P.awake", "P.on_enable", "C1.awake", "C1.on_enable", "G.awake", "G.on_enable", "C2.awake", "C2.on_enable" }));

    calls.clear();
    parent->set_active(false);
    // A parent is disabled before its children, in the order used for enabling and not in reverse.
    EXPECT_EQ(calls, (Calls { "P.on_disable", "C1.on_disable", "G.on_disable", "C2.on_disable" }));
    // Deactivating P changes G's state in the hierarchy but leaves G's own flag set, which is why
    // reactivating P brings G back.
    EXPECT_FALSE(parent->find("C1/G")->active_in_hierarchy());
    EXPECT_TRUE(parent->find("C1/G")->active_self());

    calls.clear();
    parent->set_active(true);
    t.run_frames(2);
    // Woken once; started once, in the first frame it is active.
    EXPECT_EQ(calls,
        (Calls { "P.on_enable", "C1.on_enable", "G.on_enable", "C2.on_enable", "P.start", "C1.start", "G.start", "C2.start",
            "P.update", "C1.update", "G.update", "C2.update", "P.late_update", "C1.late_update", "G.late_update",
            "C2.late_update", "P.update", "C1.update", "G.update", "C2.update", "P.late_update", "C1.late_update",
            "G.late_update", "C2.late_update" }));
}

TEST(SceneObject, InactiveObjectsNeverWakeUntilActivated)
{
    Calls calls;
    rt::TestRuntime t;
    rt::SceneObject* hidden = nullptr;
    rt::SceneObject* never = nullptr;
    t.load("hidden", [&](rt::Scene& scene) {
        auto& shown = scene.add_root("A");
        recorded(shown, calls);
        hidden = &shown.add_child("H");
        recorded(hidden->add_child("Inner"), calls);
        hidden->set_active(false);
        never = &scene.add_root("N");
        recorded(*never, calls);
        never->set_active(false);
    });
    t.frame();
    EXPECT_EQ(calls, (Calls { "A.awake", "A.on_enable", "A.start", "A.update", "A.late_update" }));

    calls.clear();
    recorded(*hidden, calls); // added while inactive: asleep too
    t.frame();
    EXPECT_EQ(calls, (Calls { "A.update", "A.late_update" }));

    calls.clear();
    hidden->set_active(true);
    // Waking follows the tree, so H comes before Inner although Inner's recorder was added first.
    EXPECT_EQ(calls, (Calls { "H.awake", "H.on_enable", "Inner.awake", "Inner.on_enable" }));

    // Destroying an object that never woke runs none of its callbacks.
    calls.clear();
    never->destroy();
    t.frame();
    // The frame passes follow the order in which the recorders were added, not the tree: Inner's
    // was added during the load and H's after it, so Inner starts and updates first.
    EXPECT_EQ(calls, (Calls { "Inner.start", "H.start", "A.update", "Inner.update", "H.update", "A.late_update",
                             "Inner.late_update", "H.late_update" }));
    EXPECT_EQ(t.scene().find("N"), nullptr);
}

TEST(Component, DisabledComponentGetsNoUpdatesButItsMethodsStillRun)
{
    Calls calls;
    rt::TestRuntime t;
    Recorder* a = nullptr;
    t.load("disable", [&](rt::Scene& scene) {
        a = &recorded(scene.add_root("A"), calls);
        recorded(scene.add_root("B"), calls);
    });
    t.frame();

    calls.clear();
    a->set_enabled(false);
    EXPECT_FALSE(a->is_active_and_enabled());
    t.frame();
    // Called by name while A is disabled: disabling stops the frame callbacks, not such calls.
    a->call_method("Poke");
    // Enabling again runs on_enable but no second start, as A already started in the first frame.
    a->set_enabled(true);
    t.frame();
    EXPECT_EQ(calls,
        (Calls { "A.on_disable", "B.update", "B.late_update", "A.Poke", "A.on_enable", "A.update", "B.update",
            "A.late_update", "B.late_update" }));
}

TEST(SceneObject, DestroyReleasesTheHierarchyAtTheEndOfTheFrame)
{
    Calls calls;
    rt::TestRuntime t;
    rt::SceneObject* parent = nullptr;
    Recorder* child = nullptr;
    t.load("destroy", [&](rt::Scene& scene) {
        parent = &scene.add_root("P");
        recorded(*parent, calls);
        child = &recorded(parent->add_child("C"), calls);
        recorded(scene.add_root("Other"), calls);
    });
    t.frame();

    // A Ref does not keep its target alive, so it can tell when the release has happened. The raw
    // pointers cannot, and must not be followed after it.
    rt::Ref<rt::SceneObject> parent_ref = parent;
    rt::Ref<Recorder> child_ref = child;
    child->act = [&](std::string_view callback) {
        if (callback == "update")
            parent->destroy();
    };
    t.runtime().set_draw_callback([&](rt::Scene&) { calls.push_back(parent_ref && child_ref ? "draw: alive" : "draw: gone"); });

    calls.clear();
    t.frame();
    // P and C finish the frame in which they were destroyed, late_update and drawing included. The
    // release then goes over the hierarchy twice: on_disable for both, then on_destroy for both.
    EXPECT_EQ(calls,
        (Calls { "P.update", "C.update", "Other.update", "P.late_update", "C.late_update", "Other.late_update", "draw: alive",
            "P.on_disable", "C.on_disable", "P.on_destroy", "C.on_destroy" }));
    EXPECT_FALSE(parent_ref);
    EXPECT_FALSE(child_ref);
    EXPECT_EQ(t.scene().find("P"), nullptr);

    calls.clear();
    t.frame();
    EXPECT_EQ(calls, (Calls { "Other.update", "Other.late_update", "draw: gone" }));
}

TEST(Scene, DestroyingAComponentKeepsItsObject)
{
    Calls calls;
    rt::TestRuntime t;
    auto& object = t.scene().add_root("A");
    auto& doomed = recorded(object, calls);
    rt::Ref<Recorder> doomed_ref = doomed;
    t.frame();

    calls.clear();
    // Affects the component alone, which still gets the next frame's update and late_update before
    // it goes.
    t.scene().destroy(doomed);
    EXPECT_TRUE(doomed_ref);
    t.frame();
    EXPECT_EQ(calls, (Calls { "A.update", "A.late_update", "A.on_disable", "A.on_destroy" }));
    EXPECT_FALSE(doomed_ref);
    EXPECT_EQ(object.get_component<Recorder>(), nullptr);
    EXPECT_EQ(t.scene().find("A"), &object);
}

TEST(Scene, CallbacksMayAddDestroyAndActivateObjectsDuringAPass)
{
    Calls calls;
    rt::TestRuntime t;
    rt::SceneObject* doomed = nullptr;
    rt::SceneObject* sleeper = nullptr;
    Recorder* a = nullptr;
    t.load("churn", [&](rt::Scene& scene) {
        a = &recorded(scene.add_root("A"), calls);
        recorded(scene.add_root("B"), calls);
        doomed = &scene.add_root("C");
        recorded(*doomed, calls);
        sleeper = &scene.add_root("D");
        recorded(*sleeper, calls);
        sleeper->set_active(false);
    });
    bool done = false;
    a->act = [&](std::string_view callback) {
        // act fires on A's update in both frames, so done limits the changes to the first; by the
        // second, doomed points to a released object.
        if (callback != "update" || done)
            return;
        done = true;
        recorded(t.scene().add_root("N"), calls);
        // Wakes D inside A's update. D's recorder was added during the load and N's a moment ago,
        // so D starts before N in the second frame even though N woke first.
        sleeper->set_active(true);
        doomed->destroy();
    };

    calls.clear();
    t.run_frames(2);
    // New and newly active components wake at once and start in the next frame; the destroyed one
    // runs to the end of the frame.
    EXPECT_EQ(calls,
        (Calls { "A.start", "B.start", "C.start", "A.update", "N.awake", "N.on_enable", "D.awake", "D.on_enable", "B.update",
            "C.update", "A.late_update", "B.late_update", "C.late_update", "C.on_disable", "C.on_destroy",
            // the second frame
            "D.start", "N.start", "A.update", "B.update", "D.update", "N.update", "A.late_update", "B.late_update",
            "D.late_update", "N.late_update" }));
}

TEST(Scene, WhatTheCallbacksOfADyingHierarchyAttachToItGoesWithIt)
{
    Calls calls;
    rt::TestRuntime t;
    auto& parent = t.scene().add_root("P");
    recorded(parent, calls).act = [&](std::string_view callback) {
        // Adds a child to a parent already on its way out. Late still wakes, and must then be
        // disabled and destroyed like the rest.
        if (callback == "on_disable")
            recorded(parent.add_child("Late"), calls);
        if (callback == "on_destroy")
            parent.add_component<Recorder>(calls, "Extra");
    };
    t.frame();

    calls.clear();
    parent.destroy();
    t.frame();
    // Gives the index of the first match, or calls.size() when there is none.
    auto position = [&](std::string const& call) { return std::find(calls.begin(), calls.end(), call) - calls.begin(); };
    for (std::string label : { "Late", "Extra" }) {
        SCOPED_TRACE(label);
        EXPECT_LT(position(label + ".on_enable"), position(label + ".on_disable"));
        EXPECT_LT(position(label + ".on_disable"), position(label + ".on_destroy"));
        // Needed because a missing on_destroy would have the position calls.size() and so pass the
        // check above.
        EXPECT_LT(position(label + ".on_destroy"), static_cast<long>(calls.size()));
    }
    EXPECT_TRUE(t.scene().roots().empty());

    calls.clear();
    t.frame();
    EXPECT_EQ(calls, Calls {});
}

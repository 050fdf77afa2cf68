/*
 * Checks calls that a component requests by method name and delay: their order, what drops them
 * and where they fall in a frame. Callers append label, method and clock time to a shared list,
 * and the tests set the clock by hand and compare the whole list. Fixture disables its callers so
 * that only deferred calls show; the test of order within a frame builds its own scene to see the
 * updates too. Times are quarters of a second, which a float holds exactly.
 */
#include "runtime/scene/Component.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/testing/TestRuntime.h"
#include "runtime/ui/Text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Calls = std::vector<std::string>;

// Methods callable by name record "<label>.<method>@<time>"; Chain asks for A with no delay, and
// Broken writes, then uses a Ref that was never wired.
class Caller : public rt::ComponentOf<Caller> {
public:
    Caller(Calls& calls, std::string label)
        : m_calls(calls)
        , m_label(std::move(label))
    {
    }

    static void register_methods(rt::MethodTable<Caller>& table)
    {
        // invoke looks methods up by these strings, case included; a method left out here cannot
        // be requested.
        table.add("A", &Caller::A);
        table.add("B", &Caller::B);
        table.add("C", &Caller::C);
        table.add("Chain", &Caller::Chain);
        table.add("Broken", &Caller::Broken);
    }
    void A() { record("A"); }
    void B() { record("B"); }
    void C() { record("C"); }
    void Chain()
    {
        record("Chain");
        invoke("A", 0);
    }
    void Broken()
    {
        record("Broken");
        missing->set_text("x");
        record("unreachable");
    }

    rt::Ref<rt::Text> missing { "missing" };
    bool invoke_in_update { false };

protected:
    void update() override
    {
        record("update");
        if (invoke_in_update)
            invoke("A", 0);
    }
    void late_update() override { record("late_update"); }

private:
    void record(std::string_view what)
    {
        char time[32];
        // %g drops trailing zeros, so the times read "0.25" and "3" in the expected strings.
        std::snprintf(time, sizeof time, "%g", static_cast<double>(clock().time()));
        m_calls.push_back(m_label + "." + std::string(what) + "@" + time);
    }

    Calls& m_calls;
    std::string m_label;
};

class Silent : public rt::ComponentOf<Silent> { };

// A scene of callers that record nothing per frame, driven by hand at quarter seconds.
struct Fixture {
    // Declared before the runtime so that it outlives the callers, which hold a reference to it.
    Calls calls;
    rt::TestRuntime t;

    Caller& caller(std::string const& label)
    {
        auto& c = t.scene().add_root(label).add_component<Caller>(calls, label);
        c.set_enabled(false); // keeps update/late_update out of the record; deferred calls still run
        return c;
    }
    // Takes the time the clock shall show, not the time since the last frame: after tick(1),
    // tick(3) records "@3".
    void tick(double seconds) { t.runtime().tick(seconds); }
};

}

TEST(DeferredCall, RunsInDueOrderWithTiesInRequestOrder)
{
    Fixture f;
    auto& x = f.caller("x");
    auto& y = f.caller("y");
    f.tick(0);
    // Requests are not made in due order. x.A and y.B tie at 0.25, y.A and x.B at 0.5, and each
    // pair runs in the order requested, whichever component asked.
    x.invoke("C", 0.75f);
    y.invoke("A", 0.5f);
    x.invoke("A", 0.25f);
    y.invoke("B", 0.25f);
    x.invoke("B", 0.5f);
    EXPECT_TRUE(x.is_invoking("C"));
    for (double time : { 0.25, 0.5, 0.75, 1.0 })
        f.tick(time);
    EXPECT_EQ(f.calls, (Calls { "x.A@0.25", "y.B@0.25", "y.A@0.5", "x.B@0.5", "x.C@0.75" }));
    EXPECT_FALSE(x.is_invoking("C"));

    // Due in one frame, they still run in due order.
    f.calls.clear();
    // The clock stands at 1, so these fall due at 1.75, 1.25 and 1.25, and the single frame at 3
    // runs them all.
    x.invoke("C", 0.75f);
    x.invoke("A", 0.25f);
    y.invoke("B", 0.25f);
    f.tick(3);
    EXPECT_EQ(f.calls, (Calls { "x.A@3", "y.B@3", "x.C@3" }));
}

TEST(DeferredCall, SurvivesDeactivationAndDisablingButNotDestruction)
{
    Fixture f;
    auto& hidden = f.caller("hidden");
    auto& disabled = f.caller("disabled");
    auto& doomed = f.caller("doomed");
    auto& gone = f.caller("gone");
    f.tick(0);
    for (auto* c : { &hidden, &disabled, &doomed, &gone })
        c->invoke("A", 0.5f);
    hidden.object().set_active(false);
    disabled.set_enabled(false);
    // doomed loses its whole object, gone only its component; either way the pending call is
    // dropped.
    doomed.object().destroy();
    f.t.scene().destroy(gone);
    f.tick(0.25);
    f.tick(0.5);
    EXPECT_EQ(f.calls, (Calls { "hidden.A@0.5", "disabled.A@0.5" }));
}

TEST(DeferredCall, CancelByNameDropsOnlyThatComponentsCallsOfThatName)
{
    Fixture f;
    auto& x = f.caller("x");
    auto& y = f.caller("y");
    f.tick(0);
    x.invoke("A", 0.25f);
    x.invoke("A", 0.5f);
    x.invoke("B", 0.25f);
    y.invoke("A", 0.25f);
    // Drops both of x's calls to A, whatever their delay.
    x.cancel_invoke("A");
    EXPECT_FALSE(x.is_invoking("A"));
    EXPECT_TRUE(y.is_invoking("A"));
    f.tick(0.5);
    EXPECT_EQ(f.calls, (Calls { "x.B@0.5", "y.A@0.5" }));

    f.calls.clear();
    x.invoke("A", 0.25f);
    x.invoke("B", 0.25f);
    x.cancel_all_invokes();
    f.tick(1);
    EXPECT_EQ(f.calls, Calls {});
}

TEST(DeferredCall, UnknownMethodNameIsAProgrammingError)
{
    Fixture f;
    auto& x = f.caller("x");
    auto& silent = f.t.scene().add_root("silent").add_component<Silent>();
    // The request itself throws, before anything is queued, which is why the pending count is 0 at
    // the end.
    EXPECT_THROW(x.invoke("a", 1), rt::ProgrammingError);
    EXPECT_THROW(x.call_method("Nope"), rt::ProgrammingError);
    // Silent registers no methods, so even a name that Caller knows is refused.
    EXPECT_THROW(silent.invoke("A", 1), rt::ProgrammingError);
    EXPECT_EQ(Silent::methods().size(), 0u);
    EXPECT_EQ(f.t.scene().pending_invoke_count(), 0u);
}

TEST(DeferredCall, ZeroDelayFromUpdateRunsAfterTheUpdatesAndFromACallRunsNextFrame)
{
    Calls calls;
    rt::TestRuntime t;
    auto& x = t.scene().add_root("x").add_component<Caller>(calls, "x");
    t.scene().add_root("y").add_component<Caller>(calls, "y");
    // Raised for one frame only. A is requested during x's update but waits for y's update as
    // well, then runs before late_update.
    x.invoke_in_update = true;
    t.runtime().tick(0);
    x.invoke_in_update = false;
    EXPECT_EQ(calls, (Calls { "x.update@0", "y.update@0", "x.A@0", "x.late_update@0", "y.late_update@0" }));

    calls.clear();
    // Chain runs at 0.25 and requests A with no delay from within a deferred call. A then runs at
    // 0.5, so calls that keep requesting each other cannot hold up a frame.
    x.invoke("Chain", 0);
    t.runtime().tick(0.25);
    t.runtime().tick(0.5);
    EXPECT_EQ(calls,
        (Calls { "x.update@0.25", "y.update@0.25", "x.Chain@0.25", "x.late_update@0.25", "y.late_update@0.25", "x.update@0.5",
            "y.update@0.5", "x.A@0.5", "x.late_update@0.5", "y.late_update@0.5" }));
}

TEST(DeferredCall, MissingReferenceEndsTheCallAndTheNextDueCallRuns)
{
    Fixture f;
    auto& x = f.caller("x");
    f.tick(0);
    // Both are due in the same frame. The exception ends Broken alone, and one log line names the
    // method and the reference.
    x.invoke("Broken", 0.25f);
    x.invoke("A", 0.25f);
    f.tick(0.25);
    EXPECT_EQ(f.calls, (Calls { "x.Broken@0.25", "x.A@0.25" }));
    EXPECT_THAT(f.t.log().lines(), ElementsAre(AllOf(HasSubstr("Caller.Broken"), HasSubstr("missing"))));
}

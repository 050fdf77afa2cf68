/*
 * Checks the coroutines a component starts: when a wait ends, where in the frame the resumption
 * falls and what stops a sequence early. A sequence runs inside start_sequence up to its first
 * wait, and after that the ticks carry it on. Sequencer appends text and clock time to a list
 * owned by Fixture, and the tests set the clock by hand and compare the whole list. The scene's
 * count of running sequences shows that finished and stopped ones are gone.
 */
#include "runtime/scene/Component.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/testing/TestRuntime.h"
#include "runtime/time/StepSequence.h"
#include "runtime/ui/Text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <coroutine>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Calls = std::vector<std::string>;

// Only the runtime's waits can be awaited inside a sequence.
template<typename Awaitable>
concept AwaitableInSequence = requires(rt::StepSequence::promise_type& promise, Awaitable awaitable) {
    // co_await inside a sequence goes through the promise's await_transform, so a type that no
    // overload accepts does not compile there.
    promise.await_transform(awaitable);
};
static_assert(AwaitableInSequence<rt::WaitSeconds>);
static_assert(AwaitableInSequence<rt::WaitEndOfFrame>);
// std::suspend_never can be awaited in other coroutines, so it is the sequence's promise that
// turns it down.
static_assert(!AwaitableInSequence<std::suspend_never>);

// Owns the sequences under test; records "<what>@<time>". With `record_frame` it also records its
// update, late_update and a deferred "Ping", to place the resumptions in the frame.
class Sequencer : public rt::ComponentOf<Sequencer> {
public:
    explicit Sequencer(Calls& calls)
        : m_calls(calls)
    {
    }

    static void register_methods(rt::MethodTable<Sequencer>& table) { table.add("Ping", &Sequencer::Ping); }
    void Ping() { record("Ping"); }

    // The label is taken by value because the coroutine still needs it after the wait, when a
    // caller's temporary would be gone.
    rt::StepSequence wait_then(std::string label, float seconds)
    {
        record(label + " begin");
        co_await rt::wait_seconds(seconds);
        record(label + " resumed");
    }
    rt::StepSequence seconds_then_end_of_frame()
    {
        co_await rt::wait_seconds(0.25f);
        record("after seconds");
        co_await rt::wait_end_of_frame();
        record("after end of frame");
    }
    rt::StepSequence end_of_frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            co_await rt::wait_end_of_frame();
            record("end of frame");
        }
    }
    rt::StepSequence broken(bool wait_first)
    {
        record("begin");
        // Chooses where the fault strikes: inside start_sequence, or in a later tick that resumes
        // the sequence.
        if (wait_first)
            co_await rt::wait_seconds(0.25f);
        record("before fault");
        missing->set_text("x");
        record("unreachable");
        co_await rt::wait_seconds(0.25f);
        record("never");
    }

    rt::Ref<rt::Text> missing { "missing" };
    bool record_frame { false };
    // Lets a test act from within a frame's update, for instance to start a sequence there; may be
    // left empty.
    std::function<void()> on_update;

protected:
    void update() override
    {
        if (record_frame)
            record("update");
        if (on_update)
            on_update();
    }
    void late_update() override
    {
        if (record_frame)
            record("late_update");
    }

private:
    void record(std::string const& what)
    {
        char time[32];
        std::snprintf(time, sizeof time, "%g", static_cast<double>(clock().time()));
        m_calls.push_back(what + "@" + time);
    }

    Calls& m_calls;
};

struct Fixture {
    // Members are initialised in this order, and each needs the ones before it: the parent comes
    // from the runtime's scene, the sequencer from the parent and the list.
    Calls calls;
    rt::TestRuntime t;
    rt::SceneObject& parent { t.scene().add_root("Parent") };
    Sequencer& sequencer { parent.add_child("Owner").add_component<Sequencer>(calls) };

    void tick(double seconds) { t.runtime().tick(seconds); }
};

}

TEST(StepSequence, WaitSecondsResumesInTheFirstFrameWhoseTimeReachedTheEnd)
{
    struct Case {
        float wait;
        char const* resumed;
    };
    // Started in the update of the frame at 0.25; frames every quarter second.
    Case const cases[] = {
        { 0.0f, "s resumed@0.5" }, // never in the frame that started the wait
        { 0.25f, "s resumed@0.5" },
        { 0.3f, "s resumed@0.75" },
        { 0.5f, "s resumed@0.75" },
        { 0.75f, "s resumed@1" },
    };
    // Waits count from 0.25. One of 0.3 seconds ends at 0.55, which the frame at 0.5 misses and
    // the one at 0.75 reaches; one of 0.5 seconds ends exactly at 0.75 and resumes there.
    for (auto const& c : cases) {
        SCOPED_TRACE(c.wait);
        Fixture f;
        f.sequencer.on_update = [&] {
            // 0.25 is exact in a float, so the comparison holds in exactly one frame and one
            // sequence is started.
            if (f.t.clock().time() == 0.25f)
                (void)f.sequencer.start_sequence(f.sequencer.wait_then("s", c.wait));
        };
        for (double time : { 0.0, 0.25, 0.5, 0.75, 1.0, 1.25 })
            f.tick(time);
        EXPECT_EQ(f.calls, (Calls { "s begin@0.25", c.resumed }));
    }
}

TEST(StepSequence, RunsSynchronouslyUntilItsFirstWait)
{
    Fixture f;
    auto handle = f.sequencer.start_sequence(f.sequencer.wait_then("a", 0.25f));
    EXPECT_TRUE(handle);
    // No tick has run yet; the entry was made within start_sequence itself.
    EXPECT_EQ(f.calls, (Calls { "a begin@0" }));
    EXPECT_EQ(f.t.scene().running_sequence_count(), 1u);

    // On an inactive object nothing runs.
    f.parent.set_active(false);
    // Creating the coroutine does not run its body, so a refused start leaves no "b begin", only a
    // handle that tests false.
    EXPECT_FALSE(f.sequencer.start_sequence(f.sequencer.wait_then("b", 0.25f)));
    EXPECT_EQ(f.calls, (Calls { "a begin@0" }));
}

TEST(StepSequence, ResumesAfterTheDeferredCallsAndAfterDrawing)
{
    Fixture f;
    f.t.runtime().set_draw_callback([&](rt::Scene&) { f.calls.push_back("draw"); });
    f.tick(0);
    (void)f.sequencer.start_sequence(f.sequencer.seconds_then_end_of_frame());
    // The call and the sequence's first wait both end at 0.25, so the list shows which goes first
    // within one frame.
    f.sequencer.invoke("Ping", 0.25f);
    // Drops the "draw" of the frame at 0, so the list covers the frame at 0.25 alone.
    f.calls.clear();
    f.sequencer.record_frame = true;
    f.tick(0.25);
    EXPECT_EQ(f.calls,
        (Calls { "update@0.25", "Ping@0.25", "after seconds@0.25", "late_update@0.25", "draw", "after end of frame@0.25" }));
}

TEST(StepSequence, EachEndOfFrameWaitTakesOneFrame)
{
    Fixture f;
    f.t.runtime().set_draw_callback([&](rt::Scene&) { f.calls.push_back("draw"); });
    f.sequencer.on_update = [&] {
        // The count is 1 during the first tick, at time 0. The first wait ends after that frame's
        // draw, the second only after the next one, and the third frame just draws.
        if (f.t.clock().frame_count() == 1)
            (void)f.sequencer.start_sequence(f.sequencer.end_of_frames(2));
    };
    for (double time : { 0.0, 0.25, 0.5 })
        f.tick(time);
    EXPECT_EQ(f.calls, (Calls { "draw", "end of frame@0", "draw", "end of frame@0.25", "draw" }));
}

TEST(StepSequence, StopsByHandleOnly)
{
    Fixture f;
    auto a = f.sequencer.start_sequence(f.sequencer.wait_then("a", 0.25f));
    auto b = f.sequencer.start_sequence(f.sequencer.wait_then("b", 0.25f));
    EXPECT_NE(a, b);
    f.sequencer.stop_sequence(a);
    // An empty handle stops nothing: b still resumes at 0.25.
    f.sequencer.stop_sequence({});
    f.tick(0.25);
    f.sequencer.stop_sequence(b); // already finished
    f.tick(0.5);
    EXPECT_EQ(f.calls, (Calls { "a begin@0", "b begin@0", "b resumed@0.25" }));
    EXPECT_EQ(f.t.scene().running_sequence_count(), 0u);
}

TEST(StepSequence, StopsWhenItsObjectIsDeactivatedOrItsComponentDestroyed)
{
    // Each case acts at time 0 on a sequence that waits until 0.5. Deactivating its object or the
    // parent above stops it for good, as does destruction, while disabling the component lets it
    // resume.
    struct Case {
        char const* name;
        std::function<void(Fixture&)> act;
        std::function<void(Fixture&)> undo;
        bool resumes;
    };
    Case const cases[] = {
        { "object deactivated", [](Fixture& f) { f.sequencer.object().set_active(false); },
            [](Fixture& f) { f.sequencer.object().set_active(true); }, false },
        { "parent deactivated", [](Fixture& f) { f.parent.set_active(false); }, [](Fixture& f) { f.parent.set_active(true); },
            false },
        { "component disabled", [](Fixture& f) { f.sequencer.set_enabled(false); }, nullptr, true },
        { "component destroyed", [](Fixture& f) { f.t.scene().destroy(f.sequencer); }, nullptr, false },
        { "object destroyed", [](Fixture& f) { f.parent.destroy(); }, nullptr, false },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.tick(0);
        (void)f.sequencer.start_sequence(f.sequencer.wait_then("s", 0.5f));
        c.act(f);
        f.tick(0.25);
        if (c.undo)
            c.undo(f); // back before the wait ends: a stopped sequence stays stopped
        f.tick(0.5);
        f.tick(0.75);
        EXPECT_EQ(f.calls, c.resumes ? (Calls { "s begin@0", "s resumed@0.5" }) : (Calls { "s begin@0" }));
        // Zero in every case, whether the sequence ran to its end or was stopped.
        EXPECT_EQ(f.t.scene().running_sequence_count(), 0u);
    }
}

TEST(StepSequence, MissingReferenceEndsTheSequenceAndIsLogged)
{
    for (bool wait_first : { false, true }) {
        SCOPED_TRACE(wait_first ? "after a wait" : "before the first wait");
        Fixture f;
        f.tick(0);
        (void)f.sequencer.start_sequence(f.sequencer.broken(wait_first));
        (void)f.sequencer.start_sequence(f.sequencer.wait_then("other", 0.5f));
        for (double time : { 0.25, 0.5, 0.75 })
            f.tick(time);
        // Without a wait the fault strikes inside the first start_sequence. The exception does not
        // reach the test, which goes on to start "other", so "before fault@0" comes before "other
        // begin@0". With a wait, both begin at 0 and the fault follows at 0.25.
        Calls expected = wait_first ? Calls { "begin@0", "other begin@0", "before fault@0.25", "other resumed@0.5" }
                                    : Calls { "begin@0", "before fault@0", "other begin@0", "other resumed@0.5" };
        EXPECT_EQ(f.calls, expected);
        // Matches exactly one line, so the fault is logged once and "other" adds nothing.
        EXPECT_THAT(f.t.log().lines(), ElementsAre(AllOf(HasSubstr("Sequencer"), HasSubstr("missing"))));
        EXPECT_EQ(f.t.scene().running_sequence_count(), 0u);
    }
}

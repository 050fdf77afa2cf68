/*
 * Checks how writes to a preference store are grouped into steps, and what survives when a step
 * goes wrong. The first test drives a probe component through a running scene and compares the
 * recorded callbacks with one expected list. The SQLite tests write through one store and look at
 * the same file through a second connection, so a value pending in the store can be told from one
 * on disk. They cover nesting, exceptions, a killed process and a file that cannot grow. The last
 * two follow the events a commit observer receives, from a file store and from a memory store.
 */
#include "platform/store/PrefStoreSqlite.h"
#include "platform/store/StoreFiles.h"
#include "runtime/log/Log.h"
#include "runtime/scene/Component.h"
#include "runtime/scene/Ref.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/store/PrefStoreMemory.h"
#include "runtime/testing/TestRuntime.h"
#include "runtime/time/StepSequence.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/InputField.h"
#include "runtime/ui/PointerHandler.h"
#include "runtime/ui/Toggle.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

using namespace store_test;
using Calls = std::vector<std::string>;

// Says, for every callback the runtime makes, whether it ran inside a store step.
class StepProbe : public rt::ComponentOf<StepProbe> {
public:
    // The probe keeps a reference, so the list has to outlive the component.
    explicit StepProbe(Calls& calls)
        : m_calls(calls)
    {
    }

    // The text here has to match the name that start() passes to invoke(), which asks for the
    // method by string.
    static void register_methods(rt::MethodTable<StepProbe>& table) { table.add("Later", &StepProbe::Later); }
    // Reached in two ways: through invoke(), where a step is expected to be open, and by a direct
    // call from the test, where none is.
    void Later() { probe("deferred call"); }

    // The step state goes into the recorded text itself, so a single comparison of the list checks
    // both the order of the callbacks and whether each had a step open.
    void probe(std::string_view what) { m_calls.push_back(std::string(what) + (prefs().in_step() ? "" : " OUTSIDE A STEP")); }

protected:
    void awake() override { probe("awake"); }
    void on_enable() override { probe("on_enable"); }
    void start() override
    {
        probe("start");
        invoke("Later", 0.0f);
        start_sequence(steps());
    }
    void update() override
    {
        // Only the first update is recorded. The test runs for a stretch of time, and without the
        // flag the list would grow with the number of frames.
        if (!m_updated)
            probe("update");
        m_updated = true;
    }
    void late_update() override
    {
        if (!m_late_updated)
            probe("late_update");
        m_late_updated = true;
    }
    void on_disable() override { probe("on_disable"); }
    void on_destroy() override { probe("on_destroy"); }

private:
    // Each wait suspends the sequence and the runtime resumes it later, so the three probes run in
    // separate callbacks. The first one runs already within start_sequence(), which is why
    // "sequence start" comes before "update" in the expected list.
    rt::StepSequence steps()
    {
        probe("sequence start");
        co_await rt::wait_seconds(0.05f);
        probe("sequence after a wait");
        co_await rt::wait_end_of_frame();
        probe("sequence at the end of a frame");
    }

    Calls& m_calls;
    bool m_updated { false };
    bool m_late_updated { false };
};

}

// Each callback of the runtime is one step, so each commits on its own; the draw sees none open,
// so what a frame shows is committed; and a handler called directly (a test, say) is outside any.
TEST(StoreStep, EveryRuntimeCallbackIsOneStepAndNoneStaysOpenAcrossTheDraw)
{
    // Declared before the runtime so that it is destroyed after it, since the probe in the scene
    // holds a reference to it.
    Calls calls;
    rt::TestRuntime t;
    StepProbe* probe = nullptr;
    rt::Button* button = nullptr;
    rt::Toggle* toggle = nullptr;
    rt::InputField* field = nullptr;
    t.load("steps", [&](rt::Scene& scene) {
        probe = &scene.add_root("Probe").add_component<StepProbe>(calls);
        auto& area = scene.add_root("Area");
        // The same point that the test taps later, so the tap lands on this area. The button,
        // toggle and field are driven through their own methods instead and need no position.
        area.transform().set_local_position({ 640, 360, 0 });
        area.set_rect({ 200, 200 });
        area.add_component<rt::Image>();
        auto& handler = area.add_component<rt::PointerHandler>();
        handler.on_down = [&] { probe->probe("pointer down"); };
        handler.on_up = [&] { probe->probe("pointer up"); };
        handler.on_click = [&] { probe->probe("pointer click"); };
        button = &scene.add_root("Button").add_component<rt::Button>();
        button->on_click = [&] { probe->probe("button click"); };
        toggle = &scene.add_root("Toggle").add_component<rt::Toggle>();
        toggle->on_value_changed = [&](bool) { probe->probe("toggle change"); };
        field = &scene.add_root("Field").add_component<rt::InputField>();
        field->on_value_changed = [&](std::string const&) { probe->probe("field change"); };
        field->on_end_edit = [&](std::string const&) { probe->probe("field end edit"); };
    });
    bool drawn_in_step = false;
    // Once true, the flag stays true, so a single draw inside a step is enough to fail the check
    // at the end.
    t.runtime().set_draw_callback([&](rt::Scene&) { drawn_in_step = drawn_in_step || t.prefs().in_step(); });

    // Longer than the 0.05 second wait in the sequence, so its last two entries are in the list
    // before the tap adds the pointer entries.
    t.run_for(0.2);
    t.tap({ 640, 360 });
    button->click();
    toggle->set_is_on(true);
    field->begin_edit();
    field->insert("x");
    field->end_edit();
    // The test calls this itself, with no runtime callback around it, so the entry must carry the
    // "OUTSIDE A STEP" suffix.
    probe->Later();
    // Deactivating first records on_disable on its own; destroying the inactive object must then
    // add on_destroy and no second on_disable.
    probe->object().set_active(false);
    t.scene().destroy(probe->object());
    t.frame();

    EXPECT_EQ(calls,
        (Calls { "awake", "on_enable", "start", "sequence start", "update", "deferred call", "late_update",
            "sequence after a wait", "sequence at the end of a frame", "pointer down", "pointer up", "pointer click",
            "button click", "toggle change", "field change", "field end edit", "deferred call OUTSIDE A STEP",
            "on_disable", "on_destroy" }));
    EXPECT_FALSE(drawn_in_step);
    EXPECT_FALSE(t.prefs().in_step());
}

// Follows one step through a read, writes, a nested scope and its end, then repeats the end by way
// of an exception.
TEST(StoreStep, WritesOfAStepCommitTogetherWhenTheOutermostStepEnds)
{
    TempFolder folder;
    rt::LogCapture log;
    auto store = rt::PrefStoreSqlite::open(folder.store());
    ASSERT_TRUE(store->is_persistent());
    // Written with no scope open, so it commits by itself; the later checks rely on this row being
    // on disk.
    store->set_int("Blue", 1);
    RawDatabase other(folder.store());
    auto on_disk = [&] { return other.rows("SELECT key, value FROM prefs ORDER BY key"); };
    using Rows = std::vector<std::vector<std::string>>;
    {
        rt::PrefStore::StepScope step(*store);
        EXPECT_EQ(store->get_int("Blue"), 1);
        EXPECT_TRUE(other.can_write_now()) << "a step that has only read holds no transaction";

        store->set_int("Blue", 2);
        store->set_string("Name", "Eagles");
        EXPECT_EQ(store->get_int("Blue"), 2) << "a step reads its own writes";
        {
            // The end of this scope must not commit: Red stays off the disk until the outer scope
            // closes.
            rt::PrefStore::StepScope inner(*store);
            store->set_int("Red", 3);
        }
        EXPECT_EQ(on_disk(), (Rows { { "Blue", "1" } })) << "nothing commits before the outermost step ends";
        EXPECT_FALSE(other.can_write_now()) << "the step holds the write lock from its first write";
    }
    EXPECT_EQ(on_disk(), (Rows { { "Blue", "2" }, { "Name", "Eagles" }, { "Red", "3" } }));

    try {
        // Unwinding destroys the scope before the catch block is entered, so the commit is over by
        // the time the rows are read.
        rt::PrefStore::StepScope step(*store);
        store->set_int("Blue", 4);
        store->delete_key("Name");
        throw rt::MissingReference("Board.Label");
    } catch (rt::MissingReference const&) {
    }
    EXPECT_EQ(on_disk(), (Rows { { "Blue", "4" }, { "Red", "3" } })) << "a step that ends by an exception commits what it wrote";
    EXPECT_TRUE(other.can_write_now());
    EXPECT_EQ(log.lines(), Calls {});
}

// Killed in the middle of a step, the store holds the steps before it and nothing of it.
TEST(StoreStep, AKilledStepLeavesNoneOfItsWrites)
{
    TempFolder folder;
    // The statement runs in a child process. SIGKILL runs no destructors, so the second scope
    // never ends and its 301 writes never commit, while the first scope closed normally. The
    // parent then opens the file and must find 20 and "s".
    EXPECT_EXIT(
        {
            auto store = rt::PrefStoreSqlite::open(folder.store());
            {
                rt::PrefStore::StepScope step(*store);
                store->set_int("BlueAnimCounter", 20);
                store->set_string("lastDown", "s");
            }
            rt::PrefStore::StepScope step(*store);
            for (int counter = 0; counter < 300; ++counter)
                store->set_int("BlueAnimCounter", counter);
            store->set_string("lastDown", "lastDown");
            std::raise(SIGKILL);
        },
        ::testing::KilledBySignal(SIGKILL), "");

    rt::LogCapture log;
    auto store = rt::PrefStoreSqlite::open(folder.store());
    EXPECT_EQ(store->get_int("BlueAnimCounter"), 20);
    EXPECT_EQ(store->get_string("lastDown"), "s");
    EXPECT_EQ(log.lines(), Calls {});
}

// A step whose commit fails goes back to memory whole: nothing of it reaches the file, it reads
// back this session, one line says so, and the next step that commits saves all of it.
TEST(StoreStep, AStepThatCannotCommitIsKeptWholeAndSavedWithTheNextStep)
{
    TempFolder folder;
    auto store = rt::PrefStoreSqlite::open(folder.store());
    store->set_int("Blue", 1);
    RawDatabase other(folder.store());
    using Rows = std::vector<std::vector<std::string>>;

    rt::LogCapture log;
    {
        // Declared before the step so that it is destroyed after it: the commit happens when the
        // scope ends, and the limit must still hold then.
        FileSizeLimit limit(1);
        rt::PrefStore::StepScope step(*store);
        store->set_int("Blue", 2);
        // Large enough that the file would have to grow to hold it, which the limit forbids.
        store->set_string("BlueName", std::string(20000, 'e'));
        store->set_int("Red", 7);
    }
    {
        FileSizeLimit limit(1);
        rt::PrefStore::StepScope step(*store);
        // Fails as well, and replaces the 7 kept from the step before. The log must still hold one
        // line after both failures.
        store->set_int("Red", 8);
    }
    ASSERT_EQ(log.lines().size(), 1u) << ::testing::PrintToString(log.lines());
    EXPECT_NE(log.lines()[0].find(folder.store().string()), std::string::npos) << log.lines()[0];
    EXPECT_EQ(other.rows("SELECT key, value FROM prefs"), (Rows { { "Blue", "1" } }));
    EXPECT_EQ(store->get_int("Blue"), 2);
    EXPECT_EQ(store->get_int("Red"), 8);
    EXPECT_EQ(store->get_string("BlueName"), std::string(20000, 'e'));

    {
        rt::PrefStore::StepScope step(*store);
        // With the limit gone, this commit also carries the kept Blue, BlueName and Red.
        store->set_int("Green", 4);
    }
    EXPECT_EQ(log.lines().size(), 2u) << "saving that works again is worth a line";
    // The second column is the length of the value, so "1" means one character, not the number 1.
    // Red's actual value is checked separately, to show that the later 8 won over 7.
    EXPECT_EQ(other.rows("SELECT key, length(value) FROM prefs ORDER BY key"),
        (Rows { { "Blue", "1" }, { "BlueName", "20000" }, { "Green", "1" }, { "Red", "1" } }));
    EXPECT_EQ(other.value("SELECT value FROM prefs WHERE key = 'Red'"), "8");
}

namespace {

// Records what a store tells its commit observer, one line per event, values as text.
class CommitLog final : public rt::PrefStore::CommitObserver {
public:
    void step_begun(std::uint64_t number) noexcept override { lines.push_back("begin " + std::to_string(number)); }
    void step_committed(std::uint64_t number, rt::PrefStore::StepWrites const& writes) noexcept override
    {
        // Builds one line per commit, such as "commit 2 Blue=4 Name=(deleted) Red=3". A key with
        // an empty value was deleted; otherwise the value is an integer, a string or, as the
        // remaining case, a float.
        std::string line = "commit " + std::to_string(number);
        for (auto const& [key, value] : writes) {
            line += " " + key + "=";
            if (!value)
                line += "(deleted)";
            else if (auto const* i = std::get_if<std::int32_t>(&*value))
                line += std::to_string(*i);
            else if (auto const* s = std::get_if<std::string>(&*value))
                line += *s;
            else
                line += std::to_string(std::get<float>(*value));
        }
        lines.push_back(line);
    }

    Calls lines;
};

}

// The observer hears of a step when it opens its transaction and again, with everything the step
// wrote as it was left, only once it is on disk; a step that writes nothing is not a step.
TEST(StoreStep, ACommitObserverHearsEachStepThatReachesTheFileWithItsWrites)
{
    TempFolder folder;
    auto store = rt::PrefStoreSqlite::open(folder.store());
    ASSERT_TRUE(store->is_persistent());
    CommitLog observer;
    store->set_commit_observer(&observer);

    // A write outside any scope counts as a step of its own and takes number 1.
    store->set_int("Blue", 1);
    {
        // Only reads, so it takes no number and the next step that writes is 2.
        rt::PrefStore::StepScope step(*store);
        (void)store->get_int("Blue");
    }
    {
        rt::PrefStore::StepScope step(*store);
        store->set_int("Blue", 2);
        store->set_string("Name", "Eagles");
        {
            rt::PrefStore::StepScope inner(*store);
            store->set_int("Red", 3);
            EXPECT_EQ(observer.lines, (Calls { "begin 1", "commit 1 Blue=1", "begin 2" })) << "an inner step joins the outer one";
        }
        // Blue went from 2 to 4 and Name was set and then deleted, yet the commit line names each
        // key once, with its final state.
        store->set_int("Blue", 4);
        store->delete_key("Name");
    }
    EXPECT_EQ(observer.lines, (Calls { "begin 1", "commit 1 Blue=1", "begin 2", "commit 2 Blue=4 Name=(deleted) Red=3" }));

    // A step that cannot be saved is never said to be; the step that saves it later names its
    // writes too, under the number it would have had.
    observer.lines.clear();
    {
        FileSizeLimit limit(1);
        rt::LogCapture log;
        rt::PrefStore::StepScope step(*store);
        store->set_string("Name", std::string(20000, 'e'));
        store->set_int("Red", 7);
    }
    ASSERT_FALSE(observer.lines.empty());
    // The loop accepts more than one begin, as long as each has number 3: a number is used up only
    // by a commit.
    for (auto const& line : observer.lines)
        EXPECT_EQ(line, "begin 3") << "no commit while the file cannot grow";
    observer.lines.clear();
    {
        rt::LogCapture log;
        rt::PrefStore::StepScope step(*store);
        store->set_int("Green", 5);
    }
    ASSERT_EQ(observer.lines.size(), 2u) << ::testing::PrintToString(observer.lines);
    EXPECT_EQ(observer.lines[0], "begin 3");
    // Blue is absent because its last change was already committed in step 2; Name and Red come
    // from the step that failed.
    EXPECT_EQ(observer.lines[1], "commit 3 Green=5 Name=" + std::string(20000, 'e') + " Red=7");
}

// A store that keeps its values in memory reaches no file, so it has nothing to tell.
TEST(StoreStep, AMemoryStoreTellsItsObserverNothing)
{
    rt::PrefStoreMemory store;
    CommitLog observer;
    store.set_commit_observer(&observer);
    {
        rt::PrefStore::StepScope step(store);
        store.set_int("Blue", 2);
    }
    // A write without a scope is tried too, so neither form may reach the observer.
    store.set_int("Red", 1);
    EXPECT_EQ(observer.lines, Calls {});
}

/*
 * Checks what happens when code uses a reference whose target was never wired or has been
 * destroyed. Two small components use such references from their callbacks, and the tests compare
 * the recorded calls and the runtime's log to show that the failure ends one callback and is
 * logged with the reference's name. The last two tests call the reference and its array form
 * directly and read the name from the exception.
 */
#include "runtime/scene/Component.h"
#include "runtime/scene/Ref.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/testing/TestRuntime.h"
#include "runtime/ui/Text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

namespace {

using Calls = std::vector<std::string>;

// Records "<label>.<callback>" for every callback; in the callback named `fail_in` it then uses a
// Ref that was never wired and records "unreachable" after it.
class Faulty : public rt::ComponentOf<Faulty> {
public:
    Faulty(Calls& calls, std::string label, std::string fail_in = {})
        : m_calls(calls)
        , m_label(std::move(label))
        , m_fail_in(std::move(fail_in))
    {
    }

    // The string names the reference in the exception and in the log; it does not wire it, so the
    // target stays missing in these tests.
    rt::Ref<rt::Text> score_text { "score_text" };

protected:
    void awake() override { step("awake"); }
    void on_enable() override { step("on_enable"); }
    void start() override { step("start"); }
    void update() override { step("update"); }
    void late_update() override { step("late_update"); }
    void on_disable() override { step("on_disable"); }
    void on_destroy() override { step("on_destroy"); }

private:
    void step(std::string_view callback)
    {
        // Recorded before the failure, so a callback that throws still shows up in the list.
        m_calls.push_back(m_label + "." + std::string(callback));
        if (callback == m_fail_in) {
            // Using the unwired Ref throws here, and the exception leaves both step and the
            // callback, so the next line is not reached.
            score_text->set_text("1");
            m_calls.push_back("unreachable");
        }
    }

    Calls& m_calls;
    std::string m_label;
    std::string m_fail_in;
};

// Writes its label through a wired Ref every update.
class Labeller : public rt::ComponentOf<Labeller> {
public:
    rt::Ref<rt::Text> label { "label" };
    int updates { 0 };

protected:
    void update() override
    {
        // Counted before the Ref is used, so an update that fails on a dead label still adds one.
        ++updates;
        label->set_text("frame " + std::to_string(updates));
    }
};

}

TEST(Ref, MissingReferenceEndsOnlyTheCallbackThatHitIt)
{
    struct Case {
        char const* callback;
        std::size_t log_lines; // update and late_update fail in both frames
    };
    // F lives through two frames, so a fault in update or late_update is logged twice; the other
    // callbacks run once each.
    Case const cases[] = { { "awake", 1 }, { "on_enable", 1 }, { "start", 1 }, { "update", 2 }, { "late_update", 2 },
        { "on_disable", 1 }, { "on_destroy", 1 } };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.callback);
        Calls calls;
        rt::TestRuntime t;
        rt::SceneObject* faulty = nullptr;
        t.load("faulty", [&](rt::Scene& scene) {
            faulty = &scene.add_root("F");
            faulty->add_component<Faulty>(calls, "F", c.callback);
            scene.add_root("N").add_component<Faulty>(calls, "N");
        });
        t.frame();
        faulty->destroy();
        t.frame();

        // The same list holds for all seven cases: a fault in awake, say, stops neither F's later
        // callbacks nor those of its healthy neighbour N.
        EXPECT_EQ(calls,
            (Calls { "F.awake", "F.on_enable", "N.awake", "N.on_enable", "F.start", "N.start", "F.update", "N.update",
                "F.late_update", "N.late_update", "F.update", "N.update", "F.late_update", "N.late_update", "F.on_disable",
                "F.on_destroy" }));
        EXPECT_THAT(t.log().lines(), SizeIs(c.log_lines));
        EXPECT_THAT(t.log().lines(), Each(AllOf(HasSubstr(std::string("Faulty.") + c.callback), HasSubstr("score_text"))));
    }
}

TEST(Ref, TargetDestroyedAtTheEndOfTheFrameIsMissingAfterIt)
{
    rt::TestRuntime t;
    auto& board = t.scene().add_root("Board");
    auto& text = board.add_child("Score").add_component<rt::Text>();
    auto& labeller = t.scene().add_root("Labeller").add_component<Labeller>();
    labeller.label = text;
    rt::Ref<rt::SceneObject> board_ref = board;
    t.frame();
    EXPECT_EQ(text.text(), "frame 1");

    board.destroy();
    EXPECT_TRUE(board_ref); // still there for the rest of this frame
    t.frame();
    EXPECT_FALSE(board_ref);
    EXPECT_EQ(board_ref.try_get(), nullptr);
    EXPECT_FALSE(labeller.label);
    // Both updates found the label, as the board was released only after the second frame's
    // passes. The third update is the first to miss it.
    EXPECT_EQ(labeller.updates, 2);

    t.log().clear();
    t.frame();
    EXPECT_EQ(labeller.updates, 3);
    EXPECT_THAT(t.log().lines(), ElementsAre(AllOf(HasSubstr("Labeller.update"), HasSubstr("label"))));
}

TEST(Ref, AssigningKeepsTheFieldsNameForTheLog)
{
    rt::TestRuntime t;
    auto& text = t.scene().add_root("Score").add_component<rt::Text>();
    rt::Ref<rt::Text> other { "other" };
    other = text;
    rt::Ref<rt::Text> field { "blue_text" };
    // Takes over the target but not the name: field now leads to text, yet still reports itself as
    // "blue_text" and not "other".
    field = other;
    EXPECT_EQ(&field.get(), &text);

    text.object().destroy();
    t.frame();
    try {
        field.get();
        ADD_FAILURE() << "a dead Ref must throw";
    } catch (rt::MissingReference const& e) {
        EXPECT_EQ(e.name(), "blue_text");
    }
    EXPECT_THROW(rt::Ref<rt::Text>().get(), rt::MissingReference);
}

TEST(RefArray, OutOfRangeUnwiredAndDeadSlotsNameTheArrayAndIndex)
{
    rt::TestRuntime t;
    auto& first = t.scene().add_root("First").add_component<rt::Text>();
    auto& second = t.scene().add_root("Second").add_component<rt::Text>();
    rt::RefArray<rt::Text> digits { "digits" };
    digits.push_back(first);
    // Setting index 2 on an array of one element makes it grow, leaving a gap at 1.
    digits.set(2, second); // slot 1 is left unwired
    second.object().destroy();
    t.frame();

    EXPECT_EQ(&digits.at(0), &first);
    // -1, 3 and 40 are out of range, 1 was never wired and 2 has lost its target. All five fail
    // alike, with names such as "digits[-1]".
    for (long index : { -1L, 1L, 2L, 3L, 40L }) {
        SCOPED_TRACE(index);
        try {
            digits.at(index);
            ADD_FAILURE() << "expected MissingReference";
        } catch (rt::MissingReference const& e) {
            EXPECT_EQ(e.name(), "digits[" + std::to_string(index) + "]");
        }
    }
}

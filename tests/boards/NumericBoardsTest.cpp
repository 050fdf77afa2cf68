// Boards 3 and 4: the eight steps as one family, their bounds, the board-3 blue down step's own
// fade, the score resets and the views' refreshes.

#include "boards/support/LaterBoardsFixture.h"

#include "chooser/all_teams_names.h"
#include "runtime/anim/Animator.h"
#include "runtime/ui/InputField.h"
#include "runtime/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using fixture::LaterBoards;
using Writes = std::vector<std::string>;

namespace {

using G = GameController;

// Every label of both boards, in this order, so a test sees that a step touched only its own.
enum Label : std::size_t { B3Blue, B3Red, B4Blue, B4Red };
// The order must match the Label enum, because the tests use a handler's label as the index into
// this vector.
std::vector<std::string> labels(GameController& c)
{
    return { c.B3BlueScoreText->text(), c.B3RedSCoreText->text(), c.B4BlueScoreText->text(), c.B4RedSCoreText->text() };
}

// One step as the tests see it: the name it is called by, the stored key and label it may touch,
// and the direction, which is both the amount added and the choice of bound.
struct Handler {
    char const* method;
    char const* key;
    Label label;
    int direction;
};

Handler const kHandlers[] = {
    { "B3BlueScoreTextClick", "B3BlueScoreText", B3Blue, +1 },
    { "B3RedScoreTextClick", "B3RedScoreText", B3Red, +1 },
    { "B3BlueScoreTextClickDown", "B3BlueScoreText", B3Blue, -1 },
    { "B3RedScoreTextClickDown", "B3RedScoreText", B3Red, -1 },
    { "B4BlueScoreTextClick", "B4BlueScoreText", B4Blue, +1 },
    { "B4RedScoreTextClick", "B4RedScoreText", B4Red, +1 },
    { "B4BlueScoreTextClickDown", "B4BlueScoreText", B4Blue, -1 },
    { "B4RedScoreTextClickDown", "B4RedScoreText", B4Red, -1 },
};

}

// Each bound stops one direction only, so a value outside the range can still move back towards
// it. From 250 an up step is refused and a down step gives 249; from -4 a down step is refused and
// an up step gives -3. At the edge, 198 steps up to 199 and 199 goes no further.
TEST(NumericBoards, EightStepsMoveTheirOwnKeyAndLabelWithinZeroTo199)
{
    // Stored value before the step; up steps are refused above 198, down steps at 0 or less. A
    // value outside 0..199 (edited by hand) is handled by the same comparisons.
    int const values[] = { 0, 1, 57, 198, 199, 250, -4 };
    for (auto const& h : kHandlers) {
        for (int before : values) {
            SCOPED_TRACE(std::string(h.method) + " from " + std::to_string(before));
            LaterBoards f;
            f.start();
            auto& c = f.gc();
            for (auto* label : { &c.B3BlueScoreText, &c.B3RedSCoreText, &c.B4BlueScoreText, &c.B4RedSCoreText })
                (*label)->set_text("untouched");
            f.store().set_int(h.key, before);
            // Clearing the record after the seed leaves just the step's own writes to compare.
            f.store().clear_writes();
            auto expected_labels = labels(c);

            // Requested by name, as the gesture dispatcher does.
            c.invoke(h.method, 0.1f);
            // The request is due after 0.1 seconds, so the first 0.05 must pass without a write;
            // the next 0.1 carries the clock past the due time.
            f.run_for(0.05);
            EXPECT_EQ(f.store().writes(), Writes {}) << "not before its time";
            f.run_for(0.1);

            bool refused = h.direction > 0 ? before > 198 : before <= 0;
            int after = refused ? before : before + h.direction;
            if (!refused)
                expected_labels[h.label] = std::to_string(after);
            // The whole record is compared, so a second write, a write to another key or a refused
            // step that stores its old value would fail here.
            EXPECT_EQ(f.store().writes(), refused ? Writes {} : Writes { std::string(h.key) + " = " + std::to_string(after) });
            EXPECT_EQ(f.store().get_int(h.key), after);
            EXPECT_EQ(labels(c), expected_labels);
        }
    }
}

// From 0 the down steps are refused and from 5 they are carried out, so the two values show that
// the effect does not depend on the score moving. The other seven handlers must leave both boards'
// animators idle.
TEST(NumericBoards, OnlyBoardThreesBlueDownStepPlaysAnEffectOfItsOwnEvenWhenRefused)
{
    for (auto const& h : kHandlers) {
        for (int before : { 0, 5 }) {
            SCOPED_TRACE(std::string(h.method) + " from " + std::to_string(before));
            LaterBoards f(fixture::with_views_active());
            f.start();
            auto& c = f.gc();
            f.store().set_int(h.key, before);
            // Both animators start from a known state, so that a later difference is the step's
            // doing.
            c.SB3Anim->play(fixture::kIdle);
            c.ScoreBoard4anim->play(fixture::kIdle);
            c.call_method(h.method);
            bool plays = std::string(h.method) == "B3BlueScoreTextClickDown";
            EXPECT_EQ(c.SB3Anim->current_state(), plays ? "SB3FadeINfadeOut" : fixture::kIdle);
            EXPECT_EQ(c.ScoreBoard4anim->current_state(), fixture::kIdle);
        }
    }
}

// Both sides start away from zero, so the zeros must come from the reset. The writes are compared
// in order, blue before red, one for each key.
TEST(NumericBoards, ResetShowsZeroOnBothSidesAndTheNextTapShowsOne)
{
    struct Board {
        void (all_teams_names::*reset)();
        char const* blue_key;
        char const* red_key;
        rt::Ref<rt::Text> GameController::*blue;
        rt::Ref<rt::Text> GameController::*red;
        void (GameController::*tap)();
    };
    Board const boards[] = {
        { &all_teams_names::ResetB3Score, "B3BlueScoreText", "B3RedScoreText", &G::B3BlueScoreText, &G::B3RedSCoreText,
            &G::B3RedScoreTextClick },
        { &all_teams_names::ResetB4Score, "B4BlueScoreText", "B4RedScoreText", &G::B4BlueScoreText, &G::B4RedSCoreText,
            &G::B4RedScoreTextClick },
    };
    for (auto const& b : boards) {
        SCOPED_TRACE(b.blue_key);
        LaterBoards f;
        f.start();
        auto& c = f.gc();
        f.store().set_int(b.blue_key, 120);
        f.store().set_int(b.red_key, 7);
        f.store().clear_writes();

        (f.chooser().*b.reset)();
        EXPECT_EQ(f.store().writes(), (Writes { std::string(b.blue_key) + " = 0", std::string(b.red_key) + " = 0" }));
        EXPECT_EQ((c.*b.blue)->text(), "0");
        EXPECT_EQ((c.*b.red)->text(), "0");

        (c.*b.tap)();
        // The tap counts from the stored zero: red goes to 1, where a count left over from before
        // the reset would have given 8.
        EXPECT_EQ((c.*b.red)->text(), "1");
        EXPECT_EQ(f.store().get_int(b.red_key), 1);
    }
}

// The stored values all differ, so a label or name field filled from the wrong key shows up. Views
// are numbered from 0, which makes view 2 board 3 and view 3 board 4.
TEST(NumericBoards, ShownViewShowsTheStoredScoresAndNamesAndBoardFourHidesTheLayoutWithoutTimer)
{
    LaterBoards f;
    f.store().set_int("B3BlueScoreText", 42);
    f.store().set_int("B3RedScoreText", 7);
    f.store().set_string("B3BlueTeamName", "Lions");
    f.store().set_string("B3RedTeamName", "Tigers");
    f.store().set_int("B4BlueScoreText", 157);
    f.store().set_int("B4RedScoreText", 199);
    f.store().set_string("B4BlueTeamName", "Owls");
    f.store().set_string("B4RedTeamName", "Bears");
    f.start();
    auto& c = f.gc();

    f.view(2).set_active(true);
    EXPECT_EQ(c.B3BlueScoreText->text(), "42");
    EXPECT_EQ(c.B3RedSCoreText->text(), "7");
    EXPECT_EQ(c.B3InputBlue->text(), "Lions");
    EXPECT_EQ(c.B3InputRed->text(), "Tigers");
    // This has to be checked before board 4 is shown, because showing that board hides the same
    // object.
    EXPECT_TRUE(f.without_timer().active_self()) << "board 3 leaves the settings panel alone";

    f.view(3).set_active(true);
    EXPECT_EQ(c.B4BlueScoreText->text(), "157");
    EXPECT_EQ(c.B4RedSCoreText->text(), "199");
    EXPECT_EQ(c.B4InputBlue->text(), "Owls");
    EXPECT_EQ(c.B4InputRed->text(), "Bears");
    EXPECT_FALSE(f.without_timer().active_self());

    // Shown again after a change in the store elsewhere.
    f.view(2).set_active(false);
    // The change is made while the view is hidden, so the new 9 can reach the label only through
    // the refresh on showing it. The record is cleared afterwards to leave out this write.
    f.store().set_int("B3BlueScoreText", 9);
    f.store().clear_writes();
    f.view(2).set_active(true);
    EXPECT_EQ(c.B3BlueScoreText->text(), "9");
    EXPECT_EQ(f.store().writes(), Writes {}) << "a refresh writes nothing";
}

// The step needs its label before it writes, so a label that is not wired ends it with the store
// still at 10, not 11. The log names the controller's member, B4RedSCoreText, which is spelled
// differently from the stored key, B4RedScoreText.
TEST(NumericBoards, MissingLabelEndsTheStepBeforeTheStoreIsWritten)
{
    LaterBoards f(fixture::with_unwired("B4RedSCoreText"));
    f.start();
    f.store().set_int("B4RedScoreText", 10);
    f.store().clear_writes();
    f.gc().invoke("B4RedScoreTextClick", 0.1f);
    f.run_for(0.2);
    EXPECT_TRUE(f.log().contains("missing reference B4RedSCoreText"));
    EXPECT_EQ(f.store().writes(), Writes {});
    EXPECT_EQ(f.store().get_int("B4RedScoreText"), 10);
}

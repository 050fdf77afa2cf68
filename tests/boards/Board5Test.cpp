// Board 5: the tile plays and stored digits of the steps across the digit boundaries, the invariant
// between the total and its digits over a long random walk, the rebuild when the view is shown, the
// third tile's operations, the reset, and damaged digits in the store.

#include "boards/support/LaterBoardsFixture.h"

#include "boards/SB5OnOff3Score.h"
#include "boards/ScoreBoard5.h"
#include "chooser/all_teams_names.h"
#include "runtime/anim/Animator.h"
#include "runtime/ui/InputField.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using fixture::LaterBoards;
using Lines = std::vector<std::string>;

namespace {

using G = GameController;

// Puts the left side at `total` with the digits the steps would have left.
void set_left(GameController& c, int total)
{
    // Sets the live fields only, not the store. The hundred is kept in the total alone: 157 gives
    // tens 5 and ones 7, and 100 gives 0 and 0, just as 0 does.
    c.SB5TotalScoreLeft = total;
    c.TenNumberCounter = total % 100 / 10;
    c.NUMBERCounter = total % 10;
}

// What a tile shows after the state it played last: "k" shows k, "-k" the digit below k.
int shown_digit(rt::Animator const& tile)
{
    // A down step can play the digit being left, turned away, instead of the digit it arrives at.
    // "-1" therefore reads as (1 + 9) % 10 = 0, and "-0" wraps to 9. Adding 9 rather than
    // subtracting 1 keeps the remainder from going negative.
    std::string state = tile.current_state();
    if (!state.empty() && state[0] == '-')
        return (state[1] - '0' + 9) % 10;
    return state[0] - '0';
}

// The stored digits and total of a side, as the steps write them.
Lines stored_left(int ones, int tens, int total)
{
    // The tests compare whole write logs, so the order matters: ones, tens, then total.
    return { "SB5Left = " + std::to_string(ones), "SB5LeftTenNumberCounter = " + std::to_string(tens),
        "SB5TotalLeft = " + std::to_string(total) };
}

}

TEST(Board5, StepsAcrossTheDigitBoundariesPlayExactlyTheTilesThatChange)
{
    // From 100 upwards the tiles change roles. Below it the left tile shows tens and the right
    // tile ones; from 100 the left shows the hundred, the right the tens and the third tile the
    // ones. That is why 8 to 9 plays the right tile and 198 to 199 the third. Empty lists stand
    // for a refused step, at 199 going up and at 0 going down, which neither plays nor stores
    // anything.
    struct Case {
        int from;
        void (GameController::*step)();
        Lines plays;
        Lines writes;
    };
    auto up = &G::SB5LeftSideClick;
    auto down = &G::SB5LeftSideClickDown;
    Case const cases[] = {
        { 0, up, { "LeftSideRightanim 1" }, stored_left(1, 0, 1) },
        { 8, up, { "LeftSideRightanim 9" }, stored_left(9, 0, 9) },
        { 9, up, { "LeftSideLeftanim 1", "LeftSideRightanim 0" }, stored_left(0, 1, 10) },
        { 10, down, { "LeftSideLeftanim 0", "LeftSideRightanim -0" }, stored_left(9, 0, 9) },
        { 1, down, { "LeftSideRightanim -1" }, stored_left(0, 0, 0) },
        { 99, up, { "LeftSideThreeActivate SB5LeftSubHolder", "LeftSideLeftanim 1", "LeftSideRightanim 0" },
            stored_left(0, 0, 100) },
        { 100, down, { "LeftSideThreeActivate SB5LeftSubHolderClose", "LeftSideLeftanim 9", "LeftSideRightanim 9" },
            stored_left(9, 9, 99) },
        { 100, up, { "LeftSideThreeDigit 1" }, stored_left(1, 0, 101) },
        { 109, up, { "LeftSideRightanim 1", "LeftSideThreeDigit 0" }, stored_left(0, 1, 110) },
        { 110, down, { "LeftSideRightanim 0", "LeftSideThreeDigit -0" }, stored_left(9, 0, 109) },
        { 101, down, { "LeftSideThreeDigit -1" }, stored_left(0, 0, 100) },
        { 198, up, { "LeftSideThreeDigit 9" }, stored_left(9, 9, 199) },
        { 199, up, {}, {} },
        { 0, down, {}, {} },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + (c.step == up ? " up" : " down"));
        LaterBoards f(fixture::with_views_active());
        f.start();
        // The digits are set after start(), which reads the totals from the store and would
        // overwrite them. The log is then cleared so that it holds the step's own writes and
        // nothing earlier.
        set_left(f.gc(), c.from);
        f.store().clear_writes();
        EXPECT_EQ(f.board5_plays(c.step), c.plays);
        EXPECT_EQ(f.store().writes(), c.writes) << "the right side's keys are never written";
    }
}

TEST(Board5, EachStepWritesOnlyItsOwnSidesKeys)
{
    // The starting points are 40 on the left and 157 on the right. Left down crosses a ten and
    // changes both digits, 40 to 39, while the other steps change only the ones; all three keys of
    // the side are written either way.
    struct Case {
        void (GameController::*step)();
        Lines writes;
    };
    Case const cases[] = {
        { &G::SB5LeftSideClick, { "SB5Left = 1", "SB5LeftTenNumberCounter = 4", "SB5TotalLeft = 41" } },
        { &G::SB5LeftSideClickDown, { "SB5Left = 9", "SB5LeftTenNumberCounter = 3", "SB5TotalLeft = 39" } },
        { &G::SB5RightSideClick, { "SB5Right = 8", "SB5RightTenNumberCounter = 5", "SB5TotalRight = 158" } },
        { &G::SB5RightSideClickDown, { "SB5Right = 6", "SB5RightTenNumberCounter = 5", "SB5TotalRight = 156" } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.writes.back());
        LaterBoards f;
        f.start();
        auto& gc = f.gc();
        // Both sides hold non-zero values, so a step that stored the wrong side's fields would
        // show up in the log.
        set_left(gc, 40);
        gc.SB5TotalScoreRight = 157;
        gc.TenNumberCounterRight = 5;
        gc.NUMBERCounterRight = 7;
        f.store().clear_writes();
        (gc.*c.step)();
        EXPECT_EQ(f.store().writes(), c.writes);
    }
}

TEST(Board5, RandomWalkKeepsTotalDigitsStoreAndTilesInStep)
{
    LaterBoards f(fixture::with_views_active());
    f.start();
    auto& c = f.gc();
    // Member pointers let one loop check both sides against the same rules. `first` and `second`
    // are named by position, not by digit, because what they show depends on whether the total has
    // reached 100.
    struct Side {
        char const* name;
        void (GameController::*up)();
        void (GameController::*down)();
        void (SB5OnOff3Score::*on)();
        SB5OnOff3Score* operations;
        std::int32_t G::*total;
        std::int32_t G::*ones;
        std::int32_t G::*tens;
        rt::Ref<rt::Animator> G::*first;
        rt::Ref<rt::Animator> G::*second;
        rt::Ref<rt::Animator> G::*third;
        rt::Ref<rt::Animator> G::*holder;
        char const* open;
        char const* total_key;
        char const* ones_key;
        char const* tens_key;
    };
    Side const sides[] = {
        { "left", &G::SB5LeftSideClick, &G::SB5LeftSideClickDown, &SB5OnOff3Score::OnObjectNow, &f.left_third(),
            &G::SB5TotalScoreLeft, &G::NUMBERCounter, &G::TenNumberCounter, &G::LeftSideLeftanim, &G::LeftSideRightanim,
            &G::LeftSideThreeDigit, &G::LeftSideThreeActivate, "SB5LeftSubHolder", "SB5TotalLeft", "SB5Left",
            "SB5LeftTenNumberCounter" },
        { "right", &G::SB5RightSideClick, &G::SB5RightSideClickDown, &SB5OnOff3Score::OnObjectRightSide, &f.right_third(),
            &G::SB5TotalScoreRight, &G::NUMBERCounterRight, &G::TenNumberCounterRight, &G::RightSideLeftanim,
            &G::RightSideRightanim, &G::RightSideThreeDigit, &G::RightSideTheeActivate, "SB5RightSubHolder", "SB5TotalRight",
            "SB5Right", "SB5RightTenNumberCounter" },
    };

    // Biased towards up steps so that the walk crosses 100 and reaches 199 many times.
    std::mt19937 random(20240611);
    // The seed is fixed, so a failing step number can be reproduced with the same standard
    // library. Another library may draw a different walk, since the standard leaves the algorithm
    // of its distributions open.
    std::bernoulli_distribution upward(0.56);
    std::bernoulli_distribution leftward(0.5);
    int crossings = 0, tops = 0;
    for (int i = 0; i < 20000; ++i) {
        // The holder is put back to idle before each step, so finding it in the open state
        // afterwards means that this very step opened it. Without that, the state left from 99 to
        // 100 would still be there at 101 and the third tile would be set back to "0" over its
        // real digit.
        Side const& s = sides[leftward(random) ? 0 : 1];
        (c.*s.holder)->play(fixture::kIdle);
        (c.*(upward(random) ? s.up : s.down))();
        // The scene brings the third tile in with its "0" when the holder opens.
        if ((c.*s.holder)->current_state() == s.open)
            (s.operations->*s.on)();

        int total = c.*s.total, ones = c.*s.ones, tens = c.*s.tens;
        SCOPED_TRACE(std::string(s.name) + " step " + std::to_string(i) + " at " + std::to_string(total));
        // These are assertions rather than expectations, so the walk ends at the first broken rule
        // instead of reporting thousands of failures that follow from it.
        ASSERT_GE(total, 0);
        ASSERT_LE(total, 199);
        ASSERT_GE(ones, 0);
        ASSERT_LE(ones, 9);
        ASSERT_GE(tens, 0);
        ASSERT_LE(tens, 9);
        // The digits never carry the hundred: 157 is 100 + 10 * 5 + 7, and 57 is 10 * 5 + 7.
        ASSERT_EQ(total, (total >= 100 ? 100 : 0) + 10 * tens + ones);
        ASSERT_EQ(f.store().get_int(s.total_key), total);
        ASSERT_EQ(f.store().get_int(s.ones_key), ones);
        ASSERT_EQ(f.store().get_int(s.tens_key), tens);
        // At 157 the tiles must read 1, 5 and 7; at 57 the first two read 5 and 7. The third tile
        // is left unchecked below 100, where the holder is closed and the tile keeps whatever it
        // played last.
        if (total >= 100) {
            ASSERT_EQ(shown_digit(*(c.*s.first)), 1);
            ASSERT_EQ(shown_digit(*(c.*s.second)), tens);
            ASSERT_EQ(shown_digit(*(c.*s.third)), ones);
        } else {
            ASSERT_EQ(shown_digit(*(c.*s.first)), tens);
            ASSERT_EQ(shown_digit(*(c.*s.second)), ones);
        }
        // Counts each step that ends on 100, from below or from above. The next line likewise
        // counts each step that ends on 199, including up steps refused there.
        crossings += total == 100 ? 1 : 0;
        tops += total == 199 ? 1 : 0;
    }
    EXPECT_GT(crossings, 20) << "the walk should cross 100 often";
    EXPECT_GT(tops, 5) << "the walk should reach the top";
}

TEST(Board5, ShownViewRebuildsTheTilesFromTheStoreAndTheThirdTileFollows)
{
    LaterBoards f;
    // Left at 157 (digits 5 and 7), right at 42, as the steps leave them.
    f.store().set_int("SB5TotalLeft", 157);
    f.store().set_int("SB5LeftTenNumberCounter", 5);
    f.store().set_int("SB5Left", 7);
    f.store().set_int("SB5TotalRight", 42);
    f.store().set_int("SB5RightTenNumberCounter", 4);
    f.store().set_int("SB5Right", 2);
    f.store().set_string("B5BlueTeamName", "Lions");
    f.store().set_string("B5RedTeamName", "Tigers");
    f.start();
    auto& c = f.gc();
    EXPECT_EQ(c.SB5TotalScoreLeft, 157) << "start reads the totals";
    EXPECT_EQ(c.SB5TotalScoreRight, 42);

    // Showing the view plays the holder first, then the two ordinary tiles, left side before
    // right. The left side, at 157, opens its holder and shows 1 and 5; the right side, at 42,
    // closes its holder and shows 4 and 2.
    Lines plays = f.board5_plays_of([&f] { f.view(4).set_active(true); });
    EXPECT_EQ(plays, (Lines { "LeftSideThreeActivate SB5LeftSubHolder", "LeftSideLeftanim 1", "LeftSideRightanim 5",
                         "RightSideTheeActivate SB5RightSubHolderClose", "RightSideLeftanim 4", "RightSideRightanim 2" }));
    EXPECT_EQ(c.NUMBERCounter, 7);
    EXPECT_EQ(c.TenNumberCounter, 5);
    EXPECT_EQ(c.NUMBERCounterRight, 2);
    EXPECT_EQ(c.TenNumberCounterRight, 4);
    EXPECT_EQ(c.B5InputBlue->text(), "Lions");
    EXPECT_EQ(c.B5InputRed->text(), "Tigers");
    // The third tile's digit is not among the plays above. It comes from a delayed call, still
    // outstanding after 0.05 s and done by 0.15 s, and a side below 100 requests no such call.
    EXPECT_TRUE(f.board5().is_invoking("UpdateBoard"));
    EXPECT_FALSE(f.board5().is_invoking("UpdateBoardRightSide")) << "the right side has no third digit";

    f.run_for(0.05);
    EXPECT_NE(c.LeftSideThreeDigit->current_state(), "7");
    f.run_for(0.1);
    EXPECT_EQ(c.LeftSideThreeDigit->current_state(), "7");
    EXPECT_EQ(f.store().writes(), Lines {}) << "the rebuild writes nothing";
}

TEST(Board5, RebuildFromMissingKeysShowsNilNilWithTwoTiles)
{
    LaterBoards f;
    f.start();
    auto& c = f.gc();
    // Leftover live digits on both sides: a missing key has to set them to 0, not leave them as
    // they were.
    c.NUMBERCounter = 4;
    c.TenNumberCounterRight = 8;
    Lines plays = f.board5_plays_of([&f] { f.view(4).set_active(true); });
    EXPECT_EQ(plays, (Lines { "LeftSideThreeActivate SB5LeftSubHolderClose", "LeftSideLeftanim 0", "LeftSideRightanim 0",
                         "RightSideTheeActivate SB5RightSubHolderClose", "RightSideLeftanim 0", "RightSideRightanim 0" }));
    EXPECT_EQ(c.NUMBERCounter, 0);
    EXPECT_EQ(c.TenNumberCounterRight, 0);
    EXPECT_EQ(c.B5InputBlue->text(), "");
    EXPECT_FALSE(f.board5().is_invoking("UpdateBoard"));
    EXPECT_FALSE(f.board5().is_invoking("UpdateBoardRightSide"));
}

TEST(Board5, RightSideFromOneHundredFinishesItsOwnThirdTile)
{
    LaterBoards f;
    // The ones key is left out on purpose, so it reads as 0. A total of 110 then shows 1, 1 and,
    // after the delay, 0 on the third tile.
    f.store().set_int("SB5TotalRight", 110);
    f.store().set_int("SB5RightTenNumberCounter", 1);
    f.start();
    f.view(4).set_active(true);
    EXPECT_TRUE(f.board5().is_invoking("UpdateBoardRightSide"));
    EXPECT_FALSE(f.board5().is_invoking("UpdateBoard"));
    EXPECT_EQ(f.gc().RightSideLeftanim->current_state(), "1");
    EXPECT_EQ(f.gc().RightSideRightanim->current_state(), "1");
    f.run_for(0.15);
    EXPECT_EQ(f.gc().RightSideThreeDigit->current_state(), "0");
}

TEST(Board5, StoredDigitOutsideZeroToNineShowsZeroIsLoggedOnceAndNothingThrows)
{
    LaterBoards f;
    f.store().set_int("SB5TotalLeft", 42);
    f.store().set_int("SB5LeftTenNumberCounter", 12);
    f.store().set_int("SB5Left", -3);
    f.store().set_int("SB5TotalRight", 150);
    f.store().set_int("SB5Right", 40);
    f.start();
    auto& c = f.gc();

    // The view is shown three times because the warning has to appear once per key, not once per
    // showing. The wait before hiding lets the delayed third tile play as well, so its damaged
    // digit is exercised too.
    for (int showing = 0; showing < 3; ++showing) {
        Lines plays = f.board5_plays_of([&f] { f.view(4).set_active(true); });
        EXPECT_EQ(plays, (Lines { "LeftSideThreeActivate SB5LeftSubHolderClose", "LeftSideLeftanim 0", "LeftSideRightanim 0",
                             "RightSideTheeActivate SB5RightSubHolder", "RightSideLeftanim 1", "RightSideRightanim 5" }));
        f.run_for(0.15);
        f.view(4).set_active(false);
    }
    // The lines are first filtered for this board and their number asserted before they are
    // indexed. The later check of the whole log then shows that there were no others.
    std::vector<std::string> warnings;
    for (auto const& line : f.log().lines()) {
        if (line.find("board 5") != std::string::npos)
            warnings.push_back(line);
    }
    // Right side first, ones before tens.
    ASSERT_EQ(warnings.size(), 3u) << "one line per damaged key, however often the view is shown";
    EXPECT_NE(warnings[0].find("SB5Right is 40"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("SB5Left is -3"), std::string::npos) << warnings[1];
    EXPECT_NE(warnings[2].find("SB5LeftTenNumberCounter is 12"), std::string::npos) << warnings[2];
    EXPECT_EQ(f.log().lines().size(), 3u) << "and nothing else went wrong";

    // The next steps start from 0.
    f.store().clear_writes();
    // The damaged digits count as 0, but the total is taken as stored and not recomputed from
    // them: the step stores 43 beside ones 1 and tens 0.
    c.SB5LeftSideClick();
    EXPECT_EQ(f.store().writes(), (Lines { "SB5Left = 1", "SB5LeftTenNumberCounter = 0", "SB5TotalLeft = 43" }));
    c.SB5RightSideClick();
    EXPECT_EQ(f.store().get_int("SB5Right"), 1);
}

TEST(Board5, ThirdTileOperationsSwitchTheTileOnBeforeItsZeroAndOff)
{
    LaterBoards f(fixture::with_views_active());
    f.start();
    auto& c = f.gc();
    struct Case {
        SB5OnOff3Score* operations;
        void (SB5OnOff3Score::*on)();
        void (SB5OnOff3Score::*off)();
        rt::Ref<rt::Animator> G::*tile;
    };
    // Each side has its own operations object, but both reach their third tile through the same
    // field, Left3LeftSide.
    for (auto const& k : { Case { &f.left_third(), &SB5OnOff3Score::OnObjectNow, &SB5OnOff3Score::OffObjectNow, &G::LeftSideThreeDigit },
             Case { &f.right_third(), &SB5OnOff3Score::OnObjectRightSide, &SB5OnOff3Score::OffObjectRightSide,
                 &G::RightSideThreeDigit } }) {
        SCOPED_TRACE((c.*k.tile).name());
        // The tile is switched off first so that the second half starts from an inactive tile. Its
        // "0" can then only arrive if the operation activates the tile before playing.
        auto& third = *k.operations->Left3LeftSide;
        (k.operations->*k.off)();
        EXPECT_FALSE(third.active_self());
        (k.operations->*k.on)();
        EXPECT_TRUE(third.active_self());
        EXPECT_EQ((c.*k.tile)->current_state(), "0") << "the play reached an active tile";
    }
}

TEST(Board5, ResetZeroesTotalsDeletesDigitsAndPutsTheLiveDigitsBack)
{
    LaterBoards f;
    f.start();
    auto& c = f.gc();
    set_left(c, 57);
    c.SB5TotalScoreRight = 123;
    c.TenNumberCounterRight = 2;
    c.NUMBERCounterRight = 3;
    // One step on each side, to 58 and 124, puts real digits in the store for the reset to delete.
    c.SB5LeftSideClick();
    c.SB5RightSideClick();
    f.store().clear_writes();

    // The totals are written as 0 while the digit keys are removed, which a later rebuild reads as
    // 0 all the same.
    f.chooser().ResetB5Score();
    EXPECT_EQ(f.store().writes(), (Lines { "SB5TotalLeft = 0", "SB5TotalRight = 0", "delete SB5Left", "delete SB5Right",
                                      "delete SB5RightTenNumberCounter", "delete SB5LeftTenNumberCounter" }));
    EXPECT_EQ(c.SB5TotalScoreLeft, 0);
    EXPECT_EQ(c.SB5TotalScoreRight, 0);

    // A tap before any refresh stores digits that match the total.
    f.store().clear_writes();
    // The view is not shown between the reset and these steps, so nothing but the reset can have
    // cleared the live digits. Had the left ones stayed at 8, this step would store 9 beside a
    // total of 1.
    c.SB5LeftSideClick();
    c.SB5RightSideClick();
    EXPECT_EQ(f.store().writes(), (Lines { "SB5Left = 1", "SB5LeftTenNumberCounter = 0", "SB5TotalLeft = 1", "SB5Right = 1",
                                      "SB5RightTenNumberCounter = 0", "SB5TotalRight = 1" }));
}

TEST(Board5, StepsAreRequestedByName)
{
    LaterBoards f;
    f.start();
    // Asking for the same method twice must give two calls, and the calls must run in the order
    // requested. Left goes 1, 2, then down to 1, and right goes 1 and back to 0. If the down steps
    // ran first they would be refused at 0, leaving 2 and 1.
    for (char const* method : { "SB5LeftSideClick", "SB5RightSideClick", "SB5LeftSideClick" })
        f.gc().invoke(method, 0.1f);
    f.gc().invoke("SB5RightSideClickDown", 0.1f);
    f.gc().invoke("SB5LeftSideClickDown", 0.1f);
    f.run_for(0.2);
    EXPECT_EQ(f.gc().SB5TotalScoreLeft, 1);
    EXPECT_EQ(f.gc().SB5TotalScoreRight, 0);
}

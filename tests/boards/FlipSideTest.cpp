// The side mechanics that boards 1 and 2 share, checked on all four sides: the sides run one
// routine, but each has a description of its own (cards, counter, keys, label, label rule) that
// can go wrong on its own.

#include "boards/support/BoardFixture.h"
#include "chooser/all_teams_names.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using fixture::BoardFixture;
using fixture::Stack;
using fixture::flip_sides;
using Cards = std::vector<long>;

namespace {

// A store from an earlier run: every side at `counter` with `marker`, or nothing when not given.
void seed_sides(BoardFixture& f, std::optional<std::int32_t> counter, std::optional<std::string> marker)
{
    // The flag marks the store as one from an earlier run, so start-up restores from the keys
    // below and writes no first-run defaults. Seeding therefore has to come before boot().
    f.store().set_int("HasPlayed", 1);
    for (auto const& side : flip_sides()) {
        // An unset optional leaves the key absent, which is a different case from a stored 0 or an
        // empty marker.
        if (counter)
            f.store().set_int(side.counter_key, *counter);
        if (marker)
            f.store().set_string(side.marker_key, *marker);
    }
}

}

// From counter c, an up step plays "w" on card c, shows card c + 1 and stores c. A first-run boot
// leaves each side at 15, so the step gives counter 16, cards 15 and 16, and a stored 15.
TEST(FlipSide, UpStepShowsTheNextCardAndStoresTheCounterBeforeTheStep)
{
    // The views must be active because the test reads current_state(), and a play request on an
    // inactive view would be ignored.
    BoardFixture f(fixture::with_views_active());
    f.boot();
    // All four sides step in one scene, so a step that also moved a later side would make that
    // side's own counter check fail.
    for (auto const& side : flip_sides()) {
        SCOPED_TRACE(side.name);
        // With the opposite marker planted first, the "s" checked below can only come from the
        // step.
        f.store().set_string(side.marker_key, "lastDown");
        f.up(side);
        EXPECT_EQ(f.counter(side), 16);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ(f.shown(side.stack), (Cards { 15, 16 }));
        EXPECT_EQ(f.card(side.stack, 15).current_state(), "w");
        EXPECT_EQ(f.store().get_int(side.counter_key), 15);
        EXPECT_EQ(f.store().get_string(side.marker_key), "s");
    }
}

// A down step from c plays "ss" on card c - 1 and leaves c - 1, c and c + 1 showing, one card more
// than an up step leaves. It too stores the counter it started from: 15 goes to 14 with 15 in the
// store.
TEST(FlipSide, DownStepTurnsThePreviousCardBack)
{
    BoardFixture f(fixture::with_views_active());
    f.boot();
    for (auto const& side : flip_sides()) {
        SCOPED_TRACE(side.name);
        f.down(side);
        EXPECT_EQ(f.counter(side), 14);
        EXPECT_EQ(f.shown(side.stack), (Cards { 14, 15, 16 }));
        EXPECT_EQ(f.card(side.stack, 14).current_state(), "ss");
        EXPECT_EQ(f.store().get_int(side.counter_key), 15);
        EXPECT_EQ(f.store().get_string(side.marker_key), "lastDown");
    }
}

// The counter goes 15, 16, 15, but the store ends at 16 with "lastDown": the start and direction
// of the last step, from which a restore works out 15 again.
TEST(FlipSide, UpStepThenDownStepEndsWhereItBeganAndStoresTheDownStep)
{
    BoardFixture f(fixture::with_views_active());
    f.boot();
    for (auto const& side : flip_sides()) {
        SCOPED_TRACE(side.name);
        f.up(side);
        f.down(side);
        EXPECT_EQ(f.counter(side), 15);
        // Card 17 is brought in by the down step, since an up step from 15 leaves just 15 and 16
        // showing.
        EXPECT_EQ(f.shown(side.stack), (Cards { 15, 16, 17 }));
        EXPECT_EQ(f.card(side.stack, 15).current_state(), "ss");
        EXPECT_EQ(f.store().get_int(side.counter_key), 16);
        EXPECT_EQ(f.store().get_string(side.marker_key), "lastDown");
    }
}

// The score is the counter minus 15, so 199 is counter 214, the last of the 215 cards numbered
// from 0.
TEST(FlipSide, TapAtScore199ChangesNothing)
{
    BoardFixture f;
    // A stored 213 with "s" is restored as an up step from 213, so boot ends at 214 with 213 still
    // in the store.
    seed_sides(f, 213, "s");
    f.boot();
    for (auto const& side : flip_sides()) {
        SCOPED_TRACE(side.name);
        // A side that was not at the top would take an ordinary step and make the checks below
        // meaningless, so the test stops here.
        ASSERT_EQ(f.counter(side), 214);
        // A marker no step writes, to see that the refused step writes none.
        f.store().set_string(side.marker_key, "untouched");
        std::int32_t label = f.store().get_int(side.label_key);
        f.up(side);
        EXPECT_EQ(f.counter(side), 214);
        // Inactive views are enough for this check, because shown() reads each card object's own
        // active flag.
        EXPECT_EQ(f.shown(side.stack), (Cards { 213, 214 }));
        EXPECT_EQ(f.store().get_string(side.marker_key), "untouched");
        EXPECT_EQ(f.store().get_int(side.counter_key), 213);
        EXPECT_EQ(f.store().get_int(side.label_key), label);
    }
}

// The two ends differ: an up step at the top writes nothing, while a down step at 0 still writes
// both keys. The restart depends on that write, since 0 with "lastDown" restores to 0 but 0 with
// "s" restores to 1.
TEST(FlipSide, DownStepAtScoreMinus15StoresItsMarkerAndStaysThroughARestart)
{
    BoardFixture f;
    seed_sides(f, 0, "s");
    f.boot();
    for (auto const& side : flip_sides()) {
        SCOPED_TRACE(side.name);
        f.down(side); // c = 1 -> 0
        f.store().set_string(side.marker_key, "s");
        // A step from counter 0 would not store 7, so reading 0 afterwards proves that the step
        // wrote the key.
        f.store().set_int(side.counter_key, 7);
        f.down(side);
        EXPECT_EQ(f.counter(side), 0);
        // A down step leaves c - 1, c and c + 1 showing; from 0 there is no card -1, so two cards
        // remain.
        EXPECT_EQ(f.shown(side.stack), (Cards { 0, 1 }));
        EXPECT_EQ(f.store().get_int(side.counter_key), 0);
        EXPECT_EQ(f.store().get_string(side.marker_key), "lastDown");
    }
    f.restart();
    for (auto const& side : flip_sides()) {
        SCOPED_TRACE(side.name);
        EXPECT_EQ(f.counter(side), 0);
        EXPECT_EQ(f.shown(side.stack), (Cards { 0, 1 }));
    }
}

// Three up steps take 15 to 18 and the down step takes it to 17, leaving 18 and "lastDown" stored.
// Those two values are enough to rebuild the counter, the cards and the turned card.
TEST(FlipSide, ThreeTapsAndADownSwipeComeBackAfterARestart)
{
    BoardFixture f(fixture::with_views_active());
    f.boot();
    for (auto const& side : flip_sides()) {
        f.up(side);
        f.up(side);
        f.up(side);
        f.down(side);
    }
    f.restart();
    for (auto const& side : flip_sides()) {
        SCOPED_TRACE(side.name);
        EXPECT_EQ(f.counter(side), 17) << "score 2";
        EXPECT_EQ(f.shown(side.stack), (Cards { 17, 18, 19 }));
        EXPECT_EQ(f.card(side.stack, 17).current_state(), "ss");
        EXPECT_EQ(f.store().get_int(side.counter_key), 18);
        EXPECT_EQ(f.store().get_string(side.marker_key), "lastDown");
    }
}

// A stored n with marker "s" comes back as n + 1, and with any other marker as n - 1, held within
// 0 to 214. So 14 with "s" gives 15, and 5 with "down" gives 4.
TEST(FlipSide, RestoreRebuildsTheCounterFromTheStoredCounterAndMarker)
{
    struct Case {
        char const* what;
        std::optional<std::int32_t> stored;
        std::optional<std::string> marker;
        std::int32_t counter;
        std::optional<Cards> shown;
        // The value -1 skips the state check, for the case in which no step is replayed.
        long animated_card;
        char const* state;
        // The stored counter once the replay is done: the last replayed step writes what it read.
        std::optional<std::int32_t> stored_after;
    };
    Case const cases[] = {
        { "score 0 after an up step", 14, "s", 15, Cards { 14, 15 }, 14, "w", 14 },
        { "nothing stored", std::nullopt, std::nullopt, 0, Cards { 0, 1 }, 0, "ss", 0 },
        { "any other marker is a down step", 5, "down", 4, Cards { 4, 5, 6 }, 4, "ss", 5 },
        { "a down step from score 199 comes back at 198", 214, "lastDown", 213, Cards { 213, 214 }, 213, "ss", 214 },
        { "empty marker is a down step", 5, "", 4, Cards { 4, 5, 6 }, 4, "ss", 5 },
        { "negative counter replays nothing", -3, "s", 0, std::nullopt, -1, "", -3 },
        { "a damaged huge counter stops at the top", 100000, "s", 214, Cards { 213, 214 }, 213, "w", std::nullopt },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs its own fixture, because the store has to be seeded before the first
        // boot.
        BoardFixture f(fixture::with_views_active());
        seed_sides(f, c.stored, c.marker);
        f.boot();
        for (auto const& side : flip_sides()) {
            SCOPED_TRACE(side.name);
            EXPECT_EQ(f.counter(side), c.counter);
            if (c.shown) {
                EXPECT_EQ(f.shown(side.stack), *c.shown);
            }
            if (c.animated_card >= 0) {
                EXPECT_EQ(f.card(side.stack, c.animated_card).current_state(), c.state);
            }
            if (c.stored_after) {
                EXPECT_EQ(f.store().get_int(side.counter_key), *c.stored_after);
            }
        }
    }
}

// The label has a stored value and bounds of its own, separate from the card counter. An up step
// at label 99 leaves the label alone, yet the cards still move from 15 to 16.
TEST(FlipSide, LabelCountsMoveWithEveryStepWithinTheirSidesBounds)
{
    auto const& sides = flip_sides();
    std::vector<fixture::Side> const all(sides.begin(), sides.end());
    std::vector<fixture::Side> const board1 { sides[0], sides[1] };
    std::vector<fixture::Side> const board2_blue { sides[2] };
    std::vector<fixture::Side> const board2_red { sides[3] };
    struct Case {
        // This is a reference, so the vectors above must outlive the table.
        std::vector<fixture::Side> const& sides;
        char const* what;
        std::int32_t before;
        char const* steps; // 'u' up, 'd' down
        std::int32_t after;
        char const* text;
        // The net change of the card counter, not of the label: "ud" from label 99 ends at 98,
        // because the label's up step is held back, while the cards return to where they began.
        std::int32_t cards_moved;
    };
    Case const cases[] = {
        { all, "up", 40, "u", 41, "41", 1 },
        { all, "up to the top", 98, "u", 99, "99", 1 },
        { all, "up at the top", 99, "u", 99, "unchanged", 1 },
        // Board 1: down to -15.
        { board1, "down", 40, "d", 39, "39", -1 },
        { board1, "down to the bottom", -14, "d", -15, "-15", -1 },
        { board1, "down at the bottom", -15, "d", -15, "unchanged", -1 },
        { board1, "up then down", 40, "ud", 40, "40", 0 },
        { board1, "up then down from the top", 99, "ud", 98, "98", 0 },
        // Board 2's red side: down to 0.
        { board2_red, "down", 5, "d", 4, "4", -1 },
        { board2_red, "down to zero", 1, "d", 0, "0", -1 },
        { board2_red, "down at zero", 0, "d", 0, "unchanged", -1 },
        { board2_red, "down below zero", -3, "d", -3, "unchanged", -1 },
        // Board 2's blue side: the down step leaves it.
        { board2_blue, "down", 5, "d", 5, "unchanged", -1 },
        { board2_blue, "down at zero", 0, "d", 0, "unchanged", -1 },
        { board2_blue, "up then down", 40, "ud", 41, "41", 0 },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        for (auto const& side : c.sides) {
            SCOPED_TRACE(side.name);
            BoardFixture f;
            f.boot();
            // Steps count from the stored label value, so setting the key puts the label anywhere
            // in its range. The placeholder text set next survives only if no step rewrites it.
            f.store().set_int(side.label_key, c.before);
            (f.gc().*side.label)->set_text("unchanged");
            std::int32_t counter = f.counter(side);
            for (char const* s = c.steps; *s; ++s)
                *s == 'u' ? f.up(side) : f.down(side);
            EXPECT_EQ(f.store().get_int(side.label_key), c.after);
            EXPECT_EQ(f.label_text(side), c.text);
            EXPECT_EQ(f.counter(side), counter + c.cards_moved);
        }
    }
}

// Each time a board's view is shown again, after its component has started, it hides the card
// that each side's last step left turned away (card counter - 1).
TEST(FlipSide, ViewShownAgainHidesTheCardEachSideLastTurnedAway)
{
    // The numbers are card counters: 16 and 18 make 15 and 17 the cards to hide, while 0 would
    // point at card -1, so nothing is hidden.
    struct Case {
        char const* what;
        std::int32_t blue;
        std::int32_t red;
        bool blue_hidden;
        bool red_hidden;
    };
    Case const cases[] = {
        { "both sides", 16, 18, true, true },
        { "blue at 0 hides only red", 0, 18, false, true },
        { "red at 0 hides only blue", 16, 0, true, false },
        { "both at 0 hide nothing", 0, 0, false, false },
    };
    auto const& sides = flip_sides();
    struct Board {
        fixture::Side const& blue;
        fixture::Side const& red;
    };
    for (Board const board : { Board { sides[0], sides[1] }, Board { sides[2], sides[3] } }) {
        for (auto const& c : cases) {
            SCOPED_TRACE(std::string(board.blue.name) + ", " + c.what);
            BoardFixture f;
            f.boot();
            f.view(board.blue.view).set_active(true);
            f.t().frame(); // the view's component starts
            // Hiding the view makes the next activation a repeat showing, and every card is
            // switched on meanwhile so that each one hidden later stands out.
            f.view(board.blue.view).set_active(false);
            f.show_all(board.blue.stack);
            f.show_all(board.red.stack);
            // The counters are set directly because real steps would also change which cards are
            // showing.
            f.counter(board.blue) = c.blue;
            f.counter(board.red) = c.red;

            // No frame runs before the checks, so the hiding has to happen during the activation
            // itself.
            f.view(board.blue.view).set_active(true);
            EXPECT_EQ(!f.card(board.blue.stack, 15).object().active_self(), c.blue_hidden);
            EXPECT_EQ(!f.card(board.red.stack, 17).object().active_self(), c.red_hidden);
            std::size_t hidden = (c.blue_hidden ? 1 : 0) + (c.red_hidden ? 1 : 0);
            // Two stacks of 215 cards make 430, so the total also catches a card hidden by
            // mistake.
            EXPECT_EQ(f.shown(board.blue.stack).size() + f.shown(board.red.stack).size(), 430 - hidden);
        }
    }
}

// Two up calls and one down call add 1. Swapped names would give -1 instead, whereas one call of
// each would cancel out and hide the swap.
TEST(FlipSide, EachSideAnswersToItsOwnMethodNames)
{
    BoardFixture f;
    f.boot();
    for (auto const& side : flip_sides()) {
        SCOPED_TRACE(side.name);
        // The counters are read afresh for each side, because earlier rounds have already moved
        // some of them.
        std::vector<std::int32_t> before;
        for (auto const& other : flip_sides())
            before.push_back(f.counter(other));

        f.gc().invoke(side.up_method, 0.1f);
        f.gc().invoke(side.up_method, 0.1f);
        f.gc().invoke(side.down_method, 0.1f);
        f.run_for(0.2);

        for (std::size_t i = 0; i < flip_sides().size(); ++i) {
            auto const& other = flip_sides()[i];
            // Comparing addresses relies on flip_sides() returning the same array on every call.
            EXPECT_EQ(f.counter(other), before[i] + (&other == &side ? 1 : 0)) << other.name;
        }
    }
}

// A card asked for the state it is already playing: side cards use a plain play, which carries
// on; centre cards play from the start, which turns them again.
TEST(FlipSide, SideCardsCarryOnTheirTurnWhileCentreCardsStartItAgain)
{
    using Steps = void (*)(BoardFixture&);
    // The steps in before put the card into state; those in same_frame end by asking for that
    // state again, with no frame in between.
    struct Case {
        char const* what;
        Steps before;
        Steps same_frame;
        Stack stack;
        long card;
        char const* state;
        bool restarted;
    };
    Case const cases[] = {
        { "side w", [](BoardFixture& f) { f.gc().B1BlueScoreTextClick(); },
            [](BoardFixture& f) {
                // The first click took the counter from 15 to 16, so this step goes back and asks
                // card 15 for "ss" before the next click asks it for "w" again.
                f.gc().B1BlueScoreTextClickDown();
                f.gc().B1BlueScoreTextClick();
            },
            Stack::B1Blue, 15, "w", false },
        { "side ss", [](BoardFixture& f) { f.gc().RedScoreTextClickDown(); },
            [](BoardFixture& f) {
                f.gc().RedScoreTextClick();
                f.gc().RedScoreTextClickDown();
            },
            Stack::B2Red, 14, "ss", false },
        { "centre sSmall", [](BoardFixture& f) { f.gc().ScoreBoard2CenterClick(); },
            [](BoardFixture& f) {
                f.gc().ScoreBoard2CenterClickDown();
                f.gc().ScoreBoard2CenterClick();
            },
            Stack::Centre, 0, "sSmall", true },
        { "centre ss",
            [](BoardFixture& f) {
                // The click moves on from card 0 first, so that the down step has that card to
                // turn back.
                f.gc().ScoreBoard2CenterClick();
                f.gc().ScoreBoard2CenterClickDown();
            },
            [](BoardFixture& f) {
                f.gc().ScoreBoard2CenterClick();
                f.gc().ScoreBoard2CenterClickDown();
            },
            Stack::Centre, 0, "ss", true },
        { "centre s after a reset", [](BoardFixture& f) { f.chooser().ResetB2Score(); },
            [](BoardFixture& f) { f.chooser().ResetB2Score(); }, Stack::Centre, 0, "s", true },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        BoardFixture f(fixture::with_views_active());
        f.boot();
        c.before(f);
        // Running 0.2 seconds separates the outcomes: a turn that carries on stays above 0.15,
        // while a restarted one has only a single frame behind it.
        f.run_for(0.2);
        ASSERT_EQ(f.card(c.stack, c.card).current_state(), c.state);
        ASSERT_GT(f.card(c.stack, c.card).state_time(), 0.15f);
        c.same_frame(f);
        f.t().frame();
        EXPECT_EQ(f.card(c.stack, c.card).current_state(), c.state);
        if (c.restarted) {
            EXPECT_LT(f.card(c.stack, c.card).state_time(), 0.05f);
        } else {
            EXPECT_GT(f.card(c.stack, c.card).state_time(), 0.15f);
        }
    }
}

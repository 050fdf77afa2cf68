// Stored numbers that no step can have written (a damaged or hand-edited store) are read as the
// nearest bound of their range, so that no stored value takes a step's arithmetic past the ends of
// a 32-bit integer. Each table runs the extreme values of one kind of stored number; the asan
// preset runs them under UndefinedBehaviorSanitizer, which stops at a signed overflow.

#include "boards/support/BoardFixture.h"
#include "boards/support/LaterBoardsFixture.h"
#include "runtime/anim/Animator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

using fixture::BoardFixture;
using fixture::Stack;
using fixture::flip_sides;
using Cards = std::vector<long>;

namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

}

// The stored counter is read into -1..214: every negative value replays no up step, as -1 does,
// and everything above 214 stops at the top card, as 214 does.
TEST(DamagedStore, StoredSideCountersReplayAsTheNearestBound)
{
    struct Case {
        std::int32_t stored;
        char const* marker;
        std::int32_t counter;
        // The cards shown after the replay, where the replay took a step.
        std::optional<Cards> shown;
    };
    Case const cases[] = {
        { kMin, "s", 0, std::nullopt },
        { -1, "s", 0, std::nullopt },
        { 0, "s", 1, Cards { 0, 1 } },
        { 214, "s", 214, Cards { 213, 214 } },
        { 215, "s", 214, Cards { 213, 214 } },
        { kMax, "s", 214, Cards { 213, 214 } },
        { kMin, "lastDown", 0, Cards { 0, 1 } },
        { -1, "lastDown", 0, Cards { 0, 1 } },
        { 0, "lastDown", 0, Cards { 0, 1 } },
        { 214, "lastDown", 213, Cards { 213, 214 } },
        { 215, "lastDown", 213, Cards { 213, 214 } },
        { kMax, "lastDown", 213, Cards { 213, 214 } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + " " + c.marker);
        BoardFixture f(fixture::with_views_active());
        f.boot();
        for (auto const& side : flip_sides()) {
            f.store().set_int(side.counter_key, c.stored);
            f.store().set_string(side.marker_key, c.marker);
        }
        f.restart();
        for (auto const& side : flip_sides()) {
            SCOPED_TRACE(side.name);
            EXPECT_EQ(f.counter(side), c.counter);
            if (c.shown) {
                EXPECT_EQ(f.shown(side.stack), *c.shown);
            }
            // The side counts on from there as usual.
            f.up(side);
            std::int32_t after_up = c.counter == 214 ? 214 : c.counter + 1;
            EXPECT_EQ(f.counter(side), after_up);
            EXPECT_EQ(f.shown(side.stack), (Cards { after_up - 1, after_up }));
        }
    }
}

// Board 1's label counts are read into -15..99, board 2's side label counts into 0..99 and the
// centre label count into -15..the largest 32-bit value.
TEST(DamagedStore, StoredLabelCountsMoveFromTheNearestBound)
{
    using G = GameController;
    struct Label {
        char const* name;
        char const* key;
        void (G::*up)();
        void (G::*down)();
        rt::Ref<rt::Text> G::*text;
    };
    Label const b1_blue { "board 1 blue", "B1BlueScoreText", &G::B1BlueScoreTextClick, &G::B1BlueScoreTextClickDown, &G::B1BlueScoreText };
    Label const b1_red { "board 1 red", "B1RedScoreText", &G::B1RedScoreTextClick, &G::B1RedScoreTextClickDown, &G::B1RedSCoreText };
    Label const b2_blue { "board 2 blue", "BlueScoreText", &G::BlueScoreTextClick, &G::BlueScoreTextClickDown, &G::BlueScoreText };
    Label const b2_red { "board 2 red", "RedScoreText", &G::RedScoreTextClick, &G::RedScoreTextClickDown, &G::RedSCoreText };
    Label const centre { "board 2 centre", "B2CenterScoreText", &G::ScoreBoard2CenterClick, &G::ScoreBoard2CenterClickDown,
        &G::B2RedBlueCenterText };
    using Labels = std::vector<Label>;
    Labels const board1 { b1_blue, b1_red };
    Labels const board2_red { b2_red };
    Labels const board2_blue { b2_blue };
    Labels const board2_centre { centre };

    // The stored count after an up step and after a down step; nullopt: unchanged, the label
    // not set.
    struct Case {
        Labels const& labels;
        std::int32_t stored;
        std::optional<std::int32_t> after_up;
        std::optional<std::int32_t> after_down;
    };
    Case const cases[] = {
        { board1, kMin, -14, std::nullopt },
        { board1, -16, -14, std::nullopt },
        { board1, -15, -14, std::nullopt },
        { board1, 99, std::nullopt, 98 },
        { board1, 100, std::nullopt, 98 },
        { board1, kMax, std::nullopt, 98 },
        { board2_red, kMin, 1, std::nullopt },
        { board2_red, -1, 1, std::nullopt },
        { board2_red, 0, 1, std::nullopt },
        { board2_red, 99, std::nullopt, 98 },
        { board2_red, 100, std::nullopt, 98 },
        { board2_red, kMax, std::nullopt, 98 },
        { board2_blue, kMin, 1, std::nullopt },
        { board2_blue, -1, 1, std::nullopt },
        { board2_blue, 0, 1, std::nullopt },
        { board2_blue, 99, std::nullopt, std::nullopt },
        { board2_blue, 100, std::nullopt, std::nullopt },
        { board2_blue, kMax, std::nullopt, std::nullopt },
        { board2_centre, kMin, -14, std::nullopt },
        { board2_centre, -16, -14, std::nullopt },
        { board2_centre, -15, -14, std::nullopt },
        { board2_centre, kMax - 1, kMax, kMax - 2 },
        { board2_centre, kMax, std::nullopt, kMax - 1 },
    };
    for (auto const& c : cases) {
        for (auto const& label : c.labels) {
            for (bool up : { true, false }) {
                SCOPED_TRACE(std::string(label.name) + " from " + std::to_string(c.stored) + (up ? " up" : " down"));
                BoardFixture f;
                f.boot();
                // A step first, so that the centre has a card to step down from.
                (f.gc().*label.up)();
                f.store().set_int(label.key, c.stored);
                (f.gc().*label.text)->set_text("unchanged");
                (f.gc().*(up ? label.up : label.down))();
                std::optional<std::int32_t> after = up ? c.after_up : c.after_down;
                EXPECT_EQ(f.store().get_int(label.key), after.value_or(c.stored));
                EXPECT_EQ((f.gc().*label.text)->text(), after ? std::to_string(*after) : "unchanged");
            }
        }
    }
}

// The centre's stored step count is read into 0..99, the counts that its 100 cards can show.
TEST(DamagedStore, StoredCentreCountRestoresAsTheNearestBound)
{
    struct Case {
        std::int32_t stored;
        std::int32_t counter;
    };
    Case const cases[] = { { kMin, 0 }, { -1, 0 }, { 0, 0 }, { 99, 99 }, { 100, 99 }, { kMax, 99 } };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.stored);
        fixture::Options options = fixture::with_views_active();
        options.centre_cards = 100;
        BoardFixture f(options);
        f.boot();
        f.store().set_int("SB2CenterScore", c.stored);
        f.restart();
        EXPECT_EQ(f.gc().centerCounter, c.counter);
        if (c.counter == 99) {
            EXPECT_EQ(f.shown(Stack::Centre), (Cards { 99 }));
            EXPECT_EQ(f.store().get_int("SB2CenterScore"), 99);
        }
        // Counts on from there; the last card takes no up step.
        f.gc().ScoreBoard2CenterClick();
        std::int32_t after_up = c.counter == 99 ? 99 : c.counter + 1;
        EXPECT_EQ(f.gc().centerCounter, after_up);
        EXPECT_EQ(f.store().get_int("SB2CenterScore"), after_up);
        EXPECT_EQ(f.shown(Stack::Centre), c.counter == 99 ? (Cards { 99 }) : (Cards { after_up - 1, after_up }));
    }
}

// A view shown again shows the label counts it refreshes as read, the nearest bound.
TEST(DamagedStore, ViewsShowStoredLabelCountsAsTheNearestBound)
{
    BoardFixture f;
    f.boot();
    f.view(1).set_active(true);
    f.t().frame(); // board 2's view component starts
    f.view(0).set_active(false);
    f.view(1).set_active(false);
    f.store().set_int("B1BlueScoreText", kMax);
    f.store().set_int("B1RedScoreText", kMin);
    f.store().set_int("B2CenterScoreText", kMin);
    f.view(0).set_active(true);
    f.view(1).set_active(true);
    EXPECT_EQ(f.gc().B1BlueScoreText->text(), "99");
    EXPECT_EQ(f.gc().B1RedSCoreText->text(), "-15");
    EXPECT_EQ(f.gc().B2RedBlueCenterText->text(), "-15");
}

// Board 5's stored totals are read into 0..199 at start-up and when its view is shown: the side
// shows the nearest bound, with that bound's digits whatever digits are stored beside the total,
// a tap there is refused and a downward swipe steps down from it.
TEST(DamagedStore, Board5StoredTotalsCountFromTheNearestBound)
{
    struct Case {
        std::int32_t stored;
        std::int32_t total;
        // The first two tiles when the view is shown and the third one 0.1 s later ("" for none).
        char const* tiles;
    };
    Case const cases[] = {
        { kMin, 0, "00" },
        { -1, 0, "00" },
        { 0, 0, "00" },
        { 199, 199, "199" },
        { 200, 199, "199" },
        { 500, 199, "199" },
        { kMax, 199, "199" },
    };
    struct Side {
        char const* name;
        char const* total_key;
        char const* ones_key;
        char const* tens_key;
        std::int32_t GameController::*total;
        void (GameController::*up)();
        void (GameController::*down)();
        rt::Ref<rt::Animator> GameController::*first;
        rt::Ref<rt::Animator> GameController::*second;
        rt::Ref<rt::Animator> GameController::*third;
    };
    using G = GameController;
    Side const sides[] = {
        { "left", "SB5TotalLeft", "SB5Left", "SB5LeftTenNumberCounter", &G::SB5TotalScoreLeft, &G::SB5LeftSideClick,
            &G::SB5LeftSideClickDown, &G::LeftSideLeftanim, &G::LeftSideRightanim, &G::LeftSideThreeDigit },
        { "right", "SB5TotalRight", "SB5Right", "SB5RightTenNumberCounter", &G::SB5TotalScoreRight, &G::SB5RightSideClick,
            &G::SB5RightSideClickDown, &G::RightSideLeftanim, &G::RightSideRightanim, &G::RightSideThreeDigit },
    };
    for (auto const& c : cases) {
        for (auto const& side : sides) {
            for (bool up : { true, false }) {
                SCOPED_TRACE(std::string(side.name) + " stored " + std::to_string(c.stored) + (up ? " up" : " down"));
                fixture::LaterBoards f;
                // The digits a step left beside the total: the total's own when it is in range,
                // those of an earlier 53 where the total was overwritten by hand.
                bool in_range = c.stored == c.total;
                f.store().set_int(side.total_key, c.stored);
                f.store().set_int(side.ones_key, in_range ? c.total % 10 : 3);
                f.store().set_int(side.tens_key, in_range ? c.total % 100 / 10 : 5);
                f.start();
                auto& gc = f.gc();
                EXPECT_EQ(gc.*side.total, c.total);

                f.view(4).set_active(true);
                f.run_for(0.15);
                std::string tiles = (gc.*side.first)->current_state() + (gc.*side.second)->current_state();
                if (c.total >= 100)
                    tiles += (gc.*side.third)->current_state();
                EXPECT_EQ(tiles, c.tiles);

                f.store().clear_writes();
                (gc.*(up ? side.up : side.down))();
                std::int32_t after = up ? std::min(c.total + 1, 199) : std::max(c.total - 1, 0);
                EXPECT_EQ(gc.*side.total, after);
                bool refused = after == c.total;
                EXPECT_EQ(f.store().writes().empty(), refused) << "a refused step stores nothing";
                EXPECT_EQ(f.store().get_int(side.total_key), refused ? c.stored : after);
                if (!refused) {
                    EXPECT_EQ(f.store().get_int(side.ones_key), after % 10);
                    EXPECT_EQ(f.store().get_int(side.tens_key), after % 100 / 10);
                }
                EXPECT_EQ(f.log().lines().size(), in_range ? 0u : 1u) << ::testing::PrintToString(f.log().lines());
                if (!in_range && !f.log().lines().empty()) {
                    EXPECT_NE(f.log().lines()[0].find(std::string(side.total_key) + " is " + std::to_string(c.stored)),
                        std::string::npos);
                }
            }
        }
    }
}

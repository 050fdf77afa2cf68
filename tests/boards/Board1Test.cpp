#include "boards/scoreboard1.h"
#include "boards/support/BoardFixture.h"
#include "chooser/all_teams_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using fixture::BoardFixture;
using fixture::Stack;
using Cards = std::vector<long>;

namespace {

std::vector<fixture::Side> board1_sides() { return { fixture::flip_sides()[0], fixture::flip_sides()[1] }; }

}

TEST(Board1, FirstRunShowsScoreZeroAndHidesTheBlueCardBelowItShortlyAfter)
{
    BoardFixture f;
    f.start();
    EXPECT_EQ(f.gc().BlueAnimCounter - 15, 0);
    EXPECT_EQ(f.gc().RedAnimCounter - 15, 0);
    for (Stack stack : { Stack::B1Blue, Stack::B1Red }) {
        EXPECT_EQ(f.shown(stack), (Cards { 14, 15 }));
        EXPECT_EQ(f.card(stack, 14).current_state(), "w");
    }

    f.run_for(0.1);
    EXPECT_EQ(f.gc().BlueAnimCounter, 15);
    EXPECT_EQ(f.gc().RedAnimCounter, 15);
    EXPECT_EQ(f.shown(Stack::B1Blue), (Cards { 15 }));
    EXPECT_EQ(f.shown(Stack::B1Red), (Cards { 14, 15 }));
}

TEST(Board1, LabelCountsMoveWithEveryStepWithinTheirOwnBounds)
{
    struct Case {
        char const* what;
        std::int32_t before;
        char const* steps; // 'u' up, 'd' down
        std::int32_t after;
        char const* text;
        std::int32_t cards_moved;
    };
    Case const cases[] = {
        { "up", 40, "u", 41, "41", 1 },
        { "up to the top", 98, "u", 99, "99", 1 },
        { "up at the top", 99, "u", 99, "unchanged", 1 },
        { "down", 40, "d", 39, "39", -1 },
        { "down to the bottom", -14, "d", -15, "-15", -1 },
        { "down at the bottom", -15, "d", -15, "unchanged", -1 },
        { "up then down", 40, "ud", 40, "40", 0 },
        { "up then down from the top", 99, "ud", 98, "98", 0 },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        BoardFixture f;
        f.boot();
        for (auto const& side : board1_sides()) {
            SCOPED_TRACE(side.name);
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

TEST(Board1, ResetBringsBothSidesBackToScoreZeroAndARestartKeepsIt)
{
    BoardFixture f;
    f.boot();
    for (int i = 0; i < 5; ++i) {
        f.gc().B1BlueScoreTextClick();
        f.gc().B1RedScoreTextClickDown();
    }
    std::int32_t blue_label = f.store().get_int("B1BlueScoreText");

    f.chooser().ResetB1Score();
    EXPECT_EQ(f.gc().BlueAnimCounter, 15);
    EXPECT_EQ(f.gc().RedAnimCounter, 15);
    EXPECT_EQ(f.store().get_int("BlueAnimCounter"), 14);
    EXPECT_EQ(f.store().get_int("RedAnimCounter"), 14);
    EXPECT_EQ(f.store().get_string("lastDown"), "s");
    EXPECT_EQ(f.store().get_string("lastDownRed"), "s");
    EXPECT_EQ(f.shown(Stack::B1Blue), (Cards { 14, 15 }));
    EXPECT_EQ(f.store().get_int("B1BlueScoreText"), blue_label + 15) << "the replayed steps move the label count";

    f.run_for(0.1);
    EXPECT_EQ(f.shown(Stack::B1Blue), (Cards { 15 }));
    EXPECT_EQ(f.shown(Stack::B1Red), (Cards { 14, 15 }));

    f.restart();
    EXPECT_EQ(f.gc().BlueAnimCounter, 15);
    EXPECT_EQ(f.gc().RedAnimCounter, 15);
}

TEST(Board1, ViewShownAgainHidesTheTurnedAwayCardsAndRefreshesLabelsAndNames)
{
    struct Case {
        char const* what;
        std::int32_t blue;
        std::int32_t red;
        bool blue_hidden;
        bool red_hidden;
    };
    Case const cases[] = {
        { "both sides", 16, 18, true, true },
        { "blue at 0 hides neither", 0, 18, false, false },
        { "red at 0 hides only blue", 16, 0, true, false },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        BoardFixture f;
        f.boot();
        f.view(0).set_active(false);
        f.show_all(Stack::B1Blue);
        f.show_all(Stack::B1Red);
        f.gc().BlueAnimCounter = c.blue;
        f.gc().RedAnimCounter = c.red;
        f.store().set_int("B1BlueScoreText", 7);
        f.store().set_int("B1RedScoreText", -3);
        f.store().set_string("B1BlueTeamName", "Lions");
        f.store().set_string("B1RedTeamName", "Tigers");

        f.view(0).set_active(true);
        EXPECT_EQ(!f.card(Stack::B1Blue, 15).object().active_self(), c.blue_hidden);
        EXPECT_EQ(!f.card(Stack::B1Red, 17).object().active_self(), c.red_hidden);
        std::size_t hidden = (c.blue_hidden ? 1 : 0) + (c.red_hidden ? 1 : 0);
        EXPECT_EQ(f.shown(Stack::B1Blue).size() + f.shown(Stack::B1Red).size(), 430 - hidden);
        EXPECT_EQ(f.gc().B1BlueScoreText->text(), "7");
        EXPECT_EQ(f.gc().B1RedSCoreText->text(), "-3");
        EXPECT_EQ(f.gc().B1InputBlue->text(), "Lions");
        EXPECT_EQ(f.gc().B1InputRed->text(), "Tigers");
    }
}

TEST(Board1, ViewStartClosesTheSettingsPanel)
{
    BoardFixture f;
    f.boot();
    EXPECT_FALSE(f.scene().settings_panel->active_self());
    EXPECT_EQ(f.scene().board1->startcalled, 1);
    EXPECT_EQ(f.gc().B1InputBlue->text(), "Away Team");
    EXPECT_EQ(f.gc().B1InputRed->text(), "Home Team");
}

TEST(Board1, StartPutsBackTheBlueCounterTheRestoreRead)
{
    BoardFixture f;
    f.store().set_int("HasPlayed", 1);
    f.store().set_int("BlueAnimCounter", 100000);
    f.store().set_int("RedAnimCounter", 100000);
    f.boot();
    EXPECT_EQ(f.gc().SB1Bscore, 100000);
    EXPECT_EQ(f.store().get_int("BlueAnimCounter"), 100000);
    EXPECT_EQ(f.store().get_int("RedAnimCounter"), 214) << "the red counter is left as the last step wrote it: one step back from the top card";
}

TEST(Board1, MissingLabelEndsTheStepAfterTheWritesBeforeIt)
{
    BoardFixture f(fixture::with_unwired("B1BlueScoreText"));
    f.store().set_int("HasPlayed", 1);
    f.store().set_int("B1BlueScoreText", 5);
    f.load();
    f.gc().BlueAnimCounter = 20;
    f.store().set_string("lastDown", "lastDown");

    EXPECT_THROW(f.gc().B1BlueScoreTextClick(), rt::MissingReference);
    EXPECT_EQ(f.gc().BlueAnimCounter, 21);
    EXPECT_EQ(f.store().get_int("BlueAnimCounter"), 20);
    EXPECT_EQ(f.store().get_string("lastDown"), "s");
    EXPECT_EQ(f.shown(Stack::B1Blue), (Cards { 20, 21 }));
    EXPECT_EQ(f.store().get_int("B1BlueScoreText"), 5);
}

TEST(Board1, MissingReferenceInTheRestoreEndsStartThereAndIsLogged)
{
    BoardFixture f(fixture::with_unwired("B1BlueScoreText"));
    f.store().set_int("HasPlayed", 1);
    f.store().set_int("BlueAnimCounter", 14);
    f.store().set_string("lastDown", "s");
    f.boot();
    EXPECT_TRUE(f.t().log().contains("missing reference B1BlueScoreText"));
    EXPECT_EQ(f.gc().BlueAnimCounter, 1) << "the first replayed step ran up to the label";
    EXPECT_EQ(f.store().get_int("BlueAnimCounter"), 0);
    EXPECT_EQ(f.gc().RedAnimCounter, 0) << "the rest of start did not run";
    EXPECT_FALSE(f.t().clock().never_sleep());

    // The app carries on with the next call.
    f.gc().invoke("B1RedScoreTextClick", 0.1f);
    f.run_for(0.2);
    EXPECT_EQ(f.gc().RedAnimCounter, 1);
}

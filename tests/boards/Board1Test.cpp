/*
 * Drives board 1's blue and red card stacks through the fixture and checks three views of each
 * side: the counter in the controller, the values in the store, and the cards shown. An up step
 * stores the counter as it was before the step and the marker "s", so the stored counter trails
 * the live one by one. A restore replays steps from the stored pair, which is why tests that need
 * a particular past write the store before they boot.
 */
#include "boards/scoreboard1.h"
#include "boards/support/BoardFixture.h"
#include "chooser/all_teams_names.h"
#include "core/MatchSeam.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using fixture::BoardFixture;
using fixture::Stack;
using Cards = std::vector<long>;

TEST(Board1, FirstRunShowsScoreZeroAndHidesTheBlueCardBelowItShortlyAfter)
{
    BoardFixture f;
    f.start();
    // Score zero sits at counter 15 with cards 14 and 15 showing; 0.1 s later only blue has
    // dropped card 14.
    EXPECT_EQ(match::score(f.gc(), f.store(), 1, match::Side::Blue), 0);
    EXPECT_EQ(match::score(f.gc(), f.store(), 1, match::Side::Red), 0);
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

TEST(Board1, ResetBringsBothSidesBackToScoreZeroAndARestartKeepsIt)
{
    BoardFixture f;
    f.boot();
    // Blue goes up and red down, so the reset has to bring the sides back from opposite
    // directions.
    for (int i = 0; i < 5; ++i) {
        f.gc().B1BlueScoreTextClick();
        f.gc().B1RedScoreTextClickDown();
    }
    std::int32_t blue_label = f.store().get_int("B1BlueScoreText");

    f.chooser().ResetB1Score();
    EXPECT_EQ(f.gc().BlueAnimCounter, 15);
    EXPECT_EQ(f.gc().RedAnimCounter, 15);
    // Stored 14 with marker "s" stands for live 15: a restart replays 14 + 1 up steps and lands on
    // 15 again.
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

// The hiding of the turned-away cards is checked for both boards in FlipSideTest.
TEST(Board1, ViewShownAgainRefreshesLabelsAndNames)
{
    BoardFixture f;
    f.boot();
    // The view is hidden while the store changes, so that showing it is a real activation and
    // triggers the refresh.
    f.view(0).set_active(false);
    f.store().set_int("B1BlueScoreText", 7);
    f.store().set_int("B1RedScoreText", -3);
    f.store().set_string("B1BlueTeamName", "Lions");
    f.store().set_string("B1RedTeamName", "Tigers");

    f.view(0).set_active(true);
    EXPECT_EQ(f.gc().B1BlueScoreText->text(), "7");
    EXPECT_EQ(f.gc().B1RedSCoreText->text(), "-3");
    EXPECT_EQ(f.gc().B1InputBlue->text(), "Lions");
    EXPECT_EQ(f.gc().B1InputRed->text(), "Tigers");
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
    // Far above the top card, 214, so the replay stops there while SB1Bscore keeps the number as
    // read.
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
    // Starts from the down marker, so finding "s" afterwards proves the step wrote it before
    // throwing.
    f.store().set_string("lastDown", "lastDown");

    EXPECT_THROW(f.gc().B1BlueScoreTextClick(), rt::MissingReference);
    EXPECT_EQ(f.gc().BlueAnimCounter, 21);
    EXPECT_EQ(f.store().get_int("BlueAnimCounter"), 20);
    EXPECT_EQ(f.store().get_string("lastDown"), "s");
    EXPECT_EQ(f.shown(Stack::B1Blue), (Cards { 20, 21 }));
    // The label count is stored only after the label is used, so it keeps its 5.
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
    // The failed first step has already replaced the stored 14 with 0, its counter before the
    // move.
    EXPECT_EQ(f.store().get_int("BlueAnimCounter"), 0);
    EXPECT_EQ(f.gc().RedAnimCounter, 0) << "the rest of start did not run";
    EXPECT_FALSE(f.t().clock().never_sleep());

    // The app carries on with the next call.
    f.gc().invoke("B1RedScoreTextClick", 0.1f);
    // Runs past the 0.1 s delay of the invoked step, which takes red from 0 to 1.
    f.run_for(0.2);
    EXPECT_EQ(f.gc().RedAnimCounter, 1);
}

/*
 * Drives board 2's centre stack, with some checks of its sides, through steps, a delayed restore,
 * the reset and a view shown again. Two stored counts run side by side: SB2CenterScore follows the
 * face card and is replayed on the next start, while B2CenterScoreText holds the number on the
 * label and has its own lower limit. Seeds for the restore go into the store before start() or
 * boot(). Steps count after boot(), but after a bare start() they are ignored until the restore,
 * about one second in.
 */
#include "boards/scoreboard2.h"
#include "boards/support/BoardFixture.h"
#include "chooser/all_teams_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using fixture::BoardFixture;
using fixture::Stack;
using Cards = std::vector<long>;

namespace {

// A later start whose centre had taken `steps` steps.
void seed_centre(BoardFixture& f, std::int32_t steps)
{
    // Only the card count is seeded. A test that also looks at the label count must store
    // B2CenterScoreText itself.
    f.store().set_int("HasPlayed", 1);
    f.store().set_int("SB2CenterScore", steps);
}

}

TEST(Board2, CentreStepsCountFromZeroAndStoreTheirCount)
{
    // The label count starts at 150 while the cards start at 0, so the test can tell the two
    // counts apart: two up steps give 152 on the label and card 2 on the stack. After an up step
    // the card just left stays visible in "sSmall" beside the new face. A down step returns to
    // that card with "ss" and leaves the higher card visible.
    BoardFixture f(fixture::with_views_active());
    f.boot();
    f.store().set_int("B2CenterScoreText", 150);

    f.gc().ScoreBoard2CenterClick();
    f.gc().ScoreBoard2CenterClick();
    EXPECT_EQ(f.gc().centerCounter, 2);
    EXPECT_EQ(f.gc().SB2CenterScore, 2);
    EXPECT_EQ(f.store().get_int("SB2CenterScore"), 2);
    EXPECT_EQ(f.shown(Stack::Centre), (Cards { 1, 2 }));
    EXPECT_EQ(f.card(Stack::Centre, 1).current_state(), "sSmall");
    EXPECT_EQ(f.store().get_int("B2CenterScoreText"), 152) << "no upper bound";
    EXPECT_EQ(f.gc().B2RedBlueCenterText->text(), "152");

    f.gc().ScoreBoard2CenterClickDown();
    EXPECT_EQ(f.gc().centerCounter, 1);
    EXPECT_EQ(f.gc().SB2CenterScore, 1);
    EXPECT_EQ(f.store().get_int("SB2CenterScore"), 1);
    EXPECT_EQ(f.shown(Stack::Centre), (Cards { 1, 2 }));
    EXPECT_EQ(f.card(Stack::Centre, 1).current_state(), "ss");
    EXPECT_EQ(f.store().get_int("B2CenterScoreText"), 151);
    EXPECT_EQ(f.gc().B2RedBlueCenterText->text(), "151");
}

TEST(Board2, CentreLabelCountStopsAtMinus15GoingDown)
{
    BoardFixture f;
    f.boot();
    // One up step first, so that the down step has a card to go back to. The label text is
    // replaced by a marker, which shows that at -15 the label is not even rewritten with the same
    // number.
    f.gc().ScoreBoard2CenterClick();
    f.store().set_int("B2CenterScoreText", -15);
    f.gc().B2RedBlueCenterText->set_text("unchanged");
    f.gc().ScoreBoard2CenterClickDown();
    EXPECT_EQ(f.gc().centerCounter, 0) << "the cards move whatever the label count does";
    EXPECT_EQ(f.store().get_int("B2CenterScoreText"), -15);
    EXPECT_EQ(f.gc().B2RedBlueCenterText->text(), "unchanged");
}

TEST(Board2, CentreDownAtZeroOnlyShowsCardZero)
{
    BoardFixture f;
    f.boot();
    f.store().set_int("B2CenterScoreText", 4);
    f.gc().B2RedBlueCenterText->set_text("unchanged");
    // With every card visible beforehand, the final { 0 } proves that the refused step still hides
    // the others. The label count of 4 is well above its limit of -15, so it is the card count at
    // zero that holds it back.
    f.show_all(Stack::Centre);

    f.gc().ScoreBoard2CenterClickDown();
    EXPECT_EQ(f.gc().centerCounter, 0);
    EXPECT_EQ(f.gc().SB2CenterScore, 0);
    EXPECT_EQ(f.store().get_int("SB2CenterScore"), 0);
    EXPECT_EQ(f.store().get_int("B2CenterScoreText"), 4);
    EXPECT_EQ(f.gc().B2RedBlueCenterText->text(), "unchanged");
    EXPECT_EQ(f.shown(Stack::Centre), (Cards { 0 }));
}

// The last centre card has no card beneath it to uncover: an up step there is refused before
// anything is written, so the last card stays the face and the stored count keeps naming it.
TEST(Board2, CentreUpStepOnTheLastCardIsRefusedAndTheLastCardStaysTheFace)
{
    fixture::Options options = fixture::with_views_active();
    // Cards are numbered from 0, so 100 cards end at card 99, and 99 up steps from zero reach it.
    options.centre_cards = 100;
    BoardFixture f(options);
    f.boot();
    for (int i = 0; i < 99; ++i)
        f.gc().ScoreBoard2CenterClick();
    ASSERT_EQ(f.shown(Stack::Centre), (Cards { 98, 99 }));
    std::string last_card_state = f.card(Stack::Centre, 99).current_state();

    f.gc().ScoreBoard2CenterClick();
    EXPECT_EQ(f.gc().centerCounter, 99);
    EXPECT_EQ(f.shown(Stack::Centre), (Cards { 98, 99 }));
    EXPECT_EQ(f.card(Stack::Centre, 98).current_state(), "sSmall");
    EXPECT_EQ(f.card(Stack::Centre, 99).current_state(), last_card_state) << "the last card does not turn away";
    EXPECT_EQ(f.gc().B2RedBlueCenterText->text(), "99");
    EXPECT_EQ(f.store().get_int("SB2CenterScore"), 99);
    EXPECT_EQ(f.store().get_int("B2CenterScoreText"), 99);

    f.restart();
    EXPECT_EQ(f.gc().centerCounter, 99);
    EXPECT_EQ(f.shown(Stack::Centre), (Cards { 99 })) << "card 99 shows the stored count";

    // The restart left card 99 visible alone, yet a down step must still work from there: card 98
    // is brought back with "ss" and card 99 stays visible.
    f.gc().ScoreBoard2CenterClickDown();
    EXPECT_EQ(f.gc().centerCounter, 98);
    EXPECT_EQ(f.shown(Stack::Centre), (Cards { 98, 99 }));
    EXPECT_EQ(f.card(Stack::Centre, 98).current_state(), "ss");
}

TEST(Board2, CentreComesBackOneSecondAfterARestart)
{
    BoardFixture f;
    f.boot();
    for (int i = 0; i < 3; ++i)
        f.gc().ScoreBoard2CenterClick();

    // start() is used here in place of boot() because the test has to look at the time before the
    // restore. The count is still 0 after 0.9 s and is 3 after 1.1 s in total.
    f.start();
    f.run_for(0.9);
    EXPECT_EQ(f.gc().centerCounter, 0);
    f.run_for(0.2);
    EXPECT_EQ(f.gc().centerCounter, 3);
    EXPECT_EQ(f.gc().SB2CenterScore, 3);
    EXPECT_EQ(f.store().get_int("SB2CenterScore"), 3);
    EXPECT_EQ(f.shown(Stack::Centre), (Cards { 3 })) << "card 2, which the last replayed step turned away, is hidden";
}

TEST(Board2, CentreStepsBeforeTheCentreRestoreAreIgnored)
{
    // Both directions go through the same scenario by way of a member pointer. After the restore
    // the up step gives 4 and the down step 2, hence the check for anything but 3.
    struct Case {
        char const* what;
        void (GameController::*step)();
    };
    Case const cases[] = {
        { "up", &GameController::ScoreBoard2CenterClick },
        { "down", &GameController::ScoreBoard2CenterClickDown },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        BoardFixture f;
        seed_centre(f, 3);
        f.store().set_int("B2CenterScoreText", 3);
        f.start();
        f.run_for(0.5);
        (f.gc().*c.step)();
        EXPECT_EQ(f.gc().centerCounter, 0);
        EXPECT_EQ(f.store().get_int("SB2CenterScore"), 3);
        EXPECT_EQ(f.store().get_int("B2CenterScoreText"), 3);

        f.run_for(0.6);
        EXPECT_EQ(f.gc().centerCounter, 3);
        (f.gc().*c.step)();
        EXPECT_NE(f.gc().centerCounter, 3) << "steps count once the centre is restored";
    }
}

TEST(Board2, CentreRestoreOfZeroLetsTheCentreCount)
{
    BoardFixture f;
    // A stored zero has no steps to replay, but the restore must still open the centre for new
    // steps.
    seed_centre(f, 0);
    f.boot();
    f.gc().ScoreBoard2CenterClick();
    EXPECT_EQ(f.gc().centerCounter, 1);
    EXPECT_EQ(f.store().get_int("SB2CenterScore"), 1);
}

TEST(Board2, ResetBringsSidesToZeroAndTheCentreToZeroAndARestartKeepsIt)
{
    BoardFixture f(fixture::with_views_active());
    f.boot();
    for (int i = 0; i < 4; ++i) {
        f.gc().BlueScoreTextClick();
        f.gc().RedScoreTextClickDown();
        f.gc().ScoreBoard2CenterClick();
    }

    f.chooser().ResetB2Score();
    EXPECT_EQ(f.gc().SB2BlueAnimCounter, 15);
    EXPECT_EQ(f.gc().SB2RedAnimCounter, 15);
    // A side at zero is stored as 14 while its live counter is 15. The restart at the end of this
    // test comes back to 15 from these values, so the stored 14 must not be "corrected" to match.
    EXPECT_EQ(f.store().get_int("SB2BlueAnimCounter"), 14);
    EXPECT_EQ(f.store().get_int("SB2RedAnimCounter"), 14);
    EXPECT_EQ(f.store().get_string("SB2lastDown"), "s");
    EXPECT_EQ(f.store().get_string("SB2lastDownRed"), "s");
    EXPECT_EQ(f.gc().centerCounter, 0);
    EXPECT_EQ(f.shown(Stack::Centre), (Cards { 0 }));
    EXPECT_EQ(f.card(Stack::Centre, 0).current_state(), "s");
    EXPECT_EQ(f.store().get_int("SB2CenterScore"), 4) << "the stored count goes to 0 a little later";

    // The sides settle one after the other: blue still shows card 14 after 0.05 s and has hidden
    // it by 0.15 s, when red still shows both of its cards.
    f.run_for(0.05);
    EXPECT_EQ(f.shown(Stack::B2Blue), (Cards { 14, 15 }));
    f.run_for(0.1);
    EXPECT_EQ(f.shown(Stack::B2Blue), (Cards { 15 }));
    EXPECT_EQ(f.shown(Stack::B2Red), (Cards { 14, 15 }));
    EXPECT_EQ(f.gc().SB2CenterScore, 0);
    EXPECT_EQ(f.store().get_int("SB2CenterScore"), 0);

    f.restart();
    EXPECT_EQ(f.gc().SB2BlueAnimCounter, 15);
    EXPECT_EQ(f.gc().SB2RedAnimCounter, 15);
    EXPECT_EQ(f.gc().centerCounter, 0);
}

TEST(Board2, ResetWorksOnTheCentreBeforeItsRestore)
{
    BoardFixture f(fixture::with_views_active());
    seed_centre(f, 3);
    f.start();
    f.show_all(Stack::Centre);
    // The reset comes while 3 is still stored and not yet replayed. Its delayed write of 0 lands
    // before the restore reads the count, otherwise the centre would return to 3.
    f.chooser().ResetB2Score();
    EXPECT_EQ(f.shown(Stack::Centre), (Cards { 0 }));
    EXPECT_EQ(f.card(Stack::Centre, 0).current_state(), "s");
    f.run_for(1.1);
    EXPECT_EQ(f.gc().centerCounter, 0) << "the restore found the count the reset stored";
}

// The hiding of the turned-away cards is checked for both boards in FlipSideTest.
TEST(Board2, ViewShownAgainRefreshesNamesAndTheCentreLabelButNotTheSideLabels)
{
    BoardFixture f;
    f.boot();
    f.view(1).set_active(true);
    f.t().frame(); // the view's component starts
    f.view(1).set_active(false);
    f.store().set_int("BlueScoreText", 7);
    f.store().set_int("B2CenterScoreText", 12);
    f.store().set_string("B2BlueTeamName", "Lions");
    f.store().set_string("B2RedTeamName", "Tigers");
    f.gc().BlueScoreText->set_text("unchanged");

    f.view(1).set_active(true);
    EXPECT_EQ(f.gc().B2InputBlue->text(), "Lions");
    EXPECT_EQ(f.gc().B2InputRed->text(), "Tigers");
    EXPECT_EQ(f.gc().B2RedBlueCenterText->text(), "12");
    EXPECT_EQ(f.gc().BlueScoreText->text(), "unchanged");
}

TEST(Board2, CentreAnswersToItsMethodNames)
{
    BoardFixture f;
    f.boot();
    // Requests by name run later even with a delay of 0, so time must pass before the count is
    // read. Two up and one down leave 1.
    f.gc().invoke("ScoreBoard2CenterClick", 0);
    f.gc().invoke("ScoreBoard2CenterClick", 0);
    f.gc().invoke("ScoreBoard2CenterClickDown", 0);
    f.run_for(0.1);
    EXPECT_EQ(f.gc().centerCounter, 1);
}

TEST(Board2, MissingCentreLabelEndsTheCentreStepAfterTheWritesBeforeIt)
{
    BoardFixture f(fixture::with_unwired("B2RedBlueCenterText"));
    f.boot();
    // The label is needed after the card count is stored and before its own count is, so the
    // exception leaves the first at 1 and the second at 0.
    EXPECT_THROW(f.gc().ScoreBoard2CenterClick(), rt::MissingReference);
    EXPECT_EQ(f.gc().centerCounter, 1);
    EXPECT_EQ(f.store().get_int("SB2CenterScore"), 1);
    EXPECT_EQ(f.store().get_int("B2CenterScoreText"), 0);
}

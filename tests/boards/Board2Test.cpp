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

fixture::Side const& blue() { return fixture::flip_sides()[2]; }
fixture::Side const& red() { return fixture::flip_sides()[3]; }

// A later start whose centre had taken `steps` steps.
void seed_centre(BoardFixture& f, std::int32_t steps)
{
    f.store().set_int("HasPlayed", 1);
    f.store().set_int("SB2CenterScore", steps);
}

}

TEST(Board2, SideLabelCountsGoUpTo99AndOnlyRedComesDownToZero)
{
    struct Case {
        fixture::Side const& side;
        char step;
        std::int32_t before;
        std::int32_t after;
        char const* text;
    };
    Case const cases[] = {
        { blue(), 'u', 98, 99, "99" },
        { blue(), 'u', 99, 99, "unchanged" },
        { red(), 'u', 98, 99, "99" },
        { red(), 'u', 99, 99, "unchanged" },
        { blue(), 'd', 5, 5, "unchanged" },
        { blue(), 'd', 0, 0, "unchanged" },
        { red(), 'd', 5, 4, "4" },
        { red(), 'd', 1, 0, "0" },
        { red(), 'd', 0, 0, "unchanged" },
        { red(), 'd', -3, -3, "unchanged" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(std::string(c.side.name) + " " + c.step + " from " + std::to_string(c.before));
        BoardFixture f;
        f.boot();
        f.store().set_int(c.side.label_key, c.before);
        (f.gc().*c.side.label)->set_text("unchanged");
        c.step == 'u' ? f.up(c.side) : f.down(c.side);
        EXPECT_EQ(f.store().get_int(c.side.label_key), c.after);
        EXPECT_EQ(f.label_text(c.side), c.text);
        EXPECT_EQ(f.counter(c.side), c.step == 'u' ? 16 : 14);
    }
}

TEST(Board2, CentreStepsCountFromZeroAndStoreTheirCount)
{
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
    f.show_all(Stack::Centre);

    f.gc().ScoreBoard2CenterClickDown();
    EXPECT_EQ(f.gc().centerCounter, 0);
    EXPECT_EQ(f.gc().SB2CenterScore, 0);
    EXPECT_EQ(f.store().get_int("SB2CenterScore"), 0);
    EXPECT_EQ(f.store().get_int("B2CenterScoreText"), 4);
    EXPECT_EQ(f.gc().B2RedBlueCenterText->text(), "unchanged");
    EXPECT_EQ(f.shown(Stack::Centre), (Cards { 0 }));
}

TEST(Board2, CentreUpStepWithNoCardLeftIsRefused)
{
    fixture::Options options;
    options.centre_cards = 3;
    BoardFixture f(options);
    f.boot();
    for (int i = 0; i < 4; ++i)
        f.gc().ScoreBoard2CenterClick();
    EXPECT_EQ(f.gc().centerCounter, 3);
    EXPECT_EQ(f.store().get_int("SB2CenterScore"), 3);
    EXPECT_EQ(f.store().get_int("B2CenterScoreText"), 3);
}

TEST(Board2, CentreComesBackOneSecondAfterARestart)
{
    BoardFixture f;
    f.boot();
    for (int i = 0; i < 3; ++i)
        f.gc().ScoreBoard2CenterClick();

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
    EXPECT_EQ(f.store().get_int("SB2BlueAnimCounter"), 14);
    EXPECT_EQ(f.store().get_int("SB2RedAnimCounter"), 14);
    EXPECT_EQ(f.store().get_string("SB2lastDown"), "s");
    EXPECT_EQ(f.store().get_string("SB2lastDownRed"), "s");
    EXPECT_EQ(f.gc().centerCounter, 0);
    EXPECT_EQ(f.shown(Stack::Centre), (Cards { 0 }));
    EXPECT_EQ(f.card(Stack::Centre, 0).current_state(), "s");
    EXPECT_EQ(f.store().get_int("SB2CenterScore"), 4) << "the stored count goes to 0 a little later";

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
    f.chooser().ResetB2Score();
    EXPECT_EQ(f.shown(Stack::Centre), (Cards { 0 }));
    EXPECT_EQ(f.card(Stack::Centre, 0).current_state(), "s");
    f.run_for(1.1);
    EXPECT_EQ(f.gc().centerCounter, 0) << "the restore found the count the reset stored";
}

TEST(Board2, ViewShownAgainHidesTheTurnedAwayCardsAndRefreshesNamesAndTheCentreLabel)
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
        f.view(1).set_active(true);
        f.t().frame(); // the view's component starts
        f.view(1).set_active(false);
        f.show_all(Stack::B2Blue);
        f.show_all(Stack::B2Red);
        f.gc().SB2BlueAnimCounter = c.blue;
        f.gc().SB2RedAnimCounter = c.red;
        f.store().set_int("BlueScoreText", 7);
        f.store().set_int("B2CenterScoreText", 12);
        f.store().set_string("B2BlueTeamName", "Lions");
        f.store().set_string("B2RedTeamName", "Tigers");
        f.gc().BlueScoreText->set_text("unchanged");

        f.view(1).set_active(true);
        EXPECT_EQ(!f.card(Stack::B2Blue, 15).object().active_self(), c.blue_hidden);
        EXPECT_EQ(!f.card(Stack::B2Red, 17).object().active_self(), c.red_hidden);
        std::size_t hidden = (c.blue_hidden ? 1 : 0) + (c.red_hidden ? 1 : 0);
        EXPECT_EQ(f.shown(Stack::B2Blue).size() + f.shown(Stack::B2Red).size(), 430 - hidden);
        EXPECT_EQ(f.gc().B2InputBlue->text(), "Lions");
        EXPECT_EQ(f.gc().B2InputRed->text(), "Tigers");
        EXPECT_EQ(f.gc().B2RedBlueCenterText->text(), "12");
        EXPECT_EQ(f.gc().BlueScoreText->text(), "unchanged") << "the side labels are not refreshed";
    }
}

TEST(Board2, CentreAnswersToItsMethodNames)
{
    BoardFixture f;
    f.boot();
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
    EXPECT_THROW(f.gc().ScoreBoard2CenterClick(), rt::MissingReference);
    EXPECT_EQ(f.gc().centerCounter, 1);
    EXPECT_EQ(f.store().get_int("SB2CenterScore"), 1);
    EXPECT_EQ(f.store().get_int("B2CenterScoreText"), 0);
}

// The app from launch: the splash scene, the main scene it loads, and what boards 1 and 2 show
// and the store holds once start-up has settled, on a fresh store and on later starts.

#include "e2e/AppSession.h"
#include "e2e/WhatShows.h"
#include "support/FirstRunStore.h"
#include "support/Settled.h"

#include "core/GameController.h"
#include "runtime/scene/Scene.h"
#include "runtime/store/PrefStoreMemory.h"
#include "runtime/testing/StoreListing.h"
#include "runtime/ui/InputField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using e2e::AppSession;
using rt::listing;
using support::first_run_store;

// Long enough for the splash (1.5 s), the first-run reset (0.01 s and 0.1 s after the load), the
// centre restore (1 s after the load), the loading sequence (1.9 s after the load) and the last
// card turns.
constexpr double kSettled = support::kAppSettled;

std::vector<std::string> missing_references(rt::LogCapture const& log)
{
    std::vector<std::string> lines;
    for (auto const& line : log.lines()) {
        if (line.find("missing reference") != std::string::npos)
            lines.push_back(line);
    }
    return lines;
}

using Cards = std::vector<long>;

}

TEST(StartUp, SplashShowsThePictureForTheScreenShape)
{
    struct Case {
        int width, height;
        bool wide;
    };
    // 1280x800 is exactly 1.6, which counts as wide.
    for (auto c : { Case { 1280, 720, true }, Case { 1280, 800, true }, Case { 1024, 768, false } }) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        rt::PrefStoreMemory store;
        AppSession app(store, c.width, c.height);
        app.frame();
        ASSERT_EQ(app.scene().name(), "splash");
        EXPECT_EQ(app.scene().find("Canvas/Image1")->active_self(), c.wide);
        EXPECT_EQ(app.scene().find("Canvas/image2")->active_self(), !c.wide);
        EXPECT_TRUE(store.entries().empty()) << "the splash writes nothing";
    }
}

TEST(StartUp, FreshStoreOpensOnBoardOneAtNilNil)
{
    rt::PrefStoreMemory store;
    AppSession app(store);
    app.run_until(1.45);
    EXPECT_EQ(app.scene().name(), "splash");
    app.run_until(1.6);
    ASSERT_EQ(app.scene().name(), "myscene");
    app.run_until(kSettled);

    auto& gc = *GameController::instance;
    EXPECT_TRUE(gc.ScoreBoards.at(0).active_self());
    for (long view = 1; view < 5; ++view)
        EXPECT_FALSE(gc.ScoreBoards.at(view).active_self()) << "view " << view;

    // Board 1 on screen: card 15 is the face on both sides. The reset hid blue card 14; red card
    // 14, turned away edge-on, went when the loading sequence showed the board again.
    EXPECT_EQ(gc.BlueAnimCounter, 15);
    EXPECT_EQ(gc.RedAnimCounter, 15);
    EXPECT_EQ(e2e::active_cards(gc.BlueFlips), (Cards { 15 }));
    EXPECT_EQ(e2e::active_cards(gc.RedFlips), (Cards { 15 }));
    EXPECT_EQ(e2e::face_up_card(gc.BlueFlips), 15);
    EXPECT_EQ(e2e::face_up_card(gc.RedFlips), 15);
    EXPECT_EQ(e2e::face_up_text(gc.BlueFlips), "0");
    EXPECT_EQ(e2e::face_up_text(gc.RedFlips), "0");
    EXPECT_EQ(gc.B1InputBlue->text(), "Away Team");
    EXPECT_EQ(gc.B1InputRed->text(), "Home Team");

    // Board 2, not on screen, stands at 0:0 with the centre at 0 after its restore.
    EXPECT_EQ(gc.SB2BlueAnimCounter, 15);
    EXPECT_EQ(gc.SB2RedAnimCounter, 15);
    EXPECT_EQ(e2e::active_cards(gc.SB2BlueFlips), (Cards { 15 }));
    EXPECT_EQ(e2e::active_cards(gc.SB2RedFlips), (Cards { 14, 15 }));
    EXPECT_EQ(gc.centerCounter, 0);
    EXPECT_EQ(gc.SB2CenterScore, 0);
    EXPECT_EQ(e2e::active_cards(gc.centerFlips), (Cards { 0 }));

    EXPECT_EQ(listing(store.entries()), listing(first_run_store()));
    EXPECT_EQ(missing_references(app.log()), std::vector<std::string> {});
}

TEST(StartUp, RestartAfterTheFirstRunShowsNilNilAgain)
{
    rt::PrefStoreMemory store;
    {
        AppSession first(store);
        first.run_until(kSettled);
    }
    AppSession second(store);
    second.run_until(kSettled);

    auto& gc = *GameController::instance;
    EXPECT_EQ(e2e::face_up_text(gc.BlueFlips), "0");
    EXPECT_EQ(e2e::face_up_text(gc.RedFlips), "0");
    EXPECT_EQ(gc.SB2BlueAnimCounter, 15);
    EXPECT_EQ(gc.SB2RedAnimCounter, 15);
    EXPECT_EQ(gc.centerCounter, 0);

    // No defaults and no reset: only the restore's 15 replayed up steps per side move the label
    // counts, and the restore leaves the counters and markers as it found them.
    auto expected = first_run_store();
    for (char const* label : { "B1BlueScoreText", "B1RedScoreText", "BlueScoreText", "RedScoreText" })
        expected[label] = 45;
    EXPECT_EQ(listing(store.entries()), listing(expected));
    EXPECT_EQ(missing_references(second.log()), std::vector<std::string> {});
}

TEST(StartUp, LaterStartShowsTheStoredScoresAndWritesNoDefaults)
{
    // A store from earlier runs. Blue on board 1: three taps from 0 and one downward swipe, which
    // stores counter 18 with the down marker (score 2). Red on board 1: six taps (20, "s": score
    // 6). Board 2: blue as board 1's blue, red five points below 0 (9, "s": counter 10), and three
    // centre taps. Names and a board-3 score of the user's own, which defaults would overwrite.
    auto seeded = first_run_store();
    seeded["BlueAnimCounter"] = 18;
    seeded["lastDown"] = "lastDown";
    seeded["RedAnimCounter"] = 20;
    seeded["SB2BlueAnimCounter"] = 18;
    seeded["SB2lastDown"] = "lastDown";
    seeded["SB2RedAnimCounter"] = 9;
    seeded["SB2CenterScore"] = 3;
    seeded["B1BlueTeamName"] = "Lions";
    seeded["B1RedTeamName"] = "Tigers";
    seeded["B3BlueScoreText"] = 7;
    rt::PrefStoreMemory store(seeded);

    AppSession app(store);
    app.run_until(kSettled);
    auto& gc = *GameController::instance;

    // Board 1 blue replays 19 up steps and 2 down steps: card 17 turned back into place, with the
    // two cards above it still shown beneath. Red replays 21 up steps; the card the last one
    // turned away went when the loading sequence showed the board again.
    EXPECT_EQ(e2e::active_cards(gc.BlueFlips), (Cards { 17, 18, 19 }));
    EXPECT_EQ(e2e::face_up_text(gc.BlueFlips), "2");
    EXPECT_EQ(e2e::active_cards(gc.RedFlips), (Cards { 21 }));
    EXPECT_EQ(e2e::face_up_text(gc.RedFlips), "6");
    EXPECT_EQ(gc.B1InputBlue->text(), "Lions");
    EXPECT_EQ(gc.B1InputRed->text(), "Tigers");

    EXPECT_EQ(gc.SB2BlueAnimCounter, 17);
    EXPECT_EQ(gc.SB2RedAnimCounter, 10);
    EXPECT_EQ(e2e::active_cards(gc.SB2BlueFlips), (Cards { 17, 18, 19 }));
    EXPECT_EQ(e2e::active_cards(gc.SB2RedFlips), (Cards { 9, 10 }));
    // The centre replays its three steps and hides the card the last one turned away.
    EXPECT_EQ(gc.centerCounter, 3);
    EXPECT_EQ(e2e::active_cards(gc.centerFlips), (Cards { 3 }));

    // Every replayed step moves its label count: board 1 blue +19 -2, red +21; board 2 blue +19
    // (its down step leaves the count alone), red +10; the centre's count is new, at 3.
    auto expected = seeded;
    expected["B1BlueScoreText"] = 30 + 19 - 2;
    expected["B1RedScoreText"] = 30 + 21;
    expected["BlueScoreText"] = 30 + 19;
    expected["RedScoreText"] = 30 + 10;
    expected["B2CenterScoreText"] = 3;
    EXPECT_EQ(listing(store.entries()), listing(expected));
    EXPECT_EQ(missing_references(app.log()), std::vector<std::string> {});
}

// The reset commands of the settings panel, on the later-boards scene with board 4's timer and the
// miniatures: what each command writes on each board, board 5's rebuild after a reset with and
// without its miniature, and board 4's full reset of a running timer.

#include "chooser/support/ResetScene.h"

#include "runtime/anim/Animator.h"
#include "runtime/scene/Scene.h"
#include "runtime/testing/RecordingAudioSource.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

using fixture::ResetScene;
using Lines = std::vector<std::string>;

namespace {

enum class Command { Scores, Names, All };

void run(all_teams_names& chooser, Command command)
{
    switch (command) {
    case Command::Scores:
        chooser.ResetScores();
        break;
    case Command::Names:
        chooser.ResetNames();
        break;
    case Command::All:
        chooser.ResetAll();
        break;
    }
}

char const* name_of(Command command)
{
    switch (command) {
    case Command::Scores:
        return "ResetScores";
    case Command::Names:
        return "ResetNames";
    case Command::All:
        return "ResetAll";
    }
    return "";
}

}

// The keys a step wrote or deleted, each once, in key order ("delete KEY" for a delete).
std::set<std::string> keys_written(fixture::RecordingStore const& store)
{
    std::set<std::string> keys;
    for (auto const& line : store.writes())
        keys.insert(line.substr(0, line.find(" = ")));
    return keys;
}

// Every command on every board, and on a current index outside 1..5: the keys written, over the
// command and the sequences and deferred call it starts, are exactly its board's score keys, its
// name keys, or both. No other board's keys, and no timer change except the full reset of board 4.
TEST(ResetCommands, WriteExactlyTheKeysOfTheirRowOnTheCurrentBoard)
{
    using Keys = std::set<std::string>;
    Keys const scores[] = {
        {},
        { "B1BlueScoreText", "B1RedScoreText", "BlueAnimCounter", "RedAnimCounter", "lastDown", "lastDownRed" },
        { "BlueScoreText", "RedScoreText", "SB2BlueAnimCounter", "SB2CenterScore", "SB2RedAnimCounter", "SB2lastDown",
            "SB2lastDownRed" },
        { "B3BlueScoreText", "B3RedScoreText" },
        { "B4BlueScoreText", "B4RedScoreText" },
        { "SB5TotalLeft", "SB5TotalRight", "delete SB5Left", "delete SB5LeftTenNumberCounter", "delete SB5Right",
            "delete SB5RightTenNumberCounter" },
        {},
    };
    auto names = [](int board) -> Keys {
        if (board < 1 || board > 5)
            return {};
        std::string b = "B" + std::to_string(board);
        return { b + "BlueTeamName", b + "RedTeamName" };
    };
    for (Command command : { Command::Scores, Command::Names, Command::All }) {
        for (int board = 0; board <= 6; ++board) {
            SCOPED_TRACE(std::string(name_of(command)) + " on board " + std::to_string(board));
            ResetScene s;
            s.start();
            s.show(board >= 1 && board <= 5 ? board : 1);
            s.chooser().currentIndex = board;
            s.settings().MinitePlus = 7;
            s.settings().Secplus = 30;
            s.settings().miniteText->set_text("07");
            s.settings().SecondText->set_text("30");
            s.gc().B4TimerMinite->set_text("07");
            s.gc().B4timerSeconds->set_text("30");
            s.store().clear_writes();

            run(s.chooser(), command);
            s.f.run_for(0.5);

            Keys expected;
            if (command != Command::Names)
                expected.insert(scores[board].begin(), scores[board].end());
            if (command != Command::Scores) {
                Keys n = names(board);
                expected.insert(n.begin(), n.end());
            }
            EXPECT_EQ(keys_written(s.store()), expected);
            EXPECT_EQ(s.chooser().currentIndex, board);
            bool timer_reset = command == Command::All && board == 4;
            EXPECT_EQ(s.timer_texts(), timer_reset ? "00 00 00 00 00" : "07 30 07 30 00");
            EXPECT_EQ(s.settings().MinitePlus, timer_reset ? 0 : 7);
            EXPECT_EQ(s.settings().Secplus, timer_reset ? 0 : 30);
            if (command != Command::Scores && board >= 1 && board <= 5) {
                std::string b = "B" + std::to_string(board);
                EXPECT_EQ(s.store().get_string(b + "BlueTeamName") + "/" + s.store().get_string(b + "RedTeamName"),
                    "Away Team/Home Team");
            }
        }
    }
}

namespace {

// Board 5's left tiles as a person reads them: the holder's state (three tiles or two), then the
// first and second tile.
std::string left_tiles(GameController& c)
{
    return c.LeftSideThreeActivate->current_state() + " " + c.LeftSideLeftanim->current_state() + " "
        + c.LeftSideRightanim->current_state();
}

}

// A reset of board 5 goes on past a miniature that was never shown: the view is still shown afresh
// on the cleared store, so the tiles show 0 and the next tap stores digits that match the total.
TEST(ResetCommands, BoardFiveIsShownAfreshWhetherOrNotItsMiniatureWasEverShown)
{
    struct Case {
        Command command;
        std::int32_t left;
        std::int32_t right;
        bool miniature;
    };
    Case const cases[] = {
        { Command::All, 157, 23, true },
        { Command::All, 157, 23, false },
        { Command::Scores, 57, 0, true },
        { Command::Scores, 57, 0, false },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(std::string(name_of(c.command)) + " at " + std::to_string(c.left) + "/" + std::to_string(c.right)
            + (c.miniature ? " with" : " without") + " miniature 5");
        ResetScene s(c.miniature ? std::set<int> { 1, 2, 3, 4, 5 } : std::set<int> { 1, 2, 3, 4 });
        auto& store = s.store();
        for (auto [key, value] : { std::pair { "SB5TotalLeft", c.left }, { "SB5Left", c.left % 10 },
                 { "SB5LeftTenNumberCounter", c.left % 100 / 10 }, { "SB5TotalRight", c.right }, { "SB5Right", c.right % 10 },
                 { "SB5RightTenNumberCounter", c.right % 100 / 10 } })
            store.set_int(key, value);
        s.start();
        s.show(5);
        s.f.run_for(0.2);
        ASSERT_EQ(s.gc().SB5TotalScoreLeft, c.left);
        ASSERT_EQ(s.gc().NUMBERCounter, c.left % 10);

        run(s.chooser(), c.command);
        s.f.run_for(0.2);
        EXPECT_EQ(left_tiles(s.gc()), "SB5LeftSubHolderClose 0 0");
        EXPECT_EQ(s.gc().RightSideRightanim->current_state(), "0");

        store.clear_writes();
        s.gc().SB5LeftSideClick();
        EXPECT_EQ(store.writes(), (Lines { "SB5Left = 1", "SB5LeftTenNumberCounter = 0", "SB5TotalLeft = 1" }));
        EXPECT_EQ(left_tiles(s.gc()), "SB5LeftSubHolderClose 0 1");
    }
}

namespace {

std::vector<std::string> pending(ResetScene& s, rt::Component const& component)
{
    std::vector<std::string> names;
    for (auto const& call : s.f.runtime().scene()->pending_invokes(component))
        names.push_back(call.method);
    return names;
}

}

// A full reset of board 4 while its timer runs, just after the seconds ran down to a whole minute,
// so that a minute step is pending: all five texts read "00" at once and stay so; the start face
// shows until both faces hide 0.1 s later; nothing sounds.
TEST(ResetCommands, ResetAllOnBoardFourStopsARunningTimerAtZero)
{
    ResetScene s;
    s.start();
    s.show(4);
    auto& c = s.gc();
    c.B4TimerMinite->set_text("02");
    c.B4timerSeconds->set_text("01");
    s.f.run_for(0.1);
    c.StartB4Timer();
    c.startMiliSeconds();
    s.f.run_for(1.2);
    ASSERT_EQ(c.B4TimerMinite->text() + " " + c.B4timerSeconds->text(), "02 00");
    ASSERT_EQ(pending(s, c), (Lines { "changeminite", "ContinueTimer" })) << "a minute step is pending";
    ASSERT_FALSE(c.startImage->active_self());
    c.PauseImage->set_active(true);

    s.chooser().ResetAll();
    EXPECT_EQ(s.timer_texts(), "00 00 00 00 00");
    EXPECT_EQ(s.settings().MinitePlus, 0);
    EXPECT_EQ(s.settings().Secplus, 0);
    EXPECT_TRUE(c.startImage->active_self());
    EXPECT_EQ(pending(s, c), Lines {});

    s.f.run_for(0.05);
    EXPECT_TRUE(c.startImage->active_self()) << "before 0.1 s";
    s.f.run_for(0.07);
    EXPECT_FALSE(c.startImage->active_self());
    EXPECT_FALSE(c.PauseImage->active_self());

    s.f.run_for(1);
    EXPECT_EQ(s.timer_texts(), "00 00 00 00 00");
    s.f.run_for(2);
    EXPECT_EQ(s.timer_texts(), "00 00 00 00 00");
    EXPECT_TRUE(dynamic_cast<rt::RecordingAudioSource&>(s.f.runtime().audio()).played().empty());
    EXPECT_FALSE(c.startImage->active_self());

    // The next tap starts nothing at 0:00.
    c.StartB4Timer();
    EXPECT_FALSE(c.StartTimer);
    EXPECT_EQ(c.B4TimerMinite->text() + " " + c.B4timerSeconds->text(), "00 00");
}

// The deferred call and the three commands are callable by name.
TEST(ResetCommands, AreRegisteredByName)
{
    for (char const* name : { "ResetScores", "ResetNames", "ResetAll", "SupportimerMiliReset" })
        EXPECT_NE(all_teams_names::methods().find(name), nullptr) << name;
}

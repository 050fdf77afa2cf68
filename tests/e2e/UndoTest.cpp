// Undo and redo through the match seam on the real main scene: every kind of step on every board
// taken back to the exact store it found and applied again to the exact store it left, shown as
// the store says; a long random walk against a model of the scores; a restart in the middle; the
// number of steps kept.

#include "support/Settled.h"
#include "e2e/WhatShows.h"

#include "chooser/all_teams_names.h"
#include "content/Scenes.h"
#include "core/GameController.h"
#include "core/MatchHistory.h"
#include "core/MatchSeam.h"
#include "runtime/store/PrefStoreMemory.h"
#include "runtime/testing/StoreListing.h"
#include "runtime/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iostream>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using match::Action;
using match::Outcome;
using match::Report;
using match::Side;
using match::Step;
using e2e::shown_text;

struct Recorder : match::Observer {
    std::vector<Report> reports;
    void step_reported(Report const& r) override { reports.push_back(r); }
};

// The app on a store that outlives it, so that a test can start it again on what it left.
class App {
public:
    explicit App(rt::PrefStoreMemory& store, std::int32_t board = 1)
        : m_runtime(std::make_unique<rt::TestRuntime>(store))
    {
        store.set_int("HasPlayed", 1);
        store.set_int("DefaultBoard", board);
        content::register_scenes(m_runtime->runtime().scenes());
        m_runtime->runtime().load_scene_now("myscene");
        m_runtime->run_for(support::kMainSceneSettled);
        seam().set_observer(&recorder);
    }
    ~App() { seam().set_observer(nullptr); }

    rt::TestRuntime& t() { return *m_runtime; }
    GameController& gc() { return *GameController::instance; }
    MatchSeam& seam() { return gc().match_seam(); }

    // A score step, with time for its handler to run (board 2's centre runs at once).
    void act(std::int32_t board, Side side, Step step)
    {
        seam().act({ board, side, step });
        if (side != Side::Centre)
            m_runtime->run_for(0.12);
    }

    Recorder recorder;

private:
    std::unique_ptr<rt::TestRuntime> m_runtime;
};

char const* side_name(Side side) { return side == Side::Blue ? "blue" : side == Side::Red ? "red" : "centre"; }

std::vector<Side> sides_of(std::int32_t board)
{
    if (board == 2)
        return { Side::Blue, Side::Red, Side::Centre };
    return { Side::Blue, Side::Red };
}

// The store's listing without the history keys of `board`, which every step and every undo of
// that board moves on.
std::vector<std::string> listing_without_history(rt::PrefStoreMemory& store, std::int32_t board)
{
    std::vector<std::string> lines;
    std::string history = match::history_key(board);
    std::string applied = match::applied_key(board);
    for (auto const& line : rt::listing(store.entries())) {
        if (line.starts_with(history + " ") || line.starts_with(applied + " "))
            continue;
        lines.push_back(line);
    }
    return lines;
}

rt::Ref<rt::InputField>& name_field(GameController& gc, std::int32_t board, Side side)
{
    bool blue = side == Side::Blue;
    switch (board) {
    case 1:
        return blue ? gc.B1InputBlue : gc.B1InputRed;
    case 2:
        return blue ? gc.B2InputBlue : gc.B2InputRed;
    case 3:
        return blue ? gc.B3InputBlue : gc.B3InputRed;
    case 4:
        return blue ? gc.B4InputBlue : gc.B4InputRed;
    default:
        return blue ? gc.B5InputBlue : gc.B5InputRed;
    }
}

void edit_name(std::int32_t board, Side side, std::string const& text)
{
    GameController& gc = *GameController::instance;
    name_field(gc, board, side)->set_text(text);
    all_teams_names& names = *all_teams_names::instance;
    using Handler = void (all_teams_names::*)();
    constexpr std::array<std::array<Handler, 2>, 5> handlers { {
        { &all_teams_names::B1blueTeam, &all_teams_names::B1RedTeam },
        { &all_teams_names::B2blueTeam, &all_teams_names::B2RedTeam },
        { &all_teams_names::B3blueTeam, &all_teams_names::B3RedTeam },
        { &all_teams_names::B4blueTeam, &all_teams_names::B4RedTeam },
        { &all_teams_names::B5blueTeam, &all_teams_names::B5RedTeam },
    } };
    (names.*handlers[static_cast<std::size_t>(board - 1)][side == Side::Blue ? 0 : 1])();
}


std::string card_text(std::int32_t board, Side side, std::int32_t score)
{
    bool cards = board <= 2;
    // The flip cards print a negative score with a true minus sign.
    if (cards && side != Side::Centre && score < 0)
        return "\u2212" + std::to_string(-score);
    return std::to_string(score);
}

// The board as a person sees it and as a restart would bring it back agrees with `scores`.
void expect_board_shows(App& app, std::int32_t board, std::vector<std::int32_t> const& scores, char const* when)
{
    SCOPED_TRACE(when);
    auto sides = sides_of(board);
    for (std::size_t i = 0; i < sides.size(); ++i) {
        SCOPED_TRACE(side_name(sides[i]));
        EXPECT_EQ(app.seam().score(board, sides[i]), scores[i]);
        EXPECT_EQ(app.seam().stored_score(board, sides[i]), scores[i]);
        if (auto text = shown_text(app.gc(), board, sides[i])) {
            EXPECT_EQ(*text, card_text(board, sides[i], scores[i]));
        }
    }
}

std::vector<std::int32_t> scores_of(App& app, std::int32_t board)
{
    std::vector<std::int32_t> scores;
    for (Side side : sides_of(board))
        scores.push_back(app.seam().score(board, side));
    return scores;
}

// Every side of every board off its first-run score, and names of their own, so that each kind of
// step changes something.
void play_a_while(App& app)
{
    for (std::int32_t board = 1; board <= 5; ++board) {
        for (Side side : sides_of(board)) {
            for (int i = 0; i < (side == Side::Red ? 4 : 3); ++i)
                app.act(board, side, Step::Up);
        }
        edit_name(board, Side::Blue, "lions of " + std::to_string(board));
        edit_name(board, Side::Red, "tigers");
    }
    app.t().run_for(0.5);
}

}

// Board x kind of step: undo leaves the whole store (the board's history keys aside) exactly as
// the step found it and the board showing it; redo leaves it exactly as the step left it; and the
// next step goes on from what is shown.
TEST(Undo, EveryKindOfStepOnEveryBoardIsTakenBackAndAppliedAgainExactly)
{
    struct Kind {
        char const* name;
        std::function<void(App&, std::int32_t board)> run;
        bool board2_only;
    };
    auto reset = [](void (all_teams_names::*command)()) {
        return [command](App& app, std::int32_t board) {
            all_teams_names::instance->currentIndex = board;
            ((*all_teams_names::instance).*command)();
            app.t().run_for(0.5);
        };
    };
    std::vector<Kind> const kinds {
        { "blue up", [](App& a, std::int32_t b) { a.act(b, Side::Blue, Step::Up); }, false },
        { "red up", [](App& a, std::int32_t b) { a.act(b, Side::Red, Step::Up); }, false },
        { "blue down", [](App& a, std::int32_t b) { a.act(b, Side::Blue, Step::Down); }, false },
        { "red down", [](App& a, std::int32_t b) { a.act(b, Side::Red, Step::Down); }, false },
        { "centre up", [](App& a, std::int32_t b) { a.act(b, Side::Centre, Step::Up); }, true },
        { "centre down", [](App& a, std::int32_t b) { a.act(b, Side::Centre, Step::Down); }, true },
        { "blue name", [](App&, std::int32_t b) { edit_name(b, Side::Blue, "new name, \"quoted\";:E1;"); }, false },
        { "red name", [](App&, std::int32_t b) { edit_name(b, Side::Red, "\xF0\x9F\x8F\x86 cup"); }, false },
        { "reset scores", reset(&all_teams_names::ResetScores), false },
        { "reset names", reset(&all_teams_names::ResetNames), false },
        { "reset all", reset(&all_teams_names::ResetAll), false },
    };
    for (std::int32_t board = 1; board <= 5; ++board) {
        for (Kind const& kind : kinds) {
            if (kind.board2_only && board != 2)
                continue;
            SCOPED_TRACE("board " + std::to_string(board) + " " + kind.name);
            rt::PrefStoreMemory store;
            App app(store, board);
            play_a_while(app);
            auto found = listing_without_history(store, board);
            auto scores_found = scores_of(app, board);
            std::string blue_found = name_field(app.gc(), board, Side::Blue)->text();
            std::string red_found = name_field(app.gc(), board, Side::Red)->text();

            kind.run(app, board);
            auto left = listing_without_history(store, board);
            auto scores_left = scores_of(app, board);
            ASSERT_NE(left, found) << "the step changes the store";

            app.recorder.reports.clear();
            EXPECT_EQ(app.seam().undo(board), Outcome::Applied);
            EXPECT_EQ(listing_without_history(store, board), found);
            expect_board_shows(app, board, scores_found, "check 1");
            EXPECT_EQ(name_field(app.gc(), board, Side::Blue)->text(), blue_found);
            EXPECT_EQ(name_field(app.gc(), board, Side::Red)->text(), red_found);
            ASSERT_EQ(app.recorder.reports.size(), 1u);
            EXPECT_EQ(app.recorder.reports[0].action.step, Step::Undo);
            EXPECT_EQ(app.recorder.reports[0].outcome, Outcome::Applied);
            EXPECT_FALSE(app.recorder.reports[0].writes.empty());
            app.t().run_for(0.6);
            expect_board_shows(app, board, scores_found, "check 2");

            EXPECT_EQ(app.seam().redo(board), Outcome::Applied);
            EXPECT_EQ(listing_without_history(store, board), left);
            expect_board_shows(app, board, scores_left, "check 3");
            app.t().run_for(0.6);
            expect_board_shows(app, board, scores_left, "check 4");

            // Back once more, then a step from what the board shows.
            ASSERT_EQ(app.seam().undo(board), Outcome::Applied);
            app.t().run_for(0.3);
            app.act(board, Side::Blue, Step::Up);
            // Long enough for the turning card at the idle frame rate, which comes 9 to 11 s in.
            app.t().run_for(1.0);
            auto expected = scores_found;
            expected[0] += 1;
            expect_board_shows(app, board, expected, "check 5");
            EXPECT_EQ(app.seam().redo(board), Outcome::NothingToDo) << "a new step drops the steps undone";
        }
    }
}

// Undo with nothing recorded, redo with nothing undone, and boards outside 1..5: nothing is
// written, and each is told as nothing to do.
TEST(Undo, NothingToTakeBackOrApplyAgainChangesNothing)
{
    rt::PrefStoreMemory store;
    App app(store, 3);
    auto before = rt::listing(store.entries());
    for (std::int32_t board : { 0, 1, 2, 3, 4, 5, 6 }) {
        SCOPED_TRACE(board);
        EXPECT_EQ(app.seam().undo(board), Outcome::NothingToDo);
        EXPECT_EQ(app.seam().redo(board), Outcome::NothingToDo);
    }
    app.recorder.reports.clear();
    app.seam().act({ 3, Side::Blue, Step::Undo });
    ASSERT_EQ(app.recorder.reports.size(), 1u);
    EXPECT_EQ(app.recorder.reports[0].outcome, Outcome::NothingToDo);
    EXPECT_TRUE(app.recorder.reports[0].writes.empty());
    EXPECT_EQ(rt::listing(store.entries()), before);

    // One step, taken back: a second undo has nothing left; a step on another board is its own.
    app.act(3, Side::Red, Step::Up);
    app.act(4, Side::Red, Step::Up);
    EXPECT_EQ(app.seam().undo(3), Outcome::Applied);
    EXPECT_EQ(app.seam().undo(3), Outcome::NothingToDo);
    EXPECT_EQ(app.seam().score(3, Side::Red), 0);
    EXPECT_EQ(app.seam().score(4, Side::Red), 1);
    EXPECT_EQ(app.seam().redo(4), Outcome::NothingToDo);
}

// Undo and redo across a restart: the history is in the store, so a new run on the same store
// goes on taking steps back and applying them again, and shows what it brings back.
TEST(Undo, TheHistorySurvivesARestart)
{
    rt::PrefStoreMemory store;
    std::vector<std::vector<std::int32_t>> seen;
    {
        App app(store, 1);
        for (int i = 0; i < 4; ++i) {
            seen.push_back(scores_of(app, 1));
            app.act(1, i % 2 ? Side::Red : Side::Blue, Step::Up);
        }
        seen.push_back(scores_of(app, 1));
        app.act(2, Side::Centre, Step::Up);
        ASSERT_EQ(app.seam().undo(1), Outcome::Applied);
        app.t().run_for(0.3);
    }
    App app(store, 1);
    expect_board_shows(app, 1, seen[3], "check 6");
    EXPECT_EQ(app.seam().redo(1), Outcome::Applied);
    expect_board_shows(app, 1, seen[4], "check 7");
    for (int i = 3; i >= 0; --i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(app.seam().undo(1), Outcome::Applied);
        app.t().run_for(0.3);
        expect_board_shows(app, 1, seen[static_cast<std::size_t>(i)], "check 8");
    }
    EXPECT_EQ(app.seam().undo(1), Outcome::NothingToDo);
    EXPECT_EQ(app.seam().undo(2), Outcome::Applied) << "board 2's step is still there";
    EXPECT_EQ(app.seam().score(2, Side::Centre), 0);
}

// The last 200 steps of a board are kept: after 250, 200 undos take the board back to where the
// 51st step started, and there is nothing more to undo.
TEST(Undo, KeepsTheLast200StepsOfABoard)
{
    rt::PrefStoreMemory store;
    App app(store, 4);
    std::vector<std::int32_t> score_before;
    for (int i = 0; i < 250; ++i) {
        score_before.push_back(app.seam().score(4, Side::Blue));
        // Up twice, down once: the score climbs and no step is refused.
        app.act(4, Side::Blue, i % 3 == 2 ? Step::Down : Step::Up);
    }
    EXPECT_EQ(match::BoardHistory::load(store, 4).entries().size(), match::kHistoryLimit);
    for (std::size_t n = 0; n < match::kHistoryLimit; ++n)
        ASSERT_EQ(app.seam().undo(4), Outcome::Applied) << n;
    EXPECT_EQ(app.seam().undo(4), Outcome::NothingToDo);
    EXPECT_EQ(app.seam().score(4, Side::Blue), score_before[50]);
    EXPECT_EQ(app.gc().B4BlueScoreText->text(), std::to_string(score_before[50]));
}

// A random walk of steps, undos and redos over every side of every board, checked after each
// against a model: each board's scores, and per board a list of score states with how many are
// applied, of at most 200 steps.
TEST(Undo, ARandomWalkOfStepsUndosAndRedosAgreesWithAModel)
{
    constexpr int kMoves = 10000;
    rt::PrefStoreMemory store;
    App app(store, 1);
    struct ModelBoard {
        std::vector<std::vector<std::int32_t>> states; // states[0] before the first step kept
        std::size_t applied { 0 };
    };
    std::array<ModelBoard, 5> model;
    for (std::int32_t board = 1; board <= 5; ++board)
        model[static_cast<std::size_t>(board - 1)].states.push_back(scores_of(app, board));

    std::mt19937 random(20270102);
    auto started = std::chrono::steady_clock::now();
    for (int move = 0; move < kMoves; ++move) {
        std::int32_t board = static_cast<std::int32_t>(random() % 5) + 1;
        ModelBoard& m = model[static_cast<std::size_t>(board - 1)];
        unsigned kind = random() % 10;
        auto sides = sides_of(board);
        std::string what;
        if (kind < 6) {
            Side side = sides[random() % sides.size()];
            Step step = kind < 4 ? Step::Up : Step::Down;
            what = std::string(side_name(side)) + (step == Step::Up ? " up" : " down");
            app.recorder.reports.clear();
            app.act(board, side, step);
            ASSERT_EQ(app.recorder.reports.size(), 1u);
            // A step that wrote nothing is not recorded (refused at a bound).
            if (!app.recorder.reports[0].writes.empty()) {
                std::vector<std::int32_t> next = m.states[m.applied];
                std::size_t i = static_cast<std::size_t>(std::find(sides.begin(), sides.end(), side) - sides.begin());
                next[i] = app.recorder.reports[0].after;
                std::int32_t expected_after = m.states[m.applied][i];
                if (app.recorder.reports[0].outcome == Outcome::Applied)
                    expected_after += step == Step::Up ? 1 : -1;
                ASSERT_EQ(next[i], expected_after) << "move " << move << ": board " << board << " " << what;
                m.states.resize(m.applied + 1);
                m.states.push_back(next);
                if (m.states.size() > match::kHistoryLimit + 1)
                    m.states.erase(m.states.begin());
                m.applied = m.states.size() - 1;
            }
        } else if (kind < 8) {
            what = "undo";
            Outcome expected = m.applied > 0 ? Outcome::Applied : Outcome::NothingToDo;
            ASSERT_EQ(app.seam().undo(board), expected) << "move " << move << ": board " << board << " undo";
            if (m.applied > 0)
                --m.applied;
        } else {
            what = "redo";
            Outcome expected = m.applied + 1 < m.states.size() ? Outcome::Applied : Outcome::NothingToDo;
            ASSERT_EQ(app.seam().redo(board), expected) << "move " << move << ": board " << board << " redo";
            if (m.applied + 1 < m.states.size())
                ++m.applied;
        }
        for (std::int32_t b = 1; b <= 5; ++b) {
            auto const& want = model[static_cast<std::size_t>(b - 1)];
            auto got = scores_of(app, b);
            ASSERT_EQ(got, want.states[want.applied]) << "move " << move << ": board " << board << " " << what
                                                      << ", then board " << b;
        }
    }
    auto took = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << kMoves << " moves in " << took << " s\n";
    // Every board as the store would bring it back.
    for (std::int32_t board = 1; board <= 5; ++board) {
        auto const& want = model[static_cast<std::size_t>(board - 1)];
        auto sides = sides_of(board);
        for (std::size_t i = 0; i < sides.size(); ++i)
            EXPECT_EQ(app.seam().stored_score(board, sides[i]), want.states[want.applied][i]);
    }
}

namespace {

// A store that keeps its entries in memory and lists the keys of each commit: the writes made
// while the runtime's step was open, told as the step ends.
class CommitListingStore final : public rt::PrefStore {
public:
    std::int32_t get_int(std::string_view key) override { return m_inner.get_int(key); }
    void set_int(std::string_view key, std::int32_t value) override { wrote(key), m_inner.set_int(key, value); }
    float get_float(std::string_view key) override { return m_inner.get_float(key); }
    void set_float(std::string_view key, float value) override { wrote(key), m_inner.set_float(key, value); }
    std::string get_string(std::string_view key) override { return m_inner.get_string(key); }
    void set_string(std::string_view key, std::string_view value) override { wrote(key), m_inner.set_string(key, value); }
    void delete_key(std::string_view key) override { wrote(key), m_inner.delete_key(key); }
    std::optional<rt::PrefValue> find(std::string_view key) override { return m_inner.find(key); }
    bool can_find() const override { return true; }

    std::vector<std::set<std::string>> commits;

protected:
    void end_step() noexcept override
    {
        if (!m_open.empty())
            commits.push_back(std::move(m_open));
        m_open.clear();
    }

private:
    void wrote(std::string_view key)
    {
        m_open.emplace(key);
        if (!in_step())
            end_step();
    }
    rt::PrefStoreMemory m_inner;
    std::set<std::string> m_open;
};

}

// The history entry of a step commits with the step's own writes: a tap's deferred handler (whose
// seam calls before and after it share its commit), a centre step, an undo.
TEST(Undo, AStepAndItsHistoryEntryCommitTogether)
{
    CommitListingStore store;
    store.set_int("HasPlayed", 1);
    store.set_int("DefaultBoard", 3);
    rt::TestRuntime t(store);
    content::register_scenes(t.runtime().scenes());
    t.runtime().load_scene_now("myscene");
    t.run_for(support::kMainSceneSettled);
    MatchSeam& seam = GameController::instance->match_seam();

    store.commits.clear();
    seam.act({ 3, Side::Blue, Step::Up });
    t.run_for(0.3);
    // The centre step and the undo run at once, inside the callback (or the script's step) that
    // asks for them.
    {
        rt::PrefStore::StepScope step(store);
        seam.act({ 2, Side::Centre, Step::Up });
    }
    {
        rt::PrefStore::StepScope step(store);
        seam.undo(3);
    }
    t.run_for(0.3);
    EXPECT_EQ(store.commits, (std::vector<std::set<std::string>> {
                                 { "B3BlueScoreText", "B3UndoApplied", "B3UndoHistory" },
                                 { "B2CenterScoreText", "B2UndoApplied", "B2UndoHistory", "SB2CenterScore" },
                                 { "B3BlueScoreText", "B3UndoApplied" },
                             }));
}

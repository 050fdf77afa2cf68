// The match seam on the real main scene: a side's score on every board, every step routed as a
// tap or a swipe is, and the report of what each step did, at every bound and from a damaged store.

#include "support/Settled.h"
#include "e2e/WhatShows.h"

#include "content/Scenes.h"
#include "core/GameController.h"
#include "core/MatchSeam.h"
#include "runtime/anim/Animator.h"
#include "runtime/scene/Scene.h"
#include "runtime/store/PrefStoreMemory.h"
#include "runtime/testing/TestRuntime.h"
#include "settings/settingManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using match::Action;
using match::Outcome;
using match::Report;
using match::Side;
using match::Step;
using e2e::shown_text;

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

struct Recorder : match::Observer {
    std::vector<Report> reports;
    void step_reported(Report const& r) override { reports.push_back(r); }
};

char const* side_name(Side side)
{
    return side == Side::Blue ? "blue" : side == Side::Red ? "red" : "centre";
}

std::string trace(std::int32_t board, Side side, Step step)
{
    return "board " + std::to_string(board) + " " + side_name(side) + (step == Step::Up ? " up" : " down");
}

// The app started on a store that the test seeded as a played one, showing `board`.
class Match {
public:
    explicit Match(std::int32_t board, rt::PrefStoreMemory::Entries seed = {})
        : m_store(std::make_unique<rt::PrefStoreMemory>(std::move(seed)))
        , m_runtime(std::make_unique<rt::TestRuntime>(*m_store))
    {
        m_store->set_int("HasPlayed", 1);
        m_store->set_int("DefaultBoard", board);
        content::register_scenes(m_runtime->runtime().scenes());
        m_runtime->runtime().load_scene_now("myscene");
        m_runtime->run_for(support::kMainSceneSettled);
        seam().set_observer(&recorder);
    }
    ~Match() { seam().set_observer(nullptr); }

    rt::TestRuntime& t() { return *m_runtime; }
    rt::PrefStoreMemory& store() { return *m_store; }
    GameController& gc() { return *GameController::instance; }
    MatchSeam& seam() { return gc().match_seam(); }

    // The seam's one step, with time for its handler and the cards to settle.
    void act(Action const& action)
    {
        seam().act(action);
        m_runtime->run_for(0.5);
    }

    Recorder recorder;

private:
    std::unique_ptr<rt::PrefStoreMemory> m_store;
    std::unique_ptr<rt::TestRuntime> m_runtime;
};

// The stored entries that make a side show `score`, as the side's own steps leave them.
rt::PrefStoreMemory::Entries seed_score(std::int32_t board, Side side, std::int32_t score)
{
    bool blue = side == Side::Blue;
    switch (board) {
    case 1:
        // After an up step the store holds the counter before it (score + 15 - 1) and "s".
        return { { blue ? "BlueAnimCounter" : "RedAnimCounter", score + 14 }, { blue ? "lastDown" : "lastDownRed", "s" } };
    case 2:
        if (side == Side::Centre)
            return { { "SB2CenterScore", score } };
        return { { blue ? "SB2BlueAnimCounter" : "SB2RedAnimCounter", score + 14 }, { blue ? "SB2lastDown" : "SB2lastDownRed", "s" } };
    case 3:
        return { { blue ? "B3BlueScoreText" : "B3RedScoreText", score } };
    case 4:
        return { { blue ? "B4BlueScoreText" : "B4RedScoreText", score } };
    default: {
        std::int32_t digits = score >= 100 ? score - 100 : score;
        return { { blue ? "SB5TotalLeft" : "SB5TotalRight", score }, { blue ? "SB5Left" : "SB5Right", digits % 10 },
            { blue ? "SB5LeftTenNumberCounter" : "SB5RightTenNumberCounter", digits / 10 } };
    }
    }
}

// The key that holds the side's score (boards 3 to 5 and the centre) or its flip counter.
char const* score_key(std::int32_t board, Side side)
{
    bool blue = side == Side::Blue;
    switch (board) {
    case 1:
        return blue ? "BlueAnimCounter" : "RedAnimCounter";
    case 2:
        return side == Side::Centre ? "SB2CenterScore" : blue ? "SB2BlueAnimCounter" : "SB2RedAnimCounter";
    case 3:
        return blue ? "B3BlueScoreText" : "B3RedScoreText";
    case 4:
        return blue ? "B4BlueScoreText" : "B4RedScoreText";
    default:
        return blue ? "SB5TotalLeft" : "SB5TotalRight";
    }
}


struct SideOf {
    std::int32_t board;
    Side side;
};
std::vector<SideOf> every_side()
{
    std::vector<SideOf> sides;
    for (std::int32_t board = 1; board <= 5; ++board) {
        sides.push_back({ board, Side::Blue });
        sides.push_back({ board, Side::Red });
        if (board == 2)
            sides.push_back({ board, Side::Centre });
    }
    return sides;
}

// The lowest and highest score of a side; the centre's highest is its last card.
std::int32_t lowest(std::int32_t board, Side side) { return board <= 2 && side != Side::Centre ? -15 : 0; }
std::int32_t highest(GameController& gc, Side side)
{
    return side == Side::Centre ? static_cast<std::int32_t>(gc.centerFlips.length() - 1) : 199;
}

// Checks one report of a step on a side that stood at `from`.
void expect_step(Match& m, SideOf s, Step step, std::int32_t from, std::int32_t to)
{
    ASSERT_EQ(m.recorder.reports.size(), 1u);
    Report const& r = m.recorder.reports[0];
    EXPECT_EQ(r.action.board, s.board);
    EXPECT_EQ(r.action.side, s.side);
    EXPECT_EQ(r.action.step, step);
    EXPECT_EQ(r.before, from);
    EXPECT_EQ(r.after, to);
    EXPECT_EQ(r.outcome, from == to ? Outcome::Refused : Outcome::Applied);
    EXPECT_EQ(m.seam().score(s.board, s.side), to);
    EXPECT_EQ(m.seam().stored_score(s.board, s.side), to) << "the store brings back what the board shows";
    if (auto text = shown_text(m.gc(), s.board, s.side)) {
        // The flip cards print a negative score with a true minus sign.
        bool cards = s.board <= 2;
        std::string number = cards && to < 0 ? "\u2212" + std::to_string(-to) : std::to_string(to);
        EXPECT_EQ(*text, number) << "the board shows the seam's score";
    }
    // Every applied step changes the side's own key and tells its value before.
    if (from != to) {
        bool told = false;
        for (auto const& w : r.writes) {
            if (w.key == score_key(s.board, s.side)) {
                told = true;
                EXPECT_NE(w.before, w.after);
            }
        }
        EXPECT_TRUE(told) << "no write of " << score_key(s.board, s.side);
    }
    // A refused step of boards 3 to 5 and the centre writes nothing; a refused down step of a
    // flip side at its lowest card stores its direction marker again, as it always has.
    if (from == to && (s.board > 2 || s.side == Side::Centre || step == Step::Up)) {
        EXPECT_TRUE(r.writes.empty()) << r.writes.size() << " writes, the first " << r.writes.front().key;
    }
}

}

// Board x side x step from the middle of the range and from both bounds: the score before and
// after through the seam, the refusals at every bound, and the board, the store and the seam
// agreeing afterwards.
TEST(MatchSeam, EveryStepOnEverySideFromTheMiddleAndFromBothBounds)
{
    for (SideOf s : every_side()) {
        std::int32_t top = 199;
        if (s.side == Side::Centre) {
            Match probe(2);
            top = highest(probe.gc(), Side::Centre);
        }
        std::int32_t bottom = lowest(s.board, s.side);
        std::int32_t middle = s.side == Side::Centre ? 3 : 57;
        for (std::int32_t from : { bottom, middle, top }) {
            for (Step step : { Step::Up, Step::Down }) {
                SCOPED_TRACE(trace(s.board, s.side, step) + " from " + std::to_string(from));
                Match m(s.board, seed_score(s.board, s.side, from));
                ASSERT_EQ(m.seam().score(s.board, s.side), from) << "seeded";
                m.act({ s.board, s.side, step });
                std::int32_t to = step == Step::Up ? std::min(from + 1, top) : std::max(from - 1, bottom);
                expect_step(m, s, step, from, to);
            }
        }
    }
}

// Stored values that no step writes: the largest and smallest integers, a negative, and a key
// holding a string. The flip sides, board 5 and the centre read them as the nearest bound (a
// string reads 0, so a flip side replays one up step from it); boards 3 and 4 show what is stored,
// as their labels do, and their steps compare against it: nothing rises above 198 or falls from 0
// or less, so no step computes past the ends of an integer.
TEST(MatchSeam, DamagedStoredValuesOnEveryBoard)
{
    struct Damage {
        char const* name;
        std::optional<std::int32_t> number; // nullopt: a string under the key
    };
    Damage const damages[] = { { "largest", kMax }, { "smallest", kMin }, { "negative", -7 }, { "string", std::nullopt } };
    for (SideOf s : every_side()) {
        for (Damage const& d : damages) {
            for (Step step : { Step::Up, Step::Down }) {
                SCOPED_TRACE(trace(s.board, s.side, step) + " from " + d.name);
                rt::PrefStoreMemory::Entries seed;
                if (d.number)
                    seed.emplace(score_key(s.board, s.side), *d.number);
                else
                    seed.emplace(score_key(s.board, s.side), std::string("twelve"));
                if (s.board <= 2 && s.side != Side::Centre)
                    seed.emplace(s.board == 1 ? (s.side == Side::Blue ? "lastDown" : "lastDownRed")
                                              : (s.side == Side::Blue ? "SB2lastDown" : "SB2lastDownRed"),
                        "s");
                Match m(s.board, seed);
                std::int32_t bottom = lowest(s.board, s.side);
                std::int32_t top = highest(m.gc(), s.side);
                std::int32_t read = d.number.value_or(0);
                std::int32_t expected = 0;
                if (s.board == 3 || s.board == 4) {
                    expected = read;
                } else if (s.board <= 2 && s.side != Side::Centre) {
                    // The stored counter n replays n + 1 up steps, within the cards.
                    std::int64_t counter = std::clamp<std::int64_t>(static_cast<std::int64_t>(read) + 1, 0, 214);
                    expected = static_cast<std::int32_t>(counter) - 15;
                } else {
                    expected = std::clamp(read, bottom, top);
                }
                EXPECT_EQ(m.seam().score(s.board, s.side), expected);
                EXPECT_EQ(m.seam().stored_score(s.board, s.side), expected);
                EXPECT_EQ(m.gc().match_seam().score(s.board, s.side),
                    s.side == Side::Blue ? settingManager::instance->current_selected_scoreboard_Twblue(s.board)
                    : s.side == Side::Red ? settingManager::instance->current_selected_scoreboard_Twred(s.board)
                                          : m.seam().score(s.board, s.side))
                    << "sharing sends the seam's score";

                m.act({ s.board, s.side, step });
                ASSERT_EQ(m.recorder.reports.size(), 1u);
                Report const& r = m.recorder.reports[0];
                EXPECT_EQ(r.before, expected);
                std::int32_t to = expected;
                if (s.board == 3 || s.board == 4) {
                    if (step == Step::Up && expected <= 198)
                        to = expected + 1;
                    if (step == Step::Down && expected > 0)
                        to = expected - 1;
                } else {
                    to = step == Step::Up ? std::min(expected + 1, top) : std::max(expected - 1, bottom);
                }
                EXPECT_EQ(r.after, to);
                EXPECT_EQ(r.outcome, to == expected ? Outcome::Refused : Outcome::Applied);
                EXPECT_EQ(m.seam().score(s.board, s.side), to);
            }
        }
    }
}

// The seam asks of each board exactly what a tap or a downward swipe on a half asks: the effect
// of boards 3 and 4 restarted at once, the side's handler by name after 0.1 s (board 1's blue
// down step after 0.01 s), board 2's centre step at once.
TEST(MatchSeam, RoutesEachStepAsAGestureDoes)
{
    struct Case {
        std::int32_t board;
        Side side;
        Step step;
        char const* call; // nullptr: run at once
        float delay;
        char const* effect; // the effect state then playing, or nullptr
    };
    Case const cases[] = {
        { 1, Side::Blue, Step::Up, "B1BlueScoreTextClick", 0.1f, nullptr },
        { 1, Side::Blue, Step::Down, "B1BlueScoreTextClickDown", 0.01f, nullptr },
        { 1, Side::Red, Step::Up, "B1RedScoreTextClick", 0.1f, nullptr },
        { 1, Side::Red, Step::Down, "B1RedScoreTextClickDown", 0.1f, nullptr },
        { 2, Side::Blue, Step::Up, "BlueScoreTextClick", 0.1f, nullptr },
        { 2, Side::Blue, Step::Down, "BlueScoreTextClickDown", 0.1f, nullptr },
        { 2, Side::Red, Step::Up, "RedScoreTextClick", 0.1f, nullptr },
        { 2, Side::Red, Step::Down, "RedScoreTextClickDown", 0.1f, nullptr },
        { 2, Side::Centre, Step::Up, nullptr, 0, nullptr },
        { 2, Side::Centre, Step::Down, nullptr, 0, nullptr },
        { 3, Side::Blue, Step::Up, "B3BlueScoreTextClick", 0.1f, "SB3FadeINfadeOut" },
        { 3, Side::Blue, Step::Down, "B3BlueScoreTextClickDown", 0.1f, "SB3FadeINfadeOut" },
        { 3, Side::Red, Step::Up, "B3RedScoreTextClick", 0.1f, "SB3FadeINfadeOutRightSide" },
        { 3, Side::Red, Step::Down, "B3RedScoreTextClickDown", 0.1f, "SB3FadeINfadeOutRightSide" },
        { 4, Side::Blue, Step::Up, "B4BlueScoreTextClick", 0.1f, "SB4Blink" },
        { 4, Side::Blue, Step::Down, "B4BlueScoreTextClickDown", 0.1f, "SB4Blink" },
        { 4, Side::Red, Step::Up, "B4RedScoreTextClick", 0.1f, "SB4BlinkRightSide" },
        { 4, Side::Red, Step::Down, "B4RedScoreTextClickDown", 0.1f, "SB4BlinkRightSide" },
        { 5, Side::Blue, Step::Up, "SB5LeftSideClick", 0.1f, nullptr },
        { 5, Side::Blue, Step::Down, "SB5LeftSideClickDown", 0.1f, nullptr },
        { 5, Side::Red, Step::Up, "SB5RightSideClick", 0.1f, nullptr },
        { 5, Side::Red, Step::Down, "SB5RightSideClickDown", 0.1f, nullptr },
    };
    Match m(1, seed_score(2, Side::Centre, 2));
    for (auto const& c : cases) {
        SCOPED_TRACE(trace(c.board, c.side, c.step));
        rt::Animator* effects = c.board == 3 ? &*m.gc().SB3Anim : c.board == 4 ? &*m.gc().ScoreBoard4anim : nullptr;
        for (long i = 0; i < 5; ++i)
            m.gc().ScoreBoards.at(i).set_active(i == c.board - 1);
        if (c.effect) {
            // Half way through the effect, so that a restart shows.
            effects->play_from_start(c.effect);
            m.t().run_for(0.3);
        }
        m.recorder.reports.clear();
        float now = m.t().runtime().clock().time();
        m.seam().act({ c.board, c.side, c.step });
        auto pending = m.t().runtime().scene()->pending_invokes(m.gc());
        if (c.call) {
            ASSERT_EQ(pending.size(), 1u);
            EXPECT_EQ(pending[0].method, c.call);
            EXPECT_NEAR(pending[0].due - now, c.delay, 1e-4);
            EXPECT_TRUE(m.recorder.reports.empty()) << "told once the handler has run";
        } else {
            EXPECT_TRUE(pending.empty());
            EXPECT_EQ(m.recorder.reports.size(), 1u) << "the centre steps run at once";
        }
        if (c.effect) {
            m.t().frame();
            int layer = 0;
            while (layer < static_cast<int>(effects->layer_count()) && effects->current_state(layer) != c.effect)
                ++layer;
            ASSERT_LT(layer, static_cast<int>(effects->layer_count())) << c.effect << " is not playing";
            EXPECT_LT(effects->state_time(layer), 0.05f) << "restarted";
        }
        m.t().run_for(0.2);
        EXPECT_EQ(m.recorder.reports.size(), 1u);
    }
    // No side for the board: nothing happens.
    m.recorder.reports.clear();
    m.seam().act({ 3, Side::Centre, Step::Up });
    m.seam().act({ 6, Side::Blue, Step::Up });
    m.seam().act({ 0, Side::Red, Step::Down });
    EXPECT_TRUE(m.t().runtime().scene()->pending_invokes(m.gc()).empty());
    m.t().run_for(0.2);
    EXPECT_TRUE(m.recorder.reports.empty());
}

// A side swap swaps the halves of the board shown, and the next swaps them back, whichever way
// the finger went; it is told applied, with no writes.
TEST(MatchSeam, ASideSwapSwapsTheShownBoardsHalvesAndTheNextSwapsThemBack)
{
    for (std::int32_t board = 1; board <= 5; ++board) {
        for (auto toward : { match::Toward::Left, match::Toward::Right }) {
            SCOPED_TRACE("board " + std::to_string(board) + (toward == match::Toward::Left ? " leftward" : " rightward"));
            Match m(board);
            auto& view = m.gc().ScoreBoards.at(board - 1);
            auto* blue = view.find("Blue");
            auto* red = view.find("Red");
            ASSERT_TRUE(blue && red);
            float blue_x = blue->transform().local_position().x;
            float red_x = red->transform().local_position().x;
            ASSERT_LT(blue_x, red_x);
            m.seam().act({ board, Side::Blue, Step::SwapSides, toward });
            m.t().run_for(0.7);
            EXPECT_GT(blue->transform().local_position().x, red->transform().local_position().x) << "swapped";
            ASSERT_EQ(m.recorder.reports.size(), 1u);
            EXPECT_EQ(m.recorder.reports[0].outcome, Outcome::Applied);
            EXPECT_TRUE(m.recorder.reports[0].writes.empty());
            m.seam().act({ board, Side::Blue, Step::SwapSides, toward });
            m.t().run_for(0.7);
            EXPECT_FLOAT_EQ(blue->transform().local_position().x, blue_x) << "back";
            EXPECT_FLOAT_EQ(red->transform().local_position().x, red_x);
        }
    }
}

// The real pointer through the dispatcher reaches the seam: each tap and swipe is told once its
// handler has run, with the store's keys as they were and are. Board 1's quicker blue down step is
// told before an earlier tap's step, each with its own before and after.
TEST(MatchSeam, GesturesReachTheSeamAndEachStepIsToldWithItsWrites)
{
    Match m(1, seed_score(1, Side::Blue, 4));
    rt::Vec2 const left { 320, 300 };
    m.store().set_int("B1BlueScoreText", 30);
    m.t().tap(left);
    m.t().frame();
    m.t().pointer_down(left);
    m.t().frame();
    m.t().pointer_up({ 320, 260 });
    m.t().frame();
    m.t().run_for(0.3);
    ASSERT_EQ(m.recorder.reports.size(), 2u);
    Report const& down = m.recorder.reports[0];
    Report const& up = m.recorder.reports[1];
    EXPECT_EQ(down.action.step, Step::Down);
    EXPECT_EQ(down.before, 4);
    EXPECT_EQ(down.after, 3);
    EXPECT_EQ(up.action.step, Step::Up);
    EXPECT_EQ(up.before, 3);
    EXPECT_EQ(up.after, 4);
    // The down step stored its counter (19, as it stood) and marker; the label count went down.
    EXPECT_EQ(down.writes, (std::vector<match::Write> { { "BlueAnimCounter", 18, 19 }, { "lastDown", std::string("s"), std::string("lastDown") },
                               { "B1BlueScoreText", 30, 29 } }));
    EXPECT_EQ(up.writes, (std::vector<match::Write> { { "BlueAnimCounter", 19, 18 }, { "lastDown", std::string("lastDown"), std::string("s") },
                             { "B1BlueScoreText", 29, 30 } }));
    EXPECT_EQ(m.seam().score(1, Side::Blue), 4);
    EXPECT_EQ(m.seam().stored_score(1, Side::Blue), 4);
}

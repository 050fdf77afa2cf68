/*
 * Starts the boards on an empty, a partly filled or an already played store and checks what
 * start-up leaves in the store, the controller and the scene. Most tests go through BoardFixture
 * and share one check of the finished first run, which compares the store with the expected one
 * and then reads the scores. The test of the write order instead puts a recording wrapper between
 * the runtime and a memory store, so that changes in the scene can be placed among the writes. The
 * last two tests cover starts where HasPlayed is already set, which must keep what the store
 * holds.
 */
#include "boards/support/BoardFixture.h"
#include "core/FirstRunDefaults.h"
#include "core/MatchSeam.h"
#include "runtime/scene/Scene.h"
#include "runtime/store/PrefStoreMemory.h"
#include "runtime/testing/StoreListing.h"
#include "runtime/testing/TestRuntime.h"
#include "support/FirstRunStore.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using fixture::BoardFixture;
using fixture::Stack;
using Cards = std::vector<long>;

namespace {

// Compares whole listings rather than single keys, so a leftover or extra entry fails as well as a
// missing one. The scores are then read through the match functions, since the stored counters
// stand at 14, not 0, when the score is zero.
void expect_first_run_done(BoardFixture& f)
{
    EXPECT_EQ(rt::listing(f.store().entries()), rt::listing(support::first_run_store()));
    for (std::int32_t board : { 1, 2 }) {
        for (match::Side side : { match::Side::Blue, match::Side::Red, match::Side::Centre }) {
            // Not every board has all three sides, so a side the board lacks is skipped rather
            // than read.
            if (match::has_side(board, side)) {
                EXPECT_EQ(match::score(f.gc(), f.store(), board, side), 0) << "board " << board << " side " << static_cast<int>(side);
            }
        }
    }
}

// Passes every call on to the store it wraps, recording each write, and lets a test look at the
// scene just before each write.
class RecordingStore final : public rt::PrefStore {
public:
    explicit RecordingStore(rt::PrefStore& store)
        : m_store(store)
    {
    }

    std::vector<std::string> writes;
    // May be left empty. It runs before the write is recorded or passed on, so it sees the store
    // without the new value.
    std::function<void()> before_write;

    std::int32_t get_int(std::string_view key) override { return m_store.get_int(key); }
    float get_float(std::string_view key) override { return m_store.get_float(key); }
    std::string get_string(std::string_view key) override { return m_store.get_string(key); }
    void set_int(std::string_view key, std::int32_t value) override
    {
        record(std::string(key) + " := " + std::to_string(value));
        m_store.set_int(key, value);
    }
    void set_float(std::string_view key, float value) override
    {
        // to_string prints a float with six decimals, so 1.5 is recorded as 1.500000.
        record(std::string(key) + " := " + std::to_string(value));
        m_store.set_float(key, value);
    }
    void set_string(std::string_view key, std::string_view value) override
    {
        record(std::string(key) + " := \"" + std::string(value) + "\"");
        m_store.set_string(key, value);
    }
    void delete_key(std::string_view key) override
    {
        record("delete " + std::string(key));
        m_store.delete_key(key);
    }

private:
    void record(std::string write)
    {
        // Calling an empty std::function throws, hence the test.
        if (before_write)
            before_write();
        writes.push_back(std::move(write));
    }

    // Not owned: the wrapped store must outlive this one.
    rt::PrefStore& m_store;
};

}

TEST(FirstRun, StartUpOnAFreshStoreEndsWithTheDefaultsAndEveryScoreAtZero)
{
    BoardFixture f;
    f.boot();
    expect_first_run_done(f);
    // The field keeps what was read at the start, so it is still 0 although the store's HasPlayed
    // is 1 by now.
    EXPECT_EQ(f.gc().hasPlayed, 0);
    EXPECT_TRUE(f.view(0).active_self());
    // Board 1 has blue as the away team; the defaults of boards 2 to 5 have it the other way
    // round.
    EXPECT_EQ(f.gc().B1InputBlue->text(), "Away Team");
    EXPECT_EQ(f.gc().B1InputRed->text(), "Home Team");
    EXPECT_EQ(f.shown(Stack::B2Blue), (Cards { 15 }));
    EXPECT_EQ(f.shown(Stack::B2Red), (Cards { 14, 15 }));
    EXPECT_EQ(f.shown(Stack::Centre), (Cards { 0 }));
}

TEST(FirstRun, WakeWritesTheDefaultsInOrderWithHasPlayedLast)
{
    // Declared in this order because each object refers to the one before, and destruction runs in
    // reverse.
    rt::PrefStoreMemory memory;
    RecordingStore store(memory);
    rt::TestRuntime t(store);

    fixture::Scene built;
    bool cards_hidden = false;
    store.before_write = [&] {
        // Until the load callback has filled the scene there are no cards to look at, and once the
        // marker is in, it must not be added again.
        if (cards_hidden || !built.controller)
            return;
        auto hidden = [&](Stack stack, long i) {
            return !built.stacks[static_cast<std::size_t>(stack)][static_cast<std::size_t>(i)]->object().active_self();
        };
        if (hidden(Stack::B2Blue, 13) && hidden(Stack::B2Blue, 15) && hidden(Stack::B2Red, 13) && hidden(Stack::B2Red, 15)) {
            cards_hidden = true;
            // The hook runs before the current write is appended, so the marker lands just ahead
            // of it: here before SB2BlueAnimCounter, the first write to find all four cards
            // hidden.
            store.writes.push_back("board 2 cards 13 and 15 hidden");
        }
    };
    t.load("boards", [&](rt::Scene& scene) { built = fixture::build_scene(scene, {}); });

    // Comparing the whole vector fixes order and number of writes. HasPlayed has to come last, or
    // a run cut short could pass for a finished one.
    EXPECT_EQ(store.writes,
        (std::vector<std::string> {
            "SB5TotalLeft := 0",
            "SB5TotalRight := 0",
            "DefaultBoard := 1",
            "BlueScoreText := 0",
            "RedScoreText := 0",
            "B1BlueScoreText := 0",
            "B1RedScoreText := 0",
            "B1BlueTeamName := \"Away Team\"",
            "B1RedTeamName := \"Home Team\"",
            "B2BlueTeamName := \"Home Team\"",
            "B2RedTeamName := \"Away Team\"",
            "B3BlueTeamName := \"Home Team\"",
            "B3RedTeamName := \"Away Team\"",
            "B4BlueTeamName := \"Home Team\"",
            "B4RedTeamName := \"Away Team\"",
            "B5BlueTeamName := \"Home Team\"",
            "B5RedTeamName := \"Away Team\"",
            "B3BlueScoreText := 0",
            "B3RedScoreText := 0",
            "B4BlueScoreText := 0",
            "B4RedScoreText := 0",
            "SB2lastDown := \"s\"",
            "lastDownRed := \"s\"",
            "lastDown := \"s\"",
            "SB2lastDownRed := \"s\"",
            "board 2 cards 13 and 15 hidden",
            "SB2BlueAnimCounter := 14",
            "SB2RedAnimCounter := 14",
            "BlueAnimCounter := 14",
            "RedAnimCounter := 14",
            "HasPlayed := 1",
        }));
    EXPECT_EQ(built.controller->SB1Bscore, 14);
}

TEST(FirstRun, ARunCutShortAfterAnyDefaultIsDoneAgainAtTheNextStart)
{
    auto const defaults = first_run::defaults();
    // Runs from 0, an empty store, to one short of the full list; the full list would be a
    // finished run.
    for (std::size_t written = 0; written < defaults.size(); ++written) {
        SCOPED_TRACE("cut short after " + std::to_string(written) + " defaults");
        BoardFixture f;
        first_run::write(f.store(), defaults.first(written));
        f.boot();
        EXPECT_EQ(f.gc().hasPlayed, 0);
        expect_first_run_done(f);
    }
}

TEST(FirstRun, LaterStartWritesNoDefaultsAndResetsNothing)
{
    BoardFixture f;
    f.boot();
    f.gc().B1BlueScoreTextClick();
    f.gc().B1BlueScoreTextClick();
    f.gc().B1BlueScoreTextClick();
    // These three values differ from the defaults (Home Team, 0 and 1), so a second first run
    // would show in each.
    f.store().set_string("B3BlueTeamName", "Lions");
    f.store().set_int("B3BlueScoreText", 7);
    f.store().set_int("DefaultBoard", 3);

    f.restart();
    EXPECT_EQ(f.gc().hasPlayed, 1);
    EXPECT_EQ(f.store().get_string("B3BlueTeamName"), "Lions");
    EXPECT_EQ(f.store().get_int("B3BlueScoreText"), 7);
    EXPECT_EQ(f.store().get_int("DefaultBoard"), 3);
    // A first run would have put this counter back to 14.
    EXPECT_EQ(f.gc().BlueAnimCounter, 18);
    EXPECT_EQ(f.store().get_int("B1RedScoreText"), 45) << "moved by the restore only, not by a reset";
    EXPECT_EQ(f.shown(Stack::B2Blue), (Cards { 14, 15 })) << "board 2's blue card 14 is hidden on the first run only";
}

TEST(StartUp, ShowsBoardOneKeepsTheScreenOnAndShowsThePauseFace)
{
    BoardFixture f;
    // Without this the first run would overwrite both totals below with 0.
    f.store().set_int("HasPlayed", 1);
    f.store().set_int("SB5TotalLeft", 7);
    f.store().set_int("SB5TotalRight", 9);
    f.start();
    // Views count from 0, so this is board 1, shown although the test stores no DefaultBoard.
    EXPECT_TRUE(f.view(0).active_self());
    for (int i = 1; i < 5; ++i)
        EXPECT_FALSE(f.view(i).active_self()) << i;
    EXPECT_TRUE(f.t().clock().never_sleep());
    EXPECT_TRUE(f.scene().pause_image->active_self());
    EXPECT_FALSE(f.scene().start_image->active_self());
    EXPECT_EQ(f.gc().SB5TotalScoreLeft, 7);
    EXPECT_EQ(f.gc().SB5TotalScoreRight, 9);
    EXPECT_TRUE(f.gc().is_invoking("ScoreBoard2_Center_Startup"));
}

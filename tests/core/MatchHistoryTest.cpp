// A board's undo history as text in the store: any key and any value come back as they went, a
// damaged text reads as no history, and the history keeps its order, its redo tail and its limit.

#include "core/MatchHistory.h"

#include "runtime/store/PrefStoreMemory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using match::Change;
using match::HistoryEntry;

HistoryEntry step(std::int32_t from, std::int32_t to) { return { { { "B3BlueScoreText", from, to } } }; }

}

TEST(MatchHistory, EveryKeyAndValueComesBackAsItWent)
{
    std::string nul("a\0b", 3);
    std::vector<HistoryEntry> const entries {
        { { { "B1BlueTeamName", std::string("Away Team"), std::string("3:E1;s-i;f") } } },
        { { { "plain", std::int32_t { 0 }, std::nullopt }, { "", std::nullopt, std::string() },
            { "E2;5:", std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max() },
            { nul, std::string(nul + "\n\xF0\x9F\x8F\x86"), -1 }, { "ratio", 0.1f, -0.0f } } },
        {},
        { { { "12:key", std::numeric_limits<float>::infinity(), std::string("12:") } } },
    };
    std::string text = match::encode(entries);
    auto back = match::decode(text);
    ASSERT_TRUE(back.has_value()) << text;
    EXPECT_EQ(*back, entries);
    EXPECT_EQ(match::decode(""), std::vector<HistoryEntry> {});
}

// Every cut of a whole text, and a few texts no encoding gives, read as damaged, never as a
// shorter or different history.
TEST(MatchHistory, ADamagedTextIsNoHistory)
{
    std::string first = match::encode({ step(3, 4) });
    std::string text = first + match::encode({ { { { "B3RedTeamName", std::string("Home Team"), std::nullopt } } } });
    for (std::size_t cut = 1; cut < text.size(); ++cut) {
        SCOPED_TRACE(text.substr(0, cut));
        auto back = match::decode(text.substr(0, cut));
        if (cut == first.size()) {
            EXPECT_EQ(back, std::vector<HistoryEntry> { step(3, 4) }) << "a whole entry";
        } else {
            EXPECT_FALSE(back.has_value());
        }
    }
    for (char const* damaged : { "x", "E", "E1;", "E-1;", "E1;99:key-", "E1;3:key-", "E1;3:keyi12-", "E1;3:keyz-", "E99999999999999999999;",
             "E1;3:keyf4294967296;-", "E1;3:keyi2147483648;-" }) {
        SCOPED_TRACE(damaged);
        EXPECT_FALSE(match::decode(damaged).has_value());
    }
}

// A step after undos drops them; past the limit the oldest step goes; both keys reach the store
// and load back.
TEST(MatchHistory, KeepsOrderDropsTheRedoTailAndForgetsTheOldestPastTheLimit)
{
    rt::PrefStoreMemory store;
    auto history = match::BoardHistory::load(store, 3);
    EXPECT_EQ(history.to_undo(), nullptr);
    EXPECT_EQ(history.to_redo(), nullptr);
    history.push(store, step(0, 1));
    history.push(store, step(1, 2));
    history.push(store, step(2, 3));
    history.undone(store);
    history.undone(store);
    ASSERT_NE(history.to_redo(), nullptr);
    EXPECT_EQ(*history.to_redo(), step(1, 2));
    EXPECT_EQ(*history.to_undo(), step(0, 1));

    auto loaded = match::BoardHistory::load(store, 3);
    EXPECT_EQ(loaded.entries(), history.entries());
    EXPECT_EQ(loaded.applied(), 1u);

    loaded.push(store, step(1, 7));
    EXPECT_EQ(loaded.entries(), (std::vector<HistoryEntry> { step(0, 1), step(1, 7) }));
    EXPECT_EQ(loaded.to_redo(), nullptr);

    for (std::int32_t i = 0; i < 250; ++i)
        loaded.push(store, step(i, i + 1));
    EXPECT_EQ(loaded.entries().size(), match::kHistoryLimit);
    EXPECT_EQ(loaded.entries().front(), step(50, 51));
    EXPECT_EQ(loaded.entries().back(), step(249, 250));
    EXPECT_EQ(match::BoardHistory::load(store, 3).entries(), loaded.entries());
    EXPECT_EQ(store.get_int(match::applied_key(3)), 200);
    EXPECT_TRUE(match::BoardHistory::load(store, 4).entries().empty()) << "each board its own";

    // An applied count outside the entries reads as the nearest bound; a damaged text as none.
    store.set_int(match::applied_key(3), 900);
    EXPECT_EQ(match::BoardHistory::load(store, 3).applied(), 200u);
    store.set_int(match::applied_key(3), -4);
    EXPECT_EQ(match::BoardHistory::load(store, 3).applied(), 0u);
    store.set_string(match::history_key(3), "E1;broken");
    EXPECT_TRUE(match::BoardHistory::load(store, 3).entries().empty());
}

// apply() writes each key by its own type and deletes a key that held nothing.
TEST(MatchHistory, ApplyWritesValuesByTypeAndDeletesWhatHeldNothing)
{
    rt::PrefStoreMemory store;
    store.set_int("a", 5);
    store.set_string("b", "x");
    HistoryEntry entry { { { "a", std::nullopt, std::int32_t { 5 } }, { "b", std::string("y"), std::string("x") },
        { "c", 1.5f, std::nullopt } } };
    match::apply(store, entry, match::Direction::Back);
    EXPECT_EQ(store.find("a"), std::nullopt);
    EXPECT_EQ(store.find("b"), rt::PrefValue(std::string("y")));
    EXPECT_EQ(store.find("c"), rt::PrefValue(1.5f));
    match::apply(store, entry, match::Direction::Forward);
    EXPECT_EQ(store.find("a"), rt::PrefValue(std::int32_t { 5 }));
    EXPECT_EQ(store.find("b"), rt::PrefValue(std::string("x")));
    EXPECT_EQ(store.find("c"), std::nullopt);
}

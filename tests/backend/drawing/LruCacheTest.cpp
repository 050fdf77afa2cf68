#include "backend/sdl/drawing/LruCache.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using backend::LruCache;

TEST(LruCache, DropsTheLeastRecentlyUsedBeyondItsCapacity)
{
    LruCache<std::string, int> cache(3, 1000);
    cache.insert("a", 1, 1);
    cache.insert("b", 2, 1);
    cache.insert("c", 3, 1);
    ASSERT_NE(cache.find("a"), nullptr); // "a" is now the most recent, "b" the least
    cache.insert("d", 4, 1);
    EXPECT_EQ(cache.find("b"), nullptr);
    EXPECT_EQ(*cache.find("a"), 1);
    EXPECT_EQ(*cache.find("c"), 3);
    EXPECT_EQ(*cache.find("d"), 4);
    EXPECT_EQ(cache.size(), 3u);
}

TEST(LruCache, KeepsTheTotalCostBoundedButAlwaysTheTwoNewestEntries)
{
    LruCache<int, std::unique_ptr<int>> cache(100, 10);
    cache.insert(1, std::make_unique<int>(1), 4);
    cache.insert(2, std::make_unique<int>(2), 4);
    cache.insert(3, std::make_unique<int>(3), 4); // 12 > 10: entry 1 goes
    EXPECT_EQ(cache.find(1), nullptr);
    EXPECT_EQ(cache.cost(), 8u);
    // Far above the bound on its own: it stays, and so does the entry used just before it, whose
    // texture may still be waiting to be drawn.
    ASSERT_NE(cache.find(2), nullptr);
    int* before = cache.find(2)->get();
    cache.insert(4, std::make_unique<int>(4), 50);
    EXPECT_EQ(cache.size(), 2u);
    ASSERT_NE(cache.find(2), nullptr);
    EXPECT_EQ(cache.find(2)->get(), before);
    EXPECT_EQ(**cache.find(4), 4);
    EXPECT_EQ(cache.find(3), nullptr);
    EXPECT_EQ(cache.cost(), 54u);
}

TEST(LruCache, ReplacingAKeyReplacesItsCost)
{
    LruCache<int, int> cache(10, 10);
    cache.insert(1, 1, 6);
    cache.insert(1, 2, 3);
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(cache.cost(), 3u);
    EXPECT_EQ(*cache.find(1), 2);
    cache.erase_if([](int, int value) { return value == 2; });
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_EQ(cache.cost(), 0u);
}

TEST(LruCache, OnTrimKeepsEveryEntryUntilTrimmed)
{
    // Entries put together for one frame all stay until the frame is done; trim() then keeps what
    // eviction on insert would have kept.
    LruCache<int, int> cache(2, 1000, LruCache<int, int>::Eviction::OnTrim);
    for (int i = 0; i < 5; ++i)
        cache.insert(i, i, 1);
    EXPECT_EQ(cache.size(), 5u);
    cache.trim();
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_NE(cache.find(4), nullptr);
    EXPECT_NE(cache.find(3), nullptr);
    EXPECT_EQ(cache.find(2), nullptr);
}

TEST(LruCache, TrimPassesOverTheEntriesItIsToldToKeep)
{
    // An old entry that is to stay survives the trim; the others go oldest first, and the kept one
    // still counts against the bounds.
    LruCache<int, int> cache(3, 1000, LruCache<int, int>::Eviction::OnTrim);
    for (int i = 0; i < 6; ++i)
        cache.insert(i, i, 1);
    cache.trim([](int value) { return value == 1; });
    EXPECT_EQ(cache.size(), 3u);
    for (int i : { 5, 4, 1 })
        EXPECT_NE(cache.find(i), nullptr) << i;
    for (int i : { 0, 2, 3 })
        EXPECT_EQ(cache.find(i), nullptr) << i;
}

/*
 * Checks how a team colour is compared, read from a preference store and written back. Reading and
 * writing go through four keys, one per channel, and a colour that counts as absent comes back as
 * `nullopt`. The tests share no state: each builds its own in-memory stores, so they can run in
 * any order.
 */
#include "settings/TeamColours.h"

#include "runtime/store/PrefStoreMemory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Equal below a squared distance of 1e-10 in 32-bit floats: one component 1e-5 apart is too far,
// four components each 4.9e-6 apart (9.6e-11 summed) are the same colour.
TEST(TeamColours, SameColourIsTheSquaredDifferenceRuleInFloats)
{
    struct Case {
        rt::Color a;
        rt::Color b;
        bool same;
    };
    float const d = 4.9e-6f;
    // The second case sits just over the limit: 0.99999f is about 1.0014e-5 below 1, which squares
    // to about 1.003e-10. A NAN channel makes the sum NAN, which is not below any limit.
    Case const cases[] = {
        { { 0, 0, 0, 1 }, { 0, 0, 0, 1 }, true },
        { { 0, 0, 0, 1 }, { 0, 0, 0, 0.99999f }, false },
        { { 0, 0, 0, 1 }, { 0, 0, 0, 0.999999f }, true },
        { { 0.5f, 0.5f, 0.5f, 0.5f }, { 0.5f + d, 0.5f + d, 0.5f + d, 0.5f + d }, true },
        { { 0, 0, 0, 1 }, { 0, 0, 0, 0 }, false },
        { { 0, 0, 1, 1 }, { 1, 0, 0, 1 }, false },
        { { 0, 0, 0, 1 }, { NAN, 0, 0, 1 }, false },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.b.a);
        EXPECT_EQ(team_colours::same_colour(c.a, c.b), c.same);
        // The swapped call puts the NAN on the left as well.
        EXPECT_EQ(team_colours::same_colour(c.b, c.a), c.same);
    }
}

TEST(TeamColours, OnlyAColourOfFourZeroesIsAbsent)
{
    team_colours::ColourKeys const keys { "SB1R", "SB1G", "SB1B", "SB1A" };
    rt::PrefStoreMemory empty;
    EXPECT_EQ(team_colours::stored_colour(empty, keys), std::nullopt);
    rt::PrefStoreMemory zeroes({ { "SB1R", 0.0f }, { "SB1G", 0.0f }, { "SB1B", 0.0f }, { "SB1A", 0.0f } });
    EXPECT_EQ(team_colours::stored_colour(zeroes, keys), std::nullopt);
    // Channels with no entry read as 0, so red alone gives { 1, 0, 0, 0 }: zero alpha does not
    // make a colour absent.
    rt::PrefStoreMemory transparent_red({ { "SB1R", 1.0f } });
    EXPECT_EQ(team_colours::stored_colour(transparent_red, keys), (rt::Color { 1, 0, 0, 0 }));
    rt::PrefStoreMemory black({ { "SB1A", 1.0f } });
    EXPECT_EQ(team_colours::stored_colour(black, keys), (rt::Color { 0, 0, 0, 1 }));

    rt::PrefStoreMemory written;
    team_colours::store_colour(written, keys, { 0.25f, 0.5f, 0.75f, 1 });
    EXPECT_EQ(written.entries(),
        (rt::PrefStoreMemory::Entries { { "SB1A", 1.0f }, { "SB1B", 0.75f }, { "SB1G", 0.5f }, { "SB1R", 0.25f } }));
}

// A stored channel that is not a finite number makes the whole colour absent, whichever channel it
// is, and such a colour is never written.
TEST(TeamColours, AColourWithAChannelThatIsNotAFiniteNumberIsAbsentAndNeverWritten)
{
    team_colours::ColourKeys const keys { "SB1R", "SB1G", "SB1B", "SB1A" };
    char const* const channels[] = { "SB1R", "SB1G", "SB1B", "SB1A" };
    for (float bad : { NAN, INFINITY, -INFINITY }) {
        for (char const* channel : channels) {
            SCOPED_TRACE(std::string(channel) + " = " + std::to_string(bad));
            rt::PrefStoreMemory::Entries entries { { "SB1R", 0.5f }, { "SB1G", 0.25f }, { "SB1B", 0.75f }, { "SB1A", 1.0f } };
            entries[channel] = bad;
            rt::PrefStoreMemory store(entries);
            EXPECT_EQ(team_colours::stored_colour(store, keys), std::nullopt);

            rt::PrefStoreMemory written;
            // The channel is picked below by comparing pointers, which works because `channel` is
            // copied out of `channels`; that array must stay in r, g, b, a order.
            rt::Color colour { 0.5f, 0.25f, 0.75f, 1 };
            (channel == channels[0] ? colour.r : channel == channels[1] ? colour.g : channel == channels[2] ? colour.b : colour.a) = bad;
            team_colours::store_colour(written, keys, colour);
            // The three finite channels must not be written either.
            EXPECT_EQ(written.entries(), rt::PrefStoreMemory::Entries {});
        }
    }
}
}

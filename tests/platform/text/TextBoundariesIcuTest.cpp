#include "platform/text/TextBoundariesIcu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

rt::TextBoundariesIcu const icu;

// The text cut at its boundaries, one string per user-perceived character.
std::vector<std::string> characters(std::string const& text)
{
    auto boundaries = icu.grapheme_boundaries(text);
    std::vector<std::string> out;
    for (std::size_t i = 0; i + 1 < boundaries.size(); ++i)
        out.push_back(text.substr(boundaries[i], boundaries[i + 1] - boundaries[i]));
    return out;
}

}

TEST(Graphemes, EachUserPerceivedCharacterIsOneWhateverItsCodePoints)
{
    struct Case {
        char const* name;
        std::string text;
        std::vector<std::string> characters;
    };
    Case const cases[] = {
        { "ASCII", "Ann 2", { "A", "n", "n", " ", "2" } },
        { "empty", "", {} },
        // man, ZWJ, woman, ZWJ, girl, ZWJ, boy: seven code points.
        { "family emoji", "Go \U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466!",
            { "G", "o", " ", "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466", "!" } },
        { "emoji with skin tone", "\U0001F44D\U0001F3FD\U0001F44D", { "\U0001F44D\U0001F3FD", "\U0001F44D" } },
        // Two regional indicators make a flag; the next two the next flag.
        { "flags", "\U0001F1F9\U0001F1F7\U0001F1E9\U0001F1EA", { "\U0001F1F9\U0001F1F7", "\U0001F1E9\U0001F1EA" } },
        { "combining accents", "e\u0301\u0302x", { "e\u0301\u0302", "x" } },
        { "precomposed and decomposed", "\u00E9e\u0301", { "\u00E9", "e\u0301" } },
        // Namaste: na, ma, the conjunct s-virama-t with its vowel sign e.
        { "Devanagari conjunct and matra", "\u0928\u092E\u0938\u094D\u0924\u0947", { "\u0928", "\u092E", "\u0938\u094D\u0924\u0947" } },
        // Kshi: ka, virama, ssa, vowel sign i, then ra with vowel sign aa.
        { "Devanagari kshi", "\u0915\u094D\u0937\u093F\u0930\u093E", { "\u0915\u094D\u0937\u093F", "\u0930\u093E" } },
        { "Devanagari virama at the end", "\u0915\u094D", { "\u0915\u094D" } },
        { "Bengali conjunct", "\u0995\u09CD\u09B7", { "\u0995\u09CD\u09B7" } },
        { "Hangul syllable from jamo", "\u1100\u1161\u11A8\uAC00", { "\u1100\u1161\u11A8", "\uAC00" } },
        { "CRLF", "a\r\nb", { "a", "\r\n", "b" } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(characters(c.text), c.characters);
        EXPECT_EQ(rt::grapheme_count(icu, c.text), c.characters.size());
    }
}

TEST(Graphemes, StepsGoToTheNeighbouringBoundaries)
{
    std::string const family = "\U0001F468\u200D\U0001F469\u200D\U0001F467";
    std::string const text = "a" + family + "b";
    std::size_t const after_family = 1 + family.size();
    EXPECT_EQ(rt::next_grapheme(icu, text, 0), 1u);
    EXPECT_EQ(rt::next_grapheme(icu, text, 1), after_family);
    EXPECT_EQ(rt::previous_grapheme(icu, text, after_family), 1u);
    EXPECT_EQ(rt::next_grapheme(icu, text, text.size()), text.size());
    EXPECT_EQ(rt::previous_grapheme(icu, text, 0), 0u);
    // From inside the family (after its first joiner) to its ends.
    EXPECT_EQ(rt::previous_grapheme(icu, text, 1 + 7), 1u);
    EXPECT_EQ(rt::next_grapheme(icu, text, 1 + 7), after_family);
}

TEST(Graphemes, TextThatIsNotUtf8StillHasBoundariesOnEveryByteRun)
{
    std::string const text = "a\xff\xfe" "b";
    auto boundaries = icu.grapheme_boundaries(text);
    EXPECT_EQ(boundaries.front(), 0u);
    EXPECT_EQ(boundaries.back(), text.size());
    EXPECT_TRUE(std::is_sorted(boundaries.begin(), boundaries.end()));
    EXPECT_GE(rt::grapheme_count(icu, text), 3u);
}

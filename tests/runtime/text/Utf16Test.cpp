/*
 * Checks conversion between UTF-8 and UTF-16 both ways: well-formed text must survive the round
 * trip, and malformed UTF-8 must give no result at all.
 */
#include "runtime/text/Utf16.h"

#include <gtest/gtest.h>

#include <string>

TEST(Utf16, RoundTripsTextInEveryScriptWithPositionsInUnits)
{
    struct Case {
        char const* utf8;
        std::u16string utf16;
    };
    // A literal is split where a hex escape is followed by "e", which would otherwise be read as
    // another hex digit.
    Case const cases[] = {
        { "", u"" },
        { "Fenerbah\xC3\xA7" "e", u"Fenerbah\u00E7e" },
        { "\xE4\xB8\x8A\xE6\xB5\xB7", u"\u4E0A\u6D77" },
        { "\xF0\x9F\x8F\x80 Bulls", u"\U0001F3C0 Bulls" },
        { "e\xCC\x81", u"e\u0301" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.utf8);
        auto units = rt::utf8_to_utf16(c.utf8);
        ASSERT_TRUE(units);
        EXPECT_EQ(*units, c.utf16);
        EXPECT_EQ(rt::utf16_to_utf8(*units), c.utf8);
    }
    // U+1F3C0 does not fit in 16 bits, so its four bytes become a surrogate pair, two units.
    EXPECT_EQ(rt::utf8_to_utf16("\xF0\x9F\x8F\x80")->size(), 2u);
}

TEST(Utf16, KeepsAnEmbeddedNul)
{
    // The explicit length keeps the text from ending at the NUL.
    std::string text("a\0b", 3);
    auto units = rt::utf8_to_utf16(text);
    ASSERT_TRUE(units);
    EXPECT_EQ(*units, std::u16string(u"a\0b", 3));
    EXPECT_EQ(rt::utf16_to_utf8(*units), text);
}

TEST(Utf16, RefusesTextThatIsNotWellFormedUtf8)
{
    // Covers stray and cut-off bytes, overlong forms, an encoded surrogate and a value above
    // U+10FFFF.
    for (std::string bad : { "\xFF", "abc\x80", "\xC3", "caf\xC3", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80",
             "\xF4\x90\x80\x80", "\xF0\x9F\x8F", "\xFE\xFE" }) {
        SCOPED_TRACE(testing::PrintToString(bad));
        EXPECT_FALSE(rt::utf8_to_utf16(bad));
    }
}

TEST(Utf16, WritesALoneSurrogateAsTheReplacementCharacter)
{
    EXPECT_EQ(rt::utf16_to_utf8(std::u16string(u"a") + char16_t(0xD83C)), "a\xEF\xBF\xBD");
}

/*
 * Checks rt::url_escape byte by byte against form-style escaping: a space becomes a plus, letters,
 * digits and seven marks pass, and other bytes become a percent sign with two lowercase hex
 * digits. The tables go through expect_cases, which compares each text with its expected escape. A
 * sweep over all 256 byte values then works out its own expectation, and a last test runs whole
 * messages.
 */
#include "runtime/services/SystemServices.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>

using namespace std::string_view_literals;

namespace {

struct EscapeCase {
    // A view carries its length, so a text may hold a NUL. Such a row needs the sv suffix:
    // "a\0b"sv has three bytes, while a plain literal would end at the NUL.
    std::string_view text;
    std::string_view escaped;
};

void expect_cases(std::initializer_list<EscapeCase> cases)
{
    for (auto const& c : cases) {
        SCOPED_TRACE(testing::Message() << "text \"" << c.text << "\"");
        EXPECT_EQ(rt::url_escape(c.text), c.escaped);
    }
}

}

TEST(UrlEscape, SpaceBecomesPlus)
{
    expect_cases({
        { "", "" },
        { " ", "+" },
        { "a b  c", "a+b++c" },
    });
}

TEST(UrlEscape, EveryReservedCharacterBecomesLowercasePercentHex)
{
    expect_cases({
        { "@", "%40" },
        { "&", "%26" },
        { ";", "%3b" },
        { ":", "%3a" },
        { "<", "%3c" },
        { "=", "%3d" },
        { ">", "%3e" },
        { "?", "%3f" },
        { "\"", "%22" },
        { "'", "%27" },
        { "/", "%2f" },
        { "\\", "%5c" },
        { "!", "%21" },
        { "#", "%23" },
        { "%", "%25" },
        { "+", "%2b" },
        { "$", "%24" },
        { ",", "%2c" },
        { "{", "%7b" },
        { "}", "%7d" },
        { "|", "%7c" },
        { "^", "%5e" },
        { "[", "%5b" },
        { "]", "%5d" },
        { "`", "%60" },
    });
}

TEST(UrlEscape, ControlAndNonAsciiBytesBecomeLowercasePercentHex)
{
    // Escaping works on UTF-8 bytes, not characters, so the two-byte é gives two escapes and the
    // four-byte emoji gives four.
    expect_cases({
        { "\n", "%0a" },
        { "\r\n", "%0d%0a" },
        { "\t", "%09" },
        { "\x01", "%01" },
        { "\x1f", "%1f" },
        { "a\0b"sv, "a%00b" },
        { "\x7f", "%7f" },
        { "\xff", "%ff" },
        { "é", "%c3%a9" },
        { "€", "%e2%82%ac" },
        { "😀", "%f0%9f%98%80" },
        { "Zoë", "Zo%c3%ab" },
    });
}

TEST(UrlEscape, UnreservedBytesStayAsTheyAre)
{
    expect_cases({
        { "~-_.", "~-_." },
        { "()*", "()*" },
        { "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOPQRSTUVWXYZ" },
        { "abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrstuvwxyz" },
        { "0123456789", "0123456789" },
    });
}

// Sweeps every byte value, so a byte missing from (or wrongly added to) the reserved set shows up
// even where the tables above have no row for it.
TEST(UrlEscape, OnlyLettersDigitsAndSevenMarksPassThrough)
{
    constexpr std::string_view passing_marks = "()*-._~";
    for (int value = 0; value < 256; ++value) {
        auto byte = static_cast<unsigned char>(value);
        // Built from a count and a char, so value 0 gives a string of length one rather than an
        // empty one.
        std::string const text(1, static_cast<char>(byte));
        // Spelled out as ASCII ranges, so the locale cannot make a byte above 0x7f count as a
        // letter.
        bool const alnum = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9');
        std::string expected;
        if (byte == ' ') {
            expected = "+";
        } else if (alnum || passing_marks.find(static_cast<char>(byte)) != std::string_view::npos) {
            expected = text;
        } else {
            // Room for the percent sign, two digits and the terminator: value 10 prints as %0a.
            char buffer[4];
            std::snprintf(buffer, sizeof buffer, "%%%02x", value);
            expected = buffer;
        }
        SCOPED_TRACE(testing::Message() << "byte 0x" << std::hex << value);
        EXPECT_EQ(rt::url_escape(text), expected);
    }
}

TEST(UrlEscape, ScoreTextForTheTweetPage)
{
    // The minus signs stay while their spaces turn into pluses, so " - -3" becomes "+-+-3".
    expect_cases({
        { "Home Team - 3\nAway & Co - -3\n", "Home+Team+-+3%0aAway+%26+Co+-+-3%0a" },
        { "Get the App:\niOS: https://example.com/a?b=1", "Get+the+App%3a%0aiOS%3a+https%3a%2f%2fexample.com%2fa%3fb%3d1" },
    });
}

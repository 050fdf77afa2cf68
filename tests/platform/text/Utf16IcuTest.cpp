#include "runtime/text/Utf16.h"

#include <gtest/gtest.h>

#include <unicode/ustring.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>

// The runtime converts UTF-8 and UTF-16 by itself; ICU's conversions are the reference: the same
// texts are refused, the same units come out, and a lone surrogate becomes U+FFFD as ICU makes it.

namespace {

std::optional<std::u16string> icu_to_utf16(std::string const& utf8)
{
    std::u16string out(utf8.size(), u'\0');
    int32_t written = 0;
    UErrorCode status = U_ZERO_ERROR;
    auto length = static_cast<int32_t>(utf8.size());
    u_strFromUTF8(out.data(), length, &written, utf8.data(), length, &status);
    if (U_FAILURE(status))
        return std::nullopt;
    out.resize(static_cast<std::size_t>(written));
    return out;
}

std::string icu_to_utf8(std::u16string const& utf16)
{
    std::string out(utf16.size() * 3, '\0');
    int32_t written = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strToUTF8WithSub(out.data(), static_cast<int32_t>(out.size()), &written, utf16.data(), static_cast<int32_t>(utf16.size()), 0xFFFD, nullptr, &status);
    if (U_FAILURE(status))
        return {};
    out.resize(static_cast<std::size_t>(written));
    return out;
}

}

TEST(Utf16, ReadsAndRefusesUtf8AsIcuDoes)
{
    // Every lead byte with every second byte, then bytes at the edges of the trail range: every
    // overlong form, encoded surrogate, code point past U+10FFFF and truncated sequence of up to
    // four bytes is among them.
    unsigned char const thirds[] = { 0x41, 0x80, 0xBF, 0xC0 };
    unsigned char const fourths[] = { 0x41, 0x80, 0xBF };
    int refused = 0;
    auto agree = [&](std::string const& text) {
        auto icu = icu_to_utf16(text);
        refused += icu ? 0 : 1;
        return rt::utf8_to_utf16(text) == icu;
    };
    auto hex = [](std::string const& text) {
        std::string out;
        for (unsigned char c : text)
            out += "0123456789ABCDEF"[c >> 4] + std::string(1, "0123456789ABCDEF"[c & 15]) + " ";
        return out;
    };
    for (int lead = 0; lead < 256; ++lead) {
        std::string one { static_cast<char>(lead) };
        ASSERT_TRUE(agree(one)) << hex(one);
        for (int second = 0; second < 256; ++second) {
            std::string two = one + static_cast<char>(second);
            ASSERT_TRUE(agree(two)) << hex(two);
            for (unsigned char third : thirds) {
                std::string three = two + static_cast<char>(third);
                ASSERT_TRUE(agree(three)) << hex(three);
                for (unsigned char fourth : fourths) {
                    std::string four = three + static_cast<char>(fourth);
                    ASSERT_TRUE(agree(four)) << hex(four);
                }
            }
        }
    }
    EXPECT_GT(refused, 0);
    // Longer texts mixing well-formed characters and stray bytes.
    std::mt19937 random(7);
    std::string const pieces[] = { "a", "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x8F\x80", "\x80", "\xC3", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xC0\xAF", "\0" };
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        for (int n = static_cast<int>(random() % 8); n > 0; --n)
            text += pieces[random() % std::size(pieces)];
        ASSERT_EQ(rt::utf8_to_utf16(text), icu_to_utf16(text)) << "text of " << text.size() << " bytes";
    }
}

TEST(Utf16, WritesUtf8AsIcuDoesLoneSurrogatesIncluded)
{
    for (char32_t unit = 0; unit <= 0xFFFF; ++unit) {
        std::u16string text(1, static_cast<char16_t>(unit));
        ASSERT_EQ(rt::utf16_to_utf8(text), icu_to_utf8(text)) << "unit " << std::hex << static_cast<unsigned>(unit);
    }
    char16_t const units[] = { u'a', 0xD800, 0xDBFF, 0xDC00, 0xDFFF, 0xD83C, 0xDFC0, 0xFFFD, 0x00E9 };
    std::mt19937 random(11);
    for (int i = 0; i < 20000; ++i) {
        std::u16string text;
        for (int n = static_cast<int>(random() % 6); n > 0; --n)
            text += units[random() % std::size(units)];
        ASSERT_EQ(rt::utf16_to_utf8(text), icu_to_utf8(text));
    }
}

/*
 * Raises single UTF-16 units to upper case under different locales and checks how a locale's
 * spelling is reduced to a language name. Table rows go through one loop, in which each row gets a
 * converter for its own language and compares one unit in with one unit out. A second test builds
 * converters from several spellings and reads back the name they keep.
 */
#include "platform/text/TextCaseIcu.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A row whose `unit` and `upper` are equal states that the unit must come back unchanged.
struct UnitCase {
    char const* language;
    char16_t unit;
    char16_t upper;
    char const* why;
};

}

// A unit is raised only when its upper case is one unit again; surrogates never change.
TEST(TextCaseIcu, RaisesAUnitOnlyIntoOneUnit)
{
    UnitCase const cases[] = {
        { "en_US", u'a', u'A', "plain Latin" },
        { "en_US", u'A', u'A', "already upper" },
        { "en_US", u'i', u'I', "dotless capital outside Turkish" },
        { "tr_TR", u'i', u'\u0130', "Turkish dotted capital I" },
        { "az", u'i', u'\u0130', "Azeri dotted capital I" },
        { "tr", u'\u0131', u'I', "Turkish dotless i" },
        { "de_DE", u'\u00DF', u'\u00DF', "sharp s would become SS: kept" },
        { "en_US", u'\u0149', u'\u0149', "n preceded by apostrophe would become two units: kept" },
        { "en_US", u'\u0390', u'\u0390', "iota with dialytika and tonos would become three units: kept" },
        { "en_US", u'\u00E7', u'\u00C7', "c cedilla" },
        { "en_US", u'\u01C6', u'\u01C4', "dz with caron, a single-unit digraph" },
        { "en_US", u'\u03C2', u'\u03A3', "final sigma" },
        { "en_US", u'\u1FE5', u'\u1FEC', "rho with dasia" },
        { "en_US", u'\u0301', u'\u0301', "a combining mark has no case" },
        { "en_US", u'\u4E0A', u'\u4E0A', "a Han character has no case" },
        { "en_US", u'\u0627', u'\u0627', "an Arabic letter has no case" },
        { "en_US", u' ', u' ', "a space" },
        { "en_US", char16_t(0xD83C), char16_t(0xD83C), "a high surrogate" },
        { "en_US", char16_t(0xDFC0), char16_t(0xDFC0), "a low surrogate" },
        { "en_US", char16_t(0xD801), char16_t(0xD801), "the high half of a Deseret letter that has a case" },
        { "en_US", u'\0', u'\0', "NUL" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(std::string(c.language) + ": " + c.why);
        // The language is fixed at construction, so each row needs its own converter: u'i' gives
        // U+0049 under en_US but U+0130 under tr_TR.
        rt::TextCaseIcu text_case(c.language);
        // Compared as integers, so a mismatch is reported as two numbers even for NUL or half of a
        // surrogate pair.
        EXPECT_EQ(static_cast<int>(text_case.upper_unit(c.unit)), static_cast<int>(c.upper));
    }
}

TEST(TextCaseIcu, ReadsThePlatformsSpellingsOfALocale)
{
    EXPECT_EQ(rt::TextCaseIcu("tr_TR.UTF-8").language(), "tr_TR");
    EXPECT_EQ(rt::TextCaseIcu("tr-TR").language(), "tr_TR");
    EXPECT_EQ(rt::TextCaseIcu("de_DE@euro").language(), "de_DE");
    // The shortened name must still select Turkish rules: U+0130 here, where other languages give
    // 0x49.
    EXPECT_EQ(static_cast<int>(rt::TextCaseIcu("tr_TR.UTF-8").upper_unit(u'i')), 0x130);
    // The empty id follows ICU's default locale, whatever the machine's is.
    EXPECT_FALSE(rt::TextCaseIcu().language().empty());
}

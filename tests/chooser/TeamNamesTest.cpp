// Team names: tidying the capitals of a name in UTF-16 units by the user's language, the ten name
// handlers with their own working texts and space counters, and the five names resets.

#include "boards/support/LaterBoardsFixture.h"

#include "chooser/all_teams_names.h"
#include "platform/text/TextCaseIcu.h"
#include "runtime/ui/InputField.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using fixture::LaterBoards;
using Writes = std::vector<std::string>;

namespace {

struct TidyCase {
    char const* language;
    std::int32_t spaces_before;
    std::string text;
    std::string tidied;
    std::int32_t spaces_after;
};

// Texts are UTF-8; u8-free spellings keep the bytes visible where they matter.
TidyCase const kTidyCases[] = {
    // A fresh counter: the first unit is raised; the fourth space seen raises the unit after it.
    { "en_US", 0, "new york", "New york", 1 },
    { "en_US", 1, "new york", "New york", 2 },
    { "en_US", 2, "new york", "New york", 3 },
    { "en_US", 3, "new york", "New York", 0 },
    { "en_US", 0, "a b c d e", "A b c d E", 0 },
    { "en_US", 0, "", "", 0 },
    { "en_US", 5, "", "", 5 },
    { "en_US", 0, "x", "X", 0 },
    // Nothing is lowered, and other blanks are not spaces.
    { "en_US", 0, "NEW YORK", "NEW YORK", 1 },
    { "en_US", 0, "a\tb\tc\td\te", "A\tb\tc\td\te", 0 },
    { "en_US", 0, "a\xC2\xA0" "b c d e", "A\xC2\xA0" "b c d e", 3 },
    // A carried counter: reaching 4 on the last unit raises nothing and stays at 4, so the next call
    // raises its second unit at once.
    { "en_US", 3, "abc ", "Abc ", 4 },
    { "en_US", 4, "xyz", "XYz", 0 },
    // At 4 with a one-unit text nothing can be raised; the space makes it 5, which never equals 4 again.
    { "en_US", 4, " ", " ", 5 },
    { "en_US", 5, "a b c d e f g", "A b c d e f g", 11 },
    // Upper case follows the language, and only into exactly one unit, so no position shifts.
    { "tr_TR", 0, "izmir", "\xC4\xB0zmir", 0 },
    { "en_US", 0, "izmir", "Izmir", 0 },
    { "tr_TR", 3, "a i", "A \xC4\xB0", 0 },
    { "az", 0, "istanbul", "\xC4\xB0stanbul", 0 },
    { "de_DE", 0, "\xC3\x9F" "tra\xC3\x9F" "e", "\xC3\x9F" "tra\xC3\x9F" "e", 0 },
    { "de_DE", 3, "a \xC3\x9F", "A \xC3\x9F", 0 },
    { "en_US", 0, "\xC5\x89" "a", "\xC5\x89" "a", 0 },
    // Names in other scripts: raised where the script has capitals, kept where it has none.
    { "tr_TR", 0, "fenerbah\xC3\xA7" "e", "Fenerbah\xC3\xA7" "e", 0 },
    { "en_US", 0, "\xC3\xA7" "ankaya", "\xC3\x87" "ankaya", 0 },
    { "en_US", 0, "\xE1\xBF\xA5\xCF\x8C\xCE\xB4\xCE\xBF\xCF\x82", "\xE1\xBF\xAC\xCF\x8C\xCE\xB4\xCE\xBF\xCF\x82", 0 }, // ῥόδος
    { "en_US", 0, "\xE4\xB8\x8A\xE6\xB5\xB7\xE7\x94\xB3\xE8\x8A\xB1", "\xE4\xB8\x8A\xE6\xB5\xB7\xE7\x94\xB3\xE8\x8A\xB1", 0 }, // 上海申花
    { "en_US", 0, "\xD8\xA7\xD9\x84\xD8\xA3\xD9\x87\xD9\x84\xD9\x8A", "\xD8\xA7\xD9\x84\xD8\xA3\xD9\x87\xD9\x84\xD9\x8A", 0 }, // الأهلي
    { "en_US", 0, "\xD7\x9E\xD7\x9B\xD7\x91\xD7\x99", "\xD7\x9E\xD7\x9B\xD7\x91\xD7\x99", 0 }, // מכבי
    { "en_US", 0, "\xE0\xA4\xAE\xE0\xA5\x81\xE0\xA4\x82\xE0\xA4\xAC\xE0\xA4\x88", "\xE0\xA4\xAE\xE0\xA5\x81\xE0\xA4\x82\xE0\xA4\xAC\xE0\xA4\x88", 0 }, // मुंबई
    // Characters outside the basic plane take two units and are never split: an emoji first keeps
    // its pair, and a pair after the fourth space is left whole (the counter still goes back to 0).
    { "en_US", 0, "\xF0\x9F\x8F\x80 bulls", "\xF0\x9F\x8F\x80 bulls", 1 },
    { "en_US", 3, "a \xF0\x9F\x8F\x80 b", "A \xF0\x9F\x8F\x80 b", 1 },
    { "en_US", 0, "\xF0\x90\x90\xA8" "a", "\xF0\x90\x90\xA8" "a", 0 }, // a Deseret small letter: its capital is a pair too
    // The units count positions: after a pair the unit at i + 1 is the second half's neighbour.
    { "en_US", 2, "\xF0\x9F\x8F\x80 x y", "\xF0\x9F\x8F\x80 x Y", 0 },
    // A combining mark after the fourth space stays on its letter; a letter before a mark is raised
    // with the mark kept.
    { "en_US", 3, "a \xCC\x81" "b", "A \xCC\x81" "b", 0 },
    { "en_US", 0, "e\xCC\x81quipe", "E\xCC\x81quipe", 0 },
    // Text that is not well-formed UTF-8 is kept byte for byte and counts nothing.
    { "en_US", 2, "caf\xC3", "caf\xC3", 2 },
    { "en_US", 0, "\xFF" "a b c d e", "\xFF" "a b c d e", 0 },
    { "en_US", 0, "\xED\xA0\x80 x", "\xED\xA0\x80 x", 0 },
    // An embedded NUL is a unit like any other.
    { "en_US", 0, std::string("a\0b", 3), std::string("A\0b", 3), 0 },
};

}

TEST(TeamNames, TidiesCapitalsInUnitsByTheLanguage)
{
    for (auto const& c : kTidyCases) {
        SCOPED_TRACE(std::string(c.language) + " spaces " + std::to_string(c.spaces_before) + " " + testing::PrintToString(c.text));
        rt::TextCaseIcu text_case(c.language);
        std::int32_t spaces = c.spaces_before;
        EXPECT_EQ(team_names::tidy(c.text, spaces, text_case), c.tidied);
        EXPECT_EQ(spaces, c.spaces_after);
    }
}

namespace {

using G = GameController;
using A = all_teams_names;

struct NameHandler {
    char const* name;
    void (A::*handler)();
    rt::Ref<rt::InputField> G::*field;
    std::string A::*working;
    char const* key;
};

NameHandler const kHandlers[] = {
    { "B1blueTeam", &A::B1blueTeam, &G::B1InputBlue, &A::sB1InputBlue, "B1BlueTeamName" },
    { "B1RedTeam", &A::B1RedTeam, &G::B1InputRed, &A::sB1InputRed, "B1RedTeamName" },
    { "B2blueTeam", &A::B2blueTeam, &G::B2InputBlue, &A::sB2InputBlue, "B2BlueTeamName" },
    { "B2RedTeam", &A::B2RedTeam, &G::B2InputRed, &A::sB2InputRed, "B2RedTeamName" },
    { "B3blueTeam", &A::B3blueTeam, &G::B3InputBlue, &A::sB3InputBlue, "B3BlueTeamName" },
    { "B3RedTeam", &A::B3RedTeam, &G::B3InputRed, &A::sB3InputRed, "B3RedTeamName" },
    { "B4blueTeam", &A::B4blueTeam, &G::B4InputBlue, &A::sB4InputBlue, "B4BlueTeamName" },
    { "B4RedTeam", &A::B4RedTeam, &G::B4InputRed, &A::sB4InputRed, "B4RedTeamName" },
    { "B5blueTeam", &A::B5blueTeam, &G::B5InputBlue, &A::sB5InputBlue, "B5BlueTeamName" },
    { "B5RedTeam", &A::B5RedTeam, &G::B5InputRed, &A::sB5InputRed, "B5RedTeamName" },
};

std::vector<std::string> working_texts(all_teams_names& a)
{
    std::vector<std::string> texts;
    for (auto const& h : kHandlers)
        texts.push_back(a.*h.working);
    return texts;
}

}

// Each handler tidies its own field into its own working text and key, and counts spaces on a
// counter of its own: the fourth call with "new york" raises the Y, whatever the others did.
TEST(TeamNames, EachHandlerTidiesItsFieldIntoItsWorkingTextAndKeyWithACounterOfItsOwn)
{
    for (auto const& h : kHandlers) {
        SCOPED_TRACE(h.name);
        LaterBoards f;
        f.start();
        auto& field = *(f.gc().*h.field);
        auto others_before = working_texts(f.chooser());

        std::vector<std::string> shown;
        for (int call = 0; call < 4; ++call) {
            field.set_text("new york");
            // Every other handler runs in between on its own field: their counters move, not this one's.
            for (auto const& other : kHandlers) {
                if (&other != &h) {
                    (f.gc().*other.field)->set_text("a b");
                    (f.chooser().*other.handler)();
                }
            }
            f.store().clear_writes();
            (f.chooser().*h.handler)();
            shown.push_back(field.text());
            EXPECT_EQ(f.store().writes(), (Writes { std::string(h.key) + " = \"" + field.text() + "\"" }));
            EXPECT_EQ(f.chooser().*h.working, field.text());
        }
        EXPECT_EQ(shown, (std::vector<std::string> { "New york", "New york", "New york", "New York" }));
    }
}

TEST(TeamNames, AnEmptyFieldStoresTheEmptyName)
{
    for (auto const& h : kHandlers) {
        SCOPED_TRACE(h.name);
        LaterBoards f;
        f.start();
        f.chooser().*h.working = "stale";
        (f.gc().*h.field)->set_text("");
        (f.chooser().*h.handler)();
        EXPECT_EQ(f.store().writes(), (Writes { std::string(h.key) + " = \"\"" }));
        EXPECT_EQ(f.chooser().*h.working, "");
        EXPECT_EQ((f.gc().*h.field)->text(), "");
    }
}

TEST(TeamNames, AnUnwiredFieldStopsTheHandlerBeforeAnythingIsStored)
{
    for (auto const& h : kHandlers) {
        SCOPED_TRACE(h.name);
        std::string field_name = (GameController {}.*h.field).name();
        LaterBoards f(fixture::with_unwired(field_name));
        f.start();
        f.chooser().*h.working = "stale";
        EXPECT_THROW((f.chooser().*h.handler)(), rt::MissingReference);
        EXPECT_EQ(f.store().writes(), Writes {});
        EXPECT_EQ(f.chooser().*h.working, "");
    }
}

namespace {

struct NamesReset {
    int board;
    void (A::*reset)();
    rt::Ref<rt::InputField> G::*blue;
    rt::Ref<rt::InputField> G::*red;
    char const* blue_key;
    char const* red_key;
};

NamesReset const kResets[] = {
    { 1, &A::ResetB1Names, &G::B1InputBlue, &G::B1InputRed, "B1BlueTeamName", "B1RedTeamName" },
    { 2, &A::ResetB2Names, &G::B2InputBlue, &G::B2InputRed, "B2BlueTeamName", "B2RedTeamName" },
    { 3, &A::ResetB3Names, &G::B3InputBlue, &G::B3InputRed, "B3BlueTeamName", "B3RedTeamName" },
    { 4, &A::ResetB4Names, &G::B4InputBlue, &G::B4InputRed, "B4BlueTeamName", "B4RedTeamName" },
    { 5, &A::ResetB5Names, &G::B5InputBlue, &G::B5InputRed, "B5BlueTeamName", "B5RedTeamName" },
};

}

// Every board's reset writes "Away Team" for blue and "Home Team" for red, the reverse of the
// first-run pair of boards 2 to 5, touches no other key, field or working text.
TEST(TeamNames, EachNamesResetStoresAwayTeamBlueAndHomeTeamRedAndShowsThemOnItsBoard)
{
    for (auto const& r : kResets) {
        SCOPED_TRACE("board " + std::to_string(r.board));
        LaterBoards f;
        f.start();
        for (auto const& h : kHandlers) {
            (f.gc().*h.field)->set_text(std::string("typed ") + h.name);
            f.chooser().*h.working = std::string("working ") + h.name;
        }
        auto working_before = working_texts(f.chooser());
        f.store().clear_writes();

        (f.chooser().*r.reset)();

        EXPECT_EQ(f.store().writes(),
            (Writes { std::string(r.blue_key) + " = \"Away Team\"", std::string(r.red_key) + " = \"Home Team\"" }));
        for (auto const& h : kHandlers) {
            auto const& field = *(f.gc().*h.field);
            if (h.field == r.blue)
                EXPECT_EQ(field.text(), "Away Team");
            else if (h.field == r.red)
                EXPECT_EQ(field.text(), "Home Team");
            else
                EXPECT_EQ(field.text(), std::string("typed ") + h.name);
        }
        EXPECT_EQ(working_texts(f.chooser()), working_before);
    }
}

// The reset leaves the counters as they are: a counter held at 4 by a trailing space still raises
// the second letter of the next name its handler tidies.
TEST(TeamNames, ANamesResetLeavesTheSpaceCounters)
{
    LaterBoards f;
    f.start();
    auto& a = f.chooser();
    auto& blue = *f.gc().B3InputBlue;
    for (char const* text : { "   ", "abc " }) {
        blue.set_text(text);
        a.B3blueTeam();
    }
    ASSERT_EQ(blue.text(), "Abc ");
    a.ResetB3Names();
    EXPECT_EQ(f.store().get_string("B3BlueTeamName"), "Away Team");
    EXPECT_EQ(f.store().get_string("B3RedTeamName"), "Home Team");
    blue.set_text("xyz");
    a.B3blueTeam();
    EXPECT_EQ(f.store().get_string("B3BlueTeamName"), "XYz");
}

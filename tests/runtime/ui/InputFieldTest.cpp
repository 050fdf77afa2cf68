// A text field as a person edits it: the click that starts an edit selects the whole text, the
// caret keys, Backspace and Delete step over user-perceived characters, the character limit never
// splits one, the clipboard's text pastes, Escape puts the old text back, and the label shows the
// caret, the selection and the composition as its marks.

#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/testing/TestRuntime.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/InputField.h"
#include "runtime/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using rt::EditKey;
using rt::Selection;

namespace {

// Four people joined by three zero-width joiners: seven code points and, in UTF-8, 4 * 4 + 3 * 3 =
// 25 bytes, yet one user-perceived character. Counting bytes or code points would give other
// results in the cases built on it.
std::string const kFamily = "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466";
// A flag is a pair of regional indicators, 8 bytes. Two flags in a row are four indicators that
// have to be split two by two.
std::string const kFlagTr = "\U0001F1F9\U0001F1F7";
std::string const kFlagDe = "\U0001F1E9\U0001F1EA";
// ka, virama, ssa, vowel sign i: one character.
std::string const kKshi = "\u0915\u094D\u0937\u093F";
// One letter with two combining marks: three code points and five bytes that count as one
// character.
std::string const kAccented = "e\u0301\u0302";

// Puts one field, 400 by 80 and centred on (640, 500), into a test scene, so a tap at that point
// hits it. Both callbacks append to `calls`, each with its own prefix, which lets a test check the
// order of the reports as well as their text.
class InputFieldTest : public ::testing::Test {
protected:
    InputFieldTest()
    {
        auto& o = t.scene().add_root("Name");
        o.transform().set_local_position({ 640, 500, 0 });
        o.set_rect({ 400, 80 });
        o.add_component<rt::Image>();
        field = &o.add_component<rt::InputField>();
        label = &o.add_child("Text").add_component<rt::Text>();
        field->text_component = *label;
        field->on_end_edit = [this](std::string const& text) { calls.push_back("end " + text); };
        field->on_value_changed = [this](std::string const& text) { calls.push_back("changed " + text); };
        t.frame();
    }

    // The field holding `text`, being edited with the caret at its end.
    void edit(std::string const& text, int limit = 0)
    {
        // The limit goes in first because the field is reused: a test may call edit() again with
        // another limit. Zero means no limit, so tests that leave it out type and paste without a
        // cut.
        field->set_character_limit(limit);
        field->set_text(text);
        field->begin_edit();
        // Starting an edit can leave the text selected. End drops the selection and puts the caret
        // after the last character, so what a test inserts next is added instead of replacing the
        // text.
        field->press(EditKey::End);
        // Forgets whatever the set-up reported, so a test sees just its own changes.
        calls.clear();
    }

    // Before the runtime: the scene's teardown ends an edit, which records its end here.
    std::vector<std::string> calls;
    rt::TestRuntime t;
    // Both pointers lead into the scene that `t` owns and are valid only as long as it lives.
    rt::InputField* field { nullptr };
    rt::Text* label { nullptr };
};

std::string repeated(std::string const& piece, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

}

// Inserts each string in one call at a limit of 18 and expects the leading characters that fit,
// whole. For 17 letters plus the family and an x, the family takes the 18th place and the x stays
// out: 17 + 25 = 42 bytes. The caret is a byte offset, so it is compared with the size of the
// text, not with 18.
TEST_F(InputFieldTest, TheLimitCountsCharactersAndNeverSplitsOne)
{
    struct Case {
        char const* name;
        std::string before;
        std::string typed;
        std::string after;
    };
    std::string const seventeen = repeated("a", 17);
    Case const cases[] = {
        { "ASCII stops at the limit", seventeen, "bcd", seventeen + "b" },
        { "a family emoji is one character", seventeen, kFamily + "x", seventeen + kFamily },
        { "a family emoji that does not fit stays out whole", repeated("a", 18), kFamily, repeated("a", 18) },
        { "Devanagari keeps the conjunct with its matra", seventeen, kKshi + "\u0930", seventeen + kKshi },
        { "a Devanagari name of 18 characters goes in whole", "", repeated(kKshi, 20), repeated(kKshi, 18) },
        { "flags are one character each", seventeen, kFlagTr + kFlagDe, seventeen + kFlagTr },
        { "combining accents stay on their letter", seventeen, kAccented + "x", seventeen + kAccented },
        // A mark typed after the last letter joins it: still 18 characters.
        { "a mark typed at the limit joins the letter before", repeated("a", 18), "\u0301", repeated("a", 18) + "\u0301" },
        { "a joiner and a person typed at the limit extend the emoji", repeated("a", 17) + "\U0001F468", "\u200D\U0001F469",
            repeated("a", 17) + "\U0001F468\u200D\U0001F469" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets text, caret and limit anew, so the cases do not depend on their order although they
        // share one field.
        edit(c.before, 18);
        field->insert(c.typed);
        EXPECT_EQ(field->text(), c.after);
        EXPECT_EQ(field->caret(), c.after.size());
    }
}

TEST_F(InputFieldTest, TheLimitAlsoHoldsForWhatReplacesASelectionAndForAPaste)
{
    edit(repeated("a", 18), 18);
    field->press(EditKey::Left, Selection::Extend);
    field->press(EditKey::Left, Selection::Extend);
    // The two selected letters give up their places before the new text is counted: 16 are left,
    // the family and the first flag make 18, and the second flag stays out.
    field->insert(kFamily + kFlagTr + kFlagDe);
    EXPECT_EQ(field->text(), repeated("a", 16) + kFamily + kFlagTr);

    t.system().set_clipboard(kAccented + kKshi + "zz");
    edit(repeated("b", 16), 18);
    // 16 letters, the accented e and the Devanagari character make 18, so both z's are dropped.
    field->press(EditKey::Paste);
    EXPECT_EQ(field->text(), repeated("b", 16) + kAccented + kKshi);

    // A very long paste is cut as quickly as a short one.
    t.system().set_clipboard(repeated(kFamily, 100000));
    // The clipboard holds 100000 * 25 = 2.5 million bytes, of which the first 18 characters, 450
    // bytes, are kept.
    edit("", 18);
    field->press(EditKey::Paste);
    EXPECT_EQ(field->text(), repeated(kFamily, 18));
}

TEST_F(InputFieldTest, AClickSelectsTheWholeNameSoTypingReplacesIt)
{
    field->set_text("Home Team");
    t.tap({ 640, 500 });
    ASSERT_TRUE(field->editing());
    EXPECT_EQ(field->selected_text(), "Home Team");
    // Marks are byte offsets into the label's text, so 0 to 9 covers the whole name.
    EXPECT_EQ(label->marks().selection_begin, 0u);
    EXPECT_EQ(label->marks().selection_end, 9u);
    field->insert("Ann");
    EXPECT_EQ(field->text(), "Ann");
    EXPECT_EQ(label->text(), "Ann");
    // The single entry also shows that neither set_text() nor the click reports a change; this
    // test does not go through edit(), which would clear the list.
    EXPECT_EQ(calls, (std::vector<std::string> { "changed Ann" }));
}

TEST_F(InputFieldTest, KeysMoveSelectAndEraseByCharacters)
{
    std::string const name = "a" + kFamily + kKshi + "b";
    // Caret and anchor are byte offsets. The name is 1 + 25 + 12 + 1 = 39 bytes, so a caret may
    // stand at 0, 1, 26, 38 or 39; any other offset would lie inside a character.
    std::size_t const family_end = 1 + kFamily.size(), kshi_end = family_end + kKshi.size();
    // A key and the state it must leave; a step starts from the result of the one before. Extend
    // moves the caret and keeps the anchor, while a plain caret key brings both together. With a
    // selection present such a key goes to the selection's edge instead of stepping: from caret 26
    // and anchor 39, Right lands on 39.
    struct Step {
        EditKey key;
        Selection selection;
        std::string text;
        std::size_t caret, anchor;
    };
    struct Case {
        char const* name;
        std::vector<Step> steps;
    };
    Case const cases[] = {
        { "left steps over whole characters",
            { { EditKey::Left, Selection::Move, name, kshi_end, kshi_end }, { EditKey::Left, Selection::Move, name, family_end, family_end },
                { EditKey::Left, Selection::Move, name, 1, 1 }, { EditKey::Right, Selection::Move, name, family_end, family_end } } },
        { "home and end", { { EditKey::Home, Selection::Move, name, 0, 0 }, { EditKey::End, Selection::Move, name, name.size(), name.size() } } },
        { "backspace takes the character before",
            { { EditKey::Left, Selection::Move, name, kshi_end, kshi_end },
                { EditKey::Backspace, Selection::Move, "a" + kFamily + "b", family_end, family_end },
                { EditKey::Backspace, Selection::Move, "ab", 1, 1 } } },
        { "delete takes the character after",
            { { EditKey::Home, Selection::Move, name, 0, 0 }, { EditKey::Right, Selection::Move, name, 1, 1 },
                { EditKey::Delete, Selection::Move, "a" + kKshi + "b", 1, 1 }, { EditKey::Delete, Selection::Move, "ab", 1, 1 } } },
        { "shift extends the selection, a caret key collapses it",
            { { EditKey::Left, Selection::Extend, name, kshi_end, name.size() }, { EditKey::Left, Selection::Extend, name, family_end, name.size() },
                { EditKey::Right, Selection::Move, name, name.size(), name.size() }, { EditKey::Home, Selection::Extend, name, 0, name.size() },
                { EditKey::Left, Selection::Move, name, 0, 0 } } },
        { "backspace erases the selection",
            { { EditKey::Left, Selection::Move, name, kshi_end, kshi_end }, { EditKey::Home, Selection::Extend, name, 0, kshi_end },
                { EditKey::Backspace, Selection::Move, "b", 0, 0 } } },
        { "select all", { { EditKey::Home, Selection::Move, name, 0, 0 }, { EditKey::SelectAll, Selection::Move, name, name.size(), 0 } } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        edit(name);
        for (auto const& s : c.steps) {
            // press() returns whether the field took the key. A refusal stops the test here, since
            // the later steps build on this one.
            ASSERT_TRUE(field->press(s.key, s.selection));
            EXPECT_EQ(field->text(), s.text);
            EXPECT_EQ(field->caret(), s.caret);
            EXPECT_EQ(field->anchor(), s.anchor);
        }
    }
}

TEST_F(InputFieldTest, CopyCutAndPasteGoThroughTheSystemClipboard)
{
    edit("Red Sox");
    field->press(EditKey::Left, Selection::Extend);
    field->press(EditKey::Left, Selection::Extend);
    field->press(EditKey::Left, Selection::Extend);
    // Copy leaves the selection in place, so the Cut below takes the same three letters and writes
    // them a second time.
    field->press(EditKey::Copy);
    EXPECT_EQ(t.system().clipboard(), "Sox");
    field->press(EditKey::Cut);
    EXPECT_EQ(field->text(), "Red ");
    field->press(EditKey::Home);
    field->press(EditKey::Paste);
    EXPECT_EQ(field->text(), "SoxRed ");
    EXPECT_EQ(field->caret(), 3u);

    // A copied line break pastes as a space; an empty clipboard pastes nothing.
    t.system().set_clipboard("Boston\r\nRed\tSox\x07");
    edit("");
    // The carriage return and line feed become one space together, the tab becomes another, and
    // the control character is dropped.
    field->press(EditKey::Paste);
    EXPECT_EQ(field->text(), "Boston Red Sox");
    t.system().set_clipboard("");
    // With everything selected, replacing the selection by nothing would empty the field; instead
    // the text must stay, still selected.
    field->press(EditKey::SelectAll);
    field->press(EditKey::Paste);
    EXPECT_EQ(field->selected_text(), "Boston Red Sox");
    // The test's own set_clipboard() calls are recorded along with the field's writes: copy, cut,
    // then the two set-ups. A paste adds no entry.
    EXPECT_EQ(t.system().clipboard_writes(), (std::vector<std::string> { "Sox", "Sox", "Boston\r\nRed\tSox\x07", "" }));
}

TEST_F(InputFieldTest, EscapePutsTheOldNameBackWithoutEndingTheEdit)
{
    field->set_text("Home Team");
    t.tap({ 640, 500 });
    field->insert("Ann");
    field->set_composition("x");
    // Escape has to undo the typed text, drop the open composition and stop the editing. The
    // restored text is reported as a change, but on_end_edit is not called.
    ASSERT_TRUE(field->press(EditKey::Escape));
    EXPECT_FALSE(field->editing());
    EXPECT_EQ(t.runtime().event_system().editing_field(), nullptr);
    EXPECT_EQ(field->text(), "Home Team");
    EXPECT_EQ(label->text(), "Home Team");
    EXPECT_FALSE(label->marks().any());
    EXPECT_EQ(field->composition(), "");
    EXPECT_EQ(calls, (std::vector<std::string> { "changed Ann", "changed Home Team" })) << "no end of the edit";
    EXPECT_FALSE(field->press(EditKey::Backspace)) << "keys go nowhere once the edit is over";

    // Enter ends the edit as a click elsewhere does.
    t.tap({ 640, 500 });
    // The click selected the restored name again, so this replaces it whole.
    field->insert("Ann");
    field->press(EditKey::Enter);
    EXPECT_EQ(calls.back(), "end Ann");
}

TEST_F(InputFieldTest, TheLabelShowsTheCaretTheSelectionAndTheUnderlinedComposition)
{
    edit("Ann");
    rt::TextMarks marks = label->marks();
    EXPECT_EQ(marks.caret, 3u);
    EXPECT_TRUE(marks.caret_shown);
    EXPECT_EQ(marks.selection_begin, marks.selection_end);

    // The caret blinks; its room stays.
    t.run_for(0.6f);
    EXPECT_FALSE(label->marks().caret_shown);
    EXPECT_EQ(label->marks().caret, 3u);

    field->press(EditKey::Left);
    // The caret stands at 2 and the composed character takes three bytes, so the underline runs
    // from 2 to 5 and the caret shows behind it, at 5.
    field->set_composition("\u4E0A");
    // The escape takes exactly four hex digits, so the string is A, n, the composed character and
    // n.
    EXPECT_EQ(label->text(), "An\u4E0An");
    marks = label->marks();
    EXPECT_EQ(marks.underline_begin, 2u);
    EXPECT_EQ(marks.underline_end, 5u);
    EXPECT_EQ(marks.caret, 5u);
    EXPECT_EQ(field->text(), "Ann") << "a composition is not text until it is committed";

    // Starting a composition replaces the selection, as typing does.
    field->set_composition("");
    field->press(EditKey::Home, Selection::Extend);
    // Home with Extend selected "An", from 2 back to 0. Those letters leave the field's text as
    // soon as the composition begins, not when it is committed.
    field->set_composition("\u4E0A");
    EXPECT_EQ(field->text(), "n");
    EXPECT_EQ(label->text(), "\u4E0An");
    // Inserting commits: the final text takes the place of the composition, and the underline
    // shrinks to an empty range.
    field->insert("\u4E0A\u6D77");
    EXPECT_EQ(field->text(), "\u4E0A\u6D77n");
    EXPECT_EQ(label->marks().underline_begin, label->marks().underline_end);

    field->end_edit();
    EXPECT_FALSE(label->marks().any());
    EXPECT_EQ(label->text(), "\u4E0A\u6D77n");
}

// The team-name fields of the five boards in the real main scene: a tap or click starts editing
// (and hits the field, not the half under it) with the old name selected, typing replaces it and
// shows in the field with the caret, Enter or a press elsewhere ends the edit, and the end of the
// edit runs the field's own name handler once; Escape puts the old name back and stores nothing.

#include "support/Settled.h"

#include "chooser/all_teams_names.h"
#include "content/devtools/BoardShowcase.h"
#include "content/Scenes.h"
#include "core/GameController.h"
#include "runtime/scene/Scene.h"
#include "runtime/testing/StoreListing.h"
#include "runtime/testing/TestRuntime.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/InputField.h"
#include "runtime/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using G = GameController;

struct NameField {
    int board;
    rt::Ref<rt::InputField> G::*field;
    char const* key;
};

NameField const kFields[] = {
    { 1, &G::B1InputBlue, "B1BlueTeamName" },
    { 1, &G::B1InputRed, "B1RedTeamName" },
    { 2, &G::B2InputBlue, "B2BlueTeamName" },
    { 2, &G::B2InputRed, "B2RedTeamName" },
    { 3, &G::B3InputBlue, "B3BlueTeamName" },
    { 3, &G::B3InputRed, "B3RedTeamName" },
    { 4, &G::B4InputBlue, "B4BlueTeamName" },
    { 4, &G::B4InputRed, "B4RedTeamName" },
    { 5, &G::B5InputBlue, "B5BlueTeamName" },
    { 5, &G::B5InputRed, "B5RedTeamName" },
};

class TeamNameFields : public ::testing::Test {
protected:
    TeamNameFields() { content::register_scenes(tr.runtime().scenes()); }

    // The main scene on a store that has had its first run, showing board `n`.
    void show(int n)
    {
        tr.prefs().set_int("HasPlayed", 1);
        tr.runtime().load_scene_now("myscene");
        ASSERT_TRUE(content::show_board(*tr.runtime().scene(), n));
        tr.run_for(support::kMainSceneSettled);
    }

    rt::Vec2 screen_point_of(rt::SceneObject const& o)
    {
        rt::Vec3 centre = o.transform().world_matrix().apply({ (0.5f - o.rect().pivot.x) * o.rect().width, (0.5f - o.rect().pivot.y) * o.rect().height, 0 });
        return tr.runtime().canvas().canvas_to_screen({ centre.x, centre.y });
    }

    // What the field shows, as its label draws it.
    static std::string shown(rt::InputField const& field) { return field.text_component->text(); }

    std::vector<std::string> store() { return rt::listing(static_cast<rt::PrefStoreMemory&>(tr.prefs()).entries()); }

    rt::TestRuntime tr;
};

}

TEST_F(TeamNameFields, ATapEditsTheFieldAndTheEndOfTheEditStoresTheTidiedNameOnly)
{
    for (auto const& f : kFields) {
        SCOPED_TRACE(f.key);
        tr.prefs().set_string(f.key, "Old name");
        show(f.board);
        auto& field = *(*G::instance.*f.field);
        EXPECT_EQ(shown(field), "Old name");

        rt::Vec2 at = screen_point_of(field.object());
        EXPECT_EQ(rt::EventSystem::handler_for(rt::EventSystem::hit_test(*tr.runtime().scene(), tr.runtime().canvas().screen_to_canvas(at))),
            &field.object())
            << "the field takes the pointer, not the half beneath it";
        tr.tap(at);
        ASSERT_TRUE(field.editing());
        EXPECT_EQ(tr.runtime().event_system().editing_field(), &field);

        // The old name is selected: what is typed replaces it.
        field.insert("new ");
        field.set_composition("yo");
        EXPECT_EQ(shown(field), "new yo") << "the composition shows while it is being typed";
        field.insert("york");
        EXPECT_EQ(shown(field), "new york");
        EXPECT_EQ(field.text_component->marks().caret, 8u) << "the caret stands after the text";
        auto before = store();

        // A tap elsewhere (the middle of the other half) ends the edit.
        tr.tap({ at.x < 640 ? 960.0f : 320.0f, 360 });
        EXPECT_FALSE(field.editing());
        EXPECT_EQ(shown(field), "New york");
        auto after = store();
        for (auto& line : before) {
            if (line.starts_with(std::string(f.key) + " "))
                line = std::string(f.key) + " = \"New york\"";
        }
        // The edit is also a step of its board's undo history, which moves on.
        std::string history = std::string(f.key).substr(0, 2) + "Undo";
        for (auto* lines : { &before, &after })
            std::erase_if(*lines, [&](std::string const& line) { return line.starts_with(history); });
        EXPECT_EQ(after, before) << "the name is stored, and nothing else changes: the tap on the field did not score";

        tr.runtime().load_scene_now("myscene");
    }
}

TEST_F(TeamNameFields, EnterEndsTheEditAndEachEndRunsTheHandlerOnce)
{
    show(3);
    auto& field = *G::instance->B3InputBlue;
    // Four ends of edits with "new york": only the fourth sees its fourth space.
    std::vector<std::string> stored;
    for (int i = 0; i < 4; ++i) {
        field.begin_edit();
        field.set_text("new york");
        field.end_edit();
        tr.frame();
        stored.push_back(tr.prefs().get_string("B3BlueTeamName"));
    }
    EXPECT_EQ(stored, (std::vector<std::string> { "New york", "New york", "New york", "New York" }));
    EXPECT_EQ(all_teams_names::instance->sB3InputBlue, "New York");
}

// A names reset writes the fields from code, which raises no edit event: with a counter at 4 a
// second tidy would raise "AWay Team", so the stored pair shows that none ran.
TEST_F(TeamNameFields, ANamesResetWithACounterAtFourStoresExactlyAwayTeamAndHomeTeam)
{
    using A = all_teams_names;
    struct Board {
        int number;
        void (A::*reset)();
        rt::Ref<rt::InputField> G::*blue;
        rt::Ref<rt::InputField> G::*red;
        char const* blue_key;
        char const* red_key;
    };
    Board const boards[] = {
        { 1, &A::ResetB1Names, &G::B1InputBlue, &G::B1InputRed, "B1BlueTeamName", "B1RedTeamName" },
        { 2, &A::ResetB2Names, &G::B2InputBlue, &G::B2InputRed, "B2BlueTeamName", "B2RedTeamName" },
        { 3, &A::ResetB3Names, &G::B3InputBlue, &G::B3InputRed, "B3BlueTeamName", "B3RedTeamName" },
        { 4, &A::ResetB4Names, &G::B4InputBlue, &G::B4InputRed, "B4BlueTeamName", "B4RedTeamName" },
        { 5, &A::ResetB5Names, &G::B5InputBlue, &G::B5InputRed, "B5BlueTeamName", "B5RedTeamName" },
    };
    for (auto const& b : boards) {
        SCOPED_TRACE("board " + std::to_string(b.number));
        show(b.number);
        for (auto field : { b.blue, b.red }) {
            auto& f = *(*G::instance.*field);
            // Three spaces, then a trailing fourth that has nothing after it: the counter stays at 4.
            for (char const* text : { "   ", "abc " }) {
                f.begin_edit();
                f.set_text(text);
                f.end_edit();
            }
            ASSERT_EQ(f.text(), "Abc ");
        }
        (*all_teams_names::instance.*b.reset)();
        tr.run_for(0.5);
        EXPECT_EQ(tr.prefs().get_string(b.blue_key), "Away Team");
        EXPECT_EQ(tr.prefs().get_string(b.red_key), "Home Team");
        EXPECT_EQ(shown(*(*G::instance.*b.blue)), "Away Team");
        EXPECT_EQ(shown(*(*G::instance.*b.red)), "Home Team");
        tr.runtime().load_scene_now("myscene");
    }
}

// A click on a name and typing replace the name, on every board: "Ann" is stored, not the old
// name with "Ann" after it.
TEST_F(TeamNameFields, TypingAfterAClickReplacesTheOldName)
{
    for (auto const& f : kFields) {
        SCOPED_TRACE(f.key);
        tr.prefs().set_string(f.key, "Home Team");
        show(f.board);
        auto& field = *(*G::instance.*f.field);
        rt::Vec2 at = screen_point_of(field.object());
        tr.tap(at);
        field.insert("ann");
        tr.tap({ at.x < 640 ? 960.0f : 320.0f, 360 });
        EXPECT_EQ(tr.prefs().get_string(f.key), "Ann");
        tr.runtime().load_scene_now("myscene");
    }
}

// The name fields take 18 user-perceived characters, each whole, however many code points it has.
TEST_F(TeamNameFields, TheEighteenCharacterCapKeepsEveryCharacterWhole)
{
    std::string const family = "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466";
    std::string const kshi = "\u0915\u094D\u0937\u093F";
    std::string const flag = "\U0001F1F9\U0001F1F7";
    std::string const accented = "e\u0301\u0302";
    auto times = [](std::string const& piece, int n) {
        std::string out;
        for (int i = 0; i < n; ++i)
            out += piece;
        return out;
    };
    struct Case {
        char const* name;
        std::string typed;
        std::string stored;
    };
    Case const cases[] = {
        { "ASCII", "Abcdefghijklmnopqrstuvwxyz", "Abcdefghijklmnopqr" },
        { "a family emoji", "Seventeen letters" + family + "!", "Seventeen letters" + family },
        { "Devanagari", times(kshi, 20), times(kshi, 18) },
        { "flags", "Z" + times(flag, 20), "Z" + times(flag, 17) },
        { "combining accents", times(accented, 19), "E\u0301\u0302" + times(accented, 17) },
    };
    show(3);
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        auto& field = *G::instance->B3InputBlue;
        tr.tap(screen_point_of(field.object()));
        ASSERT_TRUE(field.editing());
        field.insert(c.typed);
        tr.tap({ 960, 360 });
        EXPECT_EQ(tr.prefs().get_string("B3BlueTeamName"), c.stored);
        tr.run_for(0.5);
    }
}

// Escape while a name is being edited puts the old name back, stores nothing and leaves the board
// showing (the app's own Escape, which quits, is for the board without an edit).
TEST_F(TeamNameFields, EscapePutsTheOldNameBackAndStoresNothing)
{
    tr.prefs().set_string("B3BlueTeamName", "Home Team");
    show(3);
    auto& field = *G::instance->B3InputBlue;
    tr.tap(screen_point_of(field.object()));
    field.insert("Ann");
    auto before = store();
    ASSERT_TRUE(field.press(rt::EditKey::Escape));
    tr.run_for(0.5);
    EXPECT_FALSE(field.editing());
    EXPECT_EQ(shown(field), "Home Team");
    EXPECT_EQ(store(), before);
    EXPECT_EQ(all_teams_names::instance->sB3InputBlue, "") << "the name handler did not run";
    EXPECT_FALSE(tr.runtime().quit_requested());
}

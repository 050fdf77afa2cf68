// Boards 3, 4 and 5 as content in the real main scene: the wiring their components rely on, the
// states their animators carry, and what a person sees as the steps run the way the gesture
// dispatcher requests them: the fade and the blink around a change, the side swap surviving them,
// the tiles' digits, and the third tile coming and going.

#include "support/Settled.h"
#include "content/devtools/BoardShowcase.h"
#include "content/boards/DigitTile.h"
#include "content/Scenes.h"
#include "content/boards/SegmentDisplay.h"
#include "core/GameController.h"
#include "runtime/anim/Animator.h"
#include "runtime/scene/Scene.h"
#include "runtime/testing/TestRuntime.h"
#include "runtime/ui/InputField.h"
#include "settings/settingManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs the real main scene inside a test runtime and reads results back from its live objects. A
// test usually seeds the preference store, calls show(), requests steps by method name and then
// moves the clock with run_for(), since a requested step does nothing until time passes. Seeding
// has to come before show(), because the scene starts on whatever the store holds then. GoogleTest
// builds a new fixture for each test, so seeded values and elapsed time do not carry over.
class LaterBoardsScene : public ::testing::Test {
protected:
    // Members are built before the constructor body runs, so tr is ready here although it is
    // declared last. Registering comes first because show() loads the scene by name.
    LaterBoardsScene() { content::register_scenes(tr.runtime().scenes()); }

    // Loads the main scene on the store as seeded, and shows board `n` once start-up has run.
    void show(int n)
    {
        tr.prefs().set_int("HasPlayed", 1);
        tr.runtime().load_scene_now("myscene");
        // ASSERT_TRUE needs a function returning void. On failure it leaves show() alone, skipping
        // the settling time, and the calling test continues.
        ASSERT_TRUE(content::show_board(*tr.runtime().scene(), n));
        tr.run_for(support::kMainSceneSettled);
    }

    // Dereferences the controller's static instance, so call it only once show() has loaded the
    // scene.
    GameController& gc() { return *GameController::instance; }

    // Taps and swipes as the dispatcher turns them into requests: the board's effect from the
    // start, then the step 0.1 s later.
    void step(rt::Ref<rt::Animator> const& effects, char const* effect, char const* method)
    {
        // An animator reference that is not set skips the effect, and the step is still requested.
        if (effects)
            effects->play_from_start(effect);
        // The delay counts from the same moment as the effect's start, so the change lands 0.1 s
        // into the fade or blink.
        gc().invoke(method, 0.1f);
    }

    // Where the digits of a side's tile stand, as the tile draws them.
    static int tile_digit(rt::Ref<rt::Animator> const& tile) { return tile->object().get_component<content::DigitTile>()->digit(); }
    // Takes the parents into account: a tile that is itself switched on still counts as not shown
    // under an inactive holder.
    static bool shows(rt::Ref<rt::Animator> const& tile) { return tile->object().active_in_hierarchy(); }

    rt::TestRuntime tr;
};

// Ties a controller field to the scene object of exactly the same name. Odd spellings such as
// B3RedSCoreText or RightSideTheeActivate are part of that match, so renaming only the field or
// only the object fails here.
template<typename T>
void expect_named_after_field(rt::Ref<T> const& field)
{
    // Has to be fatal, because the next line dereferences the field.
    ASSERT_TRUE(field.alive()) << field.name() << " is not wired";
    EXPECT_EQ(field->object().name(), field.name());
}

float half_x(rt::SceneObject const& view, char const* half) { return view.find(half)->transform().local_position().x; }

}

TEST_F(LaterBoardsScene, EveryFieldOfBoardsThreeToFiveIsWiredAndEveryStateTheLogicPlaysExists)
{
    // Board 1 is enough: the fields of boards 3 to 5 must be wired even while another board is the
    // one shown.
    show(1);
    auto& c = gc();
    // Texts, input fields and animators take separate loops because a braced list needs elements
    // of one type.
    for (auto const* field : { &c.B3BlueScoreText, &c.B3RedSCoreText, &c.B4BlueScoreText, &c.B4RedSCoreText })
        expect_named_after_field(*field);
    for (auto const* field : { &c.B3InputBlue, &c.B3InputRed, &c.B4InputBlue, &c.B4InputRed, &c.B5InputBlue, &c.B5InputRed })
        expect_named_after_field(*field);
    for (auto const* field : { &c.LeftSideLeftanim, &c.LeftSideRightanim, &c.LeftSideThreeDigit, &c.LeftSideThreeActivate,
             &c.RightSideLeftanim, &c.RightSideRightanim, &c.RightSideThreeDigit, &c.RightSideTheeActivate }) {
        expect_named_after_field(*field);
    }
    ASSERT_TRUE(settingManager::instance->Without_timer.alive());
    EXPECT_EQ(settingManager::instance->Without_timer->name(), "Without_timer");

    // The view animators sit on their views.
    EXPECT_EQ(&c.SB3Anim->object(), &c.ScoreBoards.at(2));
    // Compares addresses, so an animator on another object of the same name would fail.
    // ScoreBoards counts from 0, which puts board 4 at index 3.
    EXPECT_EQ(&c.ScoreBoard4anim->object(), &c.ScoreBoards.at(3));
    EXPECT_EQ(&c.SwipeAnim->object(), &c.ScoreBoards.at(4));
    for (auto const* state : { "SB3FadeINfadeOut", "SB3FadeINfadeOutRightSide", "scoreboard3anim", "scoreboard3anim2" })
        EXPECT_TRUE(c.SB3Anim->has_state(state)) << state;
    for (auto const* state : { "SB4Blink", "SB4BlinkRightSide", "ScoreBoard4swipeRightToLeft", "ScoreBoard4swipeLeftToRight" })
        EXPECT_TRUE(c.ScoreBoard4anim->has_state(state)) << state;
    for (auto const* state : { "scoreboard5swipe", "scoreboard5swipe2" })
        EXPECT_TRUE(c.SwipeAnim->has_state(state)) << state;
    for (auto const* tile : { &c.LeftSideLeftanim, &c.LeftSideRightanim, &c.LeftSideThreeDigit, &c.RightSideLeftanim,
             &c.RightSideRightanim, &c.RightSideThreeDigit }) {
        // Each tile needs twenty states, "0" to "9" and "-0" to "-9". The minus is joined on as
        // text, since a number could not tell "-0" from "0".
        for (int d = 0; d <= 9; ++d) {
            EXPECT_TRUE((*tile)->has_state(std::to_string(d))) << tile->name() << " " << d;
            EXPECT_TRUE((*tile)->has_state("-" + std::to_string(d))) << tile->name() << " -" << d;
        }
    }
    for (auto const* state : { "SB5LeftSubHolder", "SB5LeftSubHolderClose" })
        EXPECT_TRUE(c.LeftSideThreeActivate->has_state(state)) << state;
    for (auto const* state : { "SB5RightSubHolder", "SB5RightSubHolderClose" })
        EXPECT_TRUE(c.RightSideTheeActivate->has_state(state)) << state;

    // The timer's faces are board 4's.
    EXPECT_EQ(c.PauseImage->parent()->name(), "Timer");
    EXPECT_EQ(c.startImage->parent()->name(), "Timer");
    for (auto const* path : { "Timer/B4TimerMinite Digits/B4TimerMinite", "Timer/B4timerSeconds Digits/B4timerSeconds",
             "Timer/MiliSecondText Digits/MiliSecondText", "Timer/click_on_timer" })
        EXPECT_NE(c.ScoreBoards.at(3).find(path), nullptr) << path;
}

TEST_F(LaterBoardsScene, BoardThreeFadesTheNumberOutChangesItWhileOutAndFadesItBackIn)
{
    tr.prefs().set_int("B3BlueScoreText", 41);
    show(3);
    auto& c = gc();
    // The label the logic writes is not drawn; its drawn copy fades.
    EXPECT_FALSE(c.B3BlueScoreText->enabled());
    // The drawn copy is found as a sibling of the label, under their common parent.
    auto& digits = *c.B3BlueScoreText->object().parent()->find("Digits")->get_component<rt::Text>();
    EXPECT_EQ(digits.text(), "41");
    EXPECT_FLOAT_EQ(digits.color().a, 1.0f);

    step(c.SB3Anim, "SB3FadeINfadeOut", "B3BlueScoreTextClick");
    tr.run_for(0.05);
    EXPECT_EQ(digits.text(), "41");
    EXPECT_LT(digits.color().a, 0.9f) << "fading out";
    // Brings the clock to 0.12 s, just past the step at 0.1 s, so the new number is in place while
    // the fade is still near its lowest.
    tr.run_for(0.07);
    EXPECT_EQ(digits.text(), "42") << "changed 0.1 s in";
    EXPECT_LT(digits.color().a, 0.2f) << "while it is out";
    // At 0.52 s in all the fade has ended, so the alpha must be exactly full again.
    tr.run_for(0.4);
    EXPECT_FLOAT_EQ(digits.color().a, 1.0f);
    EXPECT_EQ(digits.object().parent()->find("Shadow")->get_component<rt::Text>()->text(), "42") << "the shadow follows";
    EXPECT_EQ(c.B3BlueScoreText->color().a, 1.0f) << "the label's own colour is left alone";
    EXPECT_EQ(c.B3RedSCoreText->object().parent()->find("Digits")->get_component<rt::Text>()->color().a, 1.0f)
        << "the other side does not fade";
}

TEST_F(LaterBoardsScene, AFadeBlinkOrRollNeverUndoesASideSwap)
{
    struct Board {
        int number;
        // Pointers to members let the table be written before a controller exists; each round
        // applies them to the controller of its own scene.
        rt::Ref<rt::Animator> GameController::*swap;
        char const* swapped;
        // Null for board 5, whose step is requested without a separate effect.
        rt::Ref<rt::Animator> GameController::*effects;
        char const* effect;
        char const* method;
    };
    using G = GameController;
    // On boards 3 and 4 the swap and the effect play on the same animator, so the effect takes
    // over from the state that moved the halves. The checks after it show that their places hold
    // all the same.
    Board const boards[] = {
        { 3, &G::SB3Anim, "scoreboard3anim", &G::SB3Anim, "SB3FadeINfadeOutRightSide", "B3RedScoreTextClick" },
        { 4, &G::ScoreBoard4anim, "ScoreBoard4swipeRightToLeft", &G::ScoreBoard4anim, "SB4Blink", "B4BlueScoreTextClickDown" },
        { 5, &G::SwipeAnim, "scoreboard5swipe", nullptr, nullptr, "SB5LeftSideClick" },
    };
    for (auto const& b : boards) {
        SCOPED_TRACE(b.number);
        // A fresh runtime for each board, gone at the end of the round. The fixture's own runtime
        // loads no scene in this test.
        rt::TestRuntime runtime;
        content::register_scenes(runtime.runtime().scenes());
        runtime.prefs().set_int("HasPlayed", 1);
        runtime.prefs().set_int("B4BlueScoreText", 5);
        runtime.runtime().load_scene_now("myscene");
        content::show_board(*runtime.runtime().scene(), b.number);
        runtime.run_for(support::kMainSceneSettled);
        auto& c = *GameController::instance;
        auto& view = c.ScoreBoards.at(b.number - 1);
        // Read before the swap. The halves stand mirrored about x = 0, so after it Blue belongs at
        // -blue_home and Red at blue_home.
        float blue_home = half_x(view, "Blue");

        (c.*b.swap)->play(b.swapped);
        runtime.run_for(0.6);
        EXPECT_FLOAT_EQ(half_x(view, "Blue"), -blue_home);
        if (b.effects)
            (c.*b.effects)->play_from_start(b.effect);
        c.invoke(b.method, 0.1f);
        runtime.run_for(0.8);
        EXPECT_FLOAT_EQ(half_x(view, "Blue"), -blue_home) << "still swapped";
        EXPECT_FLOAT_EQ(half_x(view, "Red"), blue_home);
    }
}

TEST_F(LaterBoardsScene, BoardFourShowsTheStoredNumbersInSegmentsAndBlinksThemAroundAChange)
{
    tr.prefs().set_int("B4BlueScoreText", 157);
    tr.prefs().set_int("B4RedScoreText", 7);
    show(4);
    auto& c = gc();
    auto& blue = *c.B4BlueScoreText->object().parent()->get_component<content::SegmentDisplay>();
    auto& red = *c.B4RedSCoreText->object().parent()->get_component<content::SegmentDisplay>();
    EXPECT_EQ(blue.shown(), "157");
    // The display has three cells and aligns right, so 7 is padded with two blanks.
    EXPECT_EQ(red.shown(), "  7");
    EXPECT_FALSE(c.B4BlueScoreText->enabled()) << "only the segments are drawn";
    EXPECT_FALSE(settingManager::instance->Without_timer->active_self());
    // Start-up shows the pause face; the panel's close onto the board then finds a set time of
    // 00:00, which offers neither face.
    EXPECT_FALSE(c.PauseImage->active_self());
    EXPECT_FALSE(c.startImage->active_self());

    step(c.ScoreBoard4anim, "SB4BlinkRightSide", "B4RedScoreTextClickDown");
    tr.run_for(0.12);
    // Segment "c" of the last cell, lit for both 7 and 6.
    auto& lit = *red.cells.back()[2];
    // A segment lit in both digits can only lose alpha through the blink; one that 6 and 7 do not
    // share could go dark from the change of digit itself.
    EXPECT_LT(lit.color().a, 0.5f) << "dimmed as the number changes";
    EXPECT_EQ(c.B4RedSCoreText->color().a, 1.0f) << "the label's own colour is left alone";
    EXPECT_EQ(c.B4RedSCoreText->text(), "6");
    tr.run_for(0.6);
    EXPECT_EQ(red.shown(), "  6");
    EXPECT_EQ(blue.shown(), "157");
}

TEST_F(LaterBoardsScene, BoardFiveShownAt157OpensTheThirdTileAndRollsItToSeven)
{
    // The total, tens and ones are stored under separate keys and must agree: 157 goes with 5 and
    // 7. The hundreds digit has no key seeded here, yet the first tile must show 1.
    tr.prefs().set_int("SB5TotalLeft", 157);
    tr.prefs().set_int("SB5LeftTenNumberCounter", 5);
    tr.prefs().set_int("SB5Left", 7);
    tr.prefs().set_int("SB5TotalRight", 42);
    tr.prefs().set_int("SB5RightTenNumberCounter", 4);
    tr.prefs().set_int("SB5Right", 2);
    show(5);
    auto& c = gc();
    EXPECT_TRUE(shows(c.LeftSideThreeDigit));
    EXPECT_EQ(tile_digit(c.LeftSideLeftanim), 1);
    EXPECT_EQ(tile_digit(c.LeftSideRightanim), 5);
    EXPECT_EQ(tile_digit(c.LeftSideThreeDigit), 7) << "not 0: the third tile was running when its \"0\" came";
    EXPECT_FALSE(shows(c.RightSideThreeDigit));
    // With two digits the first tile holds the tens, while on the three-digit side it holds the
    // hundreds.
    EXPECT_EQ(tile_digit(c.RightSideLeftanim), 4);
    EXPECT_EQ(tile_digit(c.RightSideRightanim), 2);
}

TEST_F(LaterBoardsScene, BoardFiveThirdTileComesInAt100AndGoesAt99)
{
    tr.prefs().set_int("SB5TotalRight", 99);
    tr.prefs().set_int("SB5RightTenNumberCounter", 9);
    tr.prefs().set_int("SB5Right", 9);
    show(5);
    auto& c = gc();
    EXPECT_FALSE(shows(c.RightSideThreeDigit));

    // 99 becomes 100, so the tiles go from 9 and 9 to 1, 0 and 0: the first two change their
    // meaning as the third opens.
    c.invoke("SB5RightSideClick", 0.1f);
    tr.run_for(0.6);
    EXPECT_TRUE(shows(c.RightSideThreeDigit));
    EXPECT_EQ(tile_digit(c.RightSideLeftanim), 1);
    EXPECT_EQ(tile_digit(c.RightSideRightanim), 0);
    EXPECT_EQ(tile_digit(c.RightSideThreeDigit), 0);

    c.invoke("SB5RightSideClick", 0.1f);
    tr.run_for(0.6);
    EXPECT_EQ(tile_digit(c.RightSideThreeDigit), 1);

    // Both requests are pending at once with the same delay, and both must run: 101 goes to 99. If
    // the second replaced the first, the score would stop at 100 with the third tile still
    // showing.
    for (int i = 0; i < 2; ++i)
        c.invoke("SB5RightSideClickDown", 0.1f);
    tr.run_for(0.8);
    EXPECT_FALSE(shows(c.RightSideThreeDigit));
    // Checks the tile's own switch, since the line before would also hold if only its holder were
    // inactive.
    EXPECT_FALSE(c.RightSideThreeDigit->object().active_self()) << "OffObjectRightSide ran";
    EXPECT_EQ(tile_digit(c.RightSideLeftanim), 9);
    EXPECT_EQ(tile_digit(c.RightSideRightanim), 9);
}

TEST_F(LaterBoardsScene, BoardFiveWithADamagedDigitShowsZeroAndSaysSoOnce)
{
    tr.prefs().set_int("SB5TotalLeft", 42);
    // 14 is not a single digit and disagrees with the total of 42. The tile is expected to show 0,
    // not the 4 that the total would give, and the sound ones digit stays 2.
    tr.prefs().set_int("SB5LeftTenNumberCounter", 14);
    tr.prefs().set_int("SB5Left", 2);
    show(5);
    auto& c = gc();
    EXPECT_EQ(tile_digit(c.LeftSideLeftanim), 0);
    EXPECT_EQ(tile_digit(c.LeftSideRightanim), 2);
    std::vector<std::string> lines;
    for (auto const& line : tr.log().lines()) {
        if (line.find("SB5LeftTenNumberCounter") != std::string::npos)
            lines.push_back(line);
    }
    // Counts the log lines naming the key, so both a silent fallback and a repeated message fail.
    EXPECT_EQ(lines.size(), 1u);
    // Tile states stop at "9", so the damaged value must be replaced before it is used as a state
    // name.
    EXPECT_FALSE(tr.log().contains("has no state"));
}

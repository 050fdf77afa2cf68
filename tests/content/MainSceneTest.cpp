// The main scene as content: the wiring the app's components rely on, the flip cards' faces, draw
// order and animator states, and the side-swap animations.

#include "support/Settled.h"
#include "e2e/WhatShows.h"

#include "content/boards/FlipCards.h"
#include "content/Scenes.h"
#include "core/GameController.h"
#include "runtime/scene/Scene.h"
#include "runtime/testing/TestRuntime.h"
#include "runtime/ui/InputField.h"
#include "settings/settingManager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Fixture shared by the scene tests: gtest builds a new one for each test, so each starts from a
// freshly loaded scene and may switch cards and boards on or off without putting them back. The
// constructor registers the scenes before it loads one by name, then lets simulated time run until
// start-up has settled.
class MainScene : public ::testing::Test {
protected:
    MainScene()
    {
        content::register_scenes(tr.runtime().scenes());
        tr.runtime().load_scene_now("myscene");
        // Past the first-run reset, the centre restore and the loading sequence, which set which
        // cards show.
        tr.run_for(support::kMainSceneSettled);
    }

    // Dereferences the static instance without a check, so it is usable only once the scene has
    // been loaded, which the constructor has done before a test body runs.
    GameController& gc() { return *GameController::instance; }
    settingManager& settings() { return *settingManager::instance; }

    rt::TestRuntime tr;
};

template<typename T>
rt::SceneObject const& object_of(rt::Ref<T> const& ref)
{
    return ref->object();
}
// Overload resolution prefers this non-template for a reference to a scene object, which is
// already the object and needs no object() call.
rt::SceneObject const& object_of(rt::Ref<rt::SceneObject> const& ref) { return *ref; }

// A wired field whose target is named after the field.
template<typename T>
void expect_named_after_field(rt::Ref<T> const& field)
{
    // A fatal assertion leaves only this helper: it keeps the next line from following a dead
    // reference, while the caller's loop goes on to the remaining fields.
    ASSERT_TRUE(field.alive()) << field.name() << " is not wired";
    EXPECT_EQ(object_of(field).name(), field.name());
}

// The length is asserted first so the loop cannot index past a short array. A failure ends the
// check of this stack only.
void expect_stack(rt::RefArray<rt::Animator> const& cards, long count)
{
    ASSERT_EQ(cards.length(), count) << cards.name();
    for (long k = 0; k < count; ++k)
        ASSERT_TRUE(cards[k].alive()) << cards.name() << "[" << k << "]";
}

float local_x(rt::SceneObject const& view, char const* half) { return view.find(half)->transform().local_position().x; }

}

TEST_F(MainScene, EveryFieldOfStartUpAndBoardsOneAndTwoIsWired)
{
    auto& c = gc();
    // The fields are split into several loops because a braced list in a range-for must deduce to
    // a single pointer type.
    for (auto const* field : { &c.SettingButton, &c.PauseImage, &c.startImage })
        expect_named_after_field(*field);
    for (auto const* field : { &c.B1BlueScoreText, &c.B1RedSCoreText, &c.BlueScoreText, &c.RedSCoreText, &c.B2RedBlueCenterText })
        expect_named_after_field(*field);
    for (auto const* field : { &c.B1InputBlue, &c.B1InputRed, &c.B2InputBlue, &c.B2InputRed })
        expect_named_after_field(*field);
    auto& s = settings();
    for (auto const* field : { &s.SettingButton, &s.SettingsOBJ, &s.Scrollview_Upper, &s.MyScrollView })
        expect_named_after_field(*field);

    // The controller's settings objects are the settings panel's own.
    EXPECT_EQ(c.SettingButton, s.SettingButton);
    EXPECT_EQ(c.Settings, s.SettingsOBJ);

    ASSERT_EQ(c.ScoreBoards.length(), 5);
    for (long i = 0; i < 5; ++i)
        EXPECT_EQ(c.ScoreBoards.at(i).name(), "ScoreBoard" + std::to_string(i + 1));
    ASSERT_TRUE(c.ScoreBoard1anim.alive());
    // Comparing addresses proves the animator sits on that very board object, not merely on one
    // with the same name.
    EXPECT_EQ(&c.ScoreBoard1anim->object(), &c.ScoreBoards.at(0));
    ASSERT_TRUE(c.ScoreBoard2anim.alive());
    EXPECT_EQ(&c.ScoreBoard2anim->object(), &c.ScoreBoards.at(1));

    // 215 cards a side run from -15 to 199, since -15 + 214 = 199; the centre's 100 run from 0 to
    // 99.
    expect_stack(c.BlueFlips, 215);
    expect_stack(c.RedFlips, 215);
    expect_stack(c.SB2BlueFlips, 215);
    expect_stack(c.SB2RedFlips, 215);
    expect_stack(c.centerFlips, 100);
}

TEST_F(MainScene, CardsShowTheirValueAndDrawOverEveryHigherCard)
{
    // Card k of a stack must show first_value + k: in a side stack card 15 shows 0, in the centre
    // stack card 15 shows 15.
    struct Stack {
        rt::RefArray<rt::Animator> const& cards;
        int first_value;
        std::vector<char const*> states;
    };
    auto& c = gc();
    std::vector<char const*> side_states { "w", "ss" };
    std::vector<char const*> centre_states { "sSmall", "ss", "s" };
    for (auto const& stack : { Stack { c.BlueFlips, -15, side_states }, Stack { c.RedFlips, -15, side_states },
             Stack { c.SB2BlueFlips, -15, side_states }, Stack { c.SB2RedFlips, -15, side_states },
             Stack { c.centerFlips, 0, centre_states } }) {
        SCOPED_TRACE(stack.cards.name());
        for (long k = 0; k < stack.cards.length(); ++k) {
            auto& animator = stack.cards.at(k);
            auto& card = animator.object();
            auto* number = card.find("Number");
            ASSERT_NE(number, nullptr) << "card " << k;
            EXPECT_EQ(number->get_component<rt::Text>()->text(), content::card_face_text(stack.first_value + k));
            for (auto const* state : stack.states)
                EXPECT_TRUE(animator.has_state(state)) << "card " << k << " lacks " << state;
            // The last card has no card beneath it to compare with.
            if (k + 1 < stack.cards.length()) {
                auto& below = stack.cards.at(k + 1).object();
                // Sibling indices say something about draw order only between children of the same
                // parent, so that is asserted first.
                ASSERT_EQ(card.parent(), below.parent());
                ASSERT_GT(card.sibling_index(), below.sibling_index()) << "card " << k << " must draw over card " << k + 1;
            }
        }
    }
}

TEST(FlipCards, FaceTextIsTheValueWithATrueMinusSign)
{
    EXPECT_EQ(content::card_face_text(-15), "\u221215");
    EXPECT_EQ(content::card_face_text(-1), "\u22121");
    EXPECT_EQ(content::card_face_text(0), "0");
    EXPECT_EQ(content::card_face_text(199), "199");
}

TEST_F(MainScene, CardTurnsAwayEdgeOnTurnsBackFlatAndRestsFlatWhenShownAgain)
{
    auto& card = gc().BlueFlips.at(40);
    auto& object = card.object();
    // Shown explicitly, so the test does not depend on which cards start-up left showing.
    object.set_active(true);
    tr.frame();
    EXPECT_FALSE(e2e::edge_on(object));

    card.play("w");
    tr.run_for(0.15);
    // Partway through the turn the height must lie strictly between edge-on and flat, so a jump to
    // either end fails one of these two checks.
    EXPECT_GT(e2e::apparent_height(object), 0.05f) << "the card turns, it does not vanish at once";
    EXPECT_LT(e2e::apparent_height(object), 0.999f);
    tr.run_for(0.3);
    EXPECT_TRUE(e2e::edge_on(object));

    card.play("ss");
    tr.run_for(0.45);
    EXPECT_NEAR(e2e::apparent_height(object), 1.0f, 1e-4f);

    card.play("w");
    tr.run_for(0.45);
    // No frame runs between hiding, showing and measuring, so the pose has to be reset by the
    // activation itself.
    object.set_active(false);
    object.set_active(true);
    EXPECT_NEAR(e2e::apparent_height(object), 1.0f, 1e-4f) << "a card shown again rests flat at once";

    // The centre cards belong to ScoreBoard2, at index 1, so that view is switched on before they
    // are played.
    gc().ScoreBoards.at(1).set_active(true);
    auto& centre = gc().centerFlips.at(0);
    centre.play_from_start("sSmall");
    tr.run_for(0.45);
    EXPECT_TRUE(e2e::edge_on(centre.object()));
    centre.play_from_start("s");
    // One frame is enough here: s must put the card flat at once, whereas ss above is given 0.45 s
    // to turn it back.
    tr.frame();
    EXPECT_NEAR(e2e::apparent_height(centre.object()), 1.0f, 1e-4f);
}

TEST_F(MainScene, SideSwapSlidesTheHalvesIntoEachOthersPlaceAndBack)
{
    struct Board {
        long index;
        char const* swap;
        char const* back;
    };
    for (auto board : { Board { 0, "ScoreBoard1Swipe", "ScoreBoard1Swipe2" }, Board { 1, "ScoreBoard2Swipe", "ScoreBoard2Swipe2" } }) {
        SCOPED_TRACE(board.swap);
        auto& view = gc().ScoreBoards.at(board.index);
        view.set_active(true);
        auto& animator = *view.get_component<rt::Animator>();
        // The board-1 and board-2 miniatures read the blue half's local x: below 300 is normal.
        EXPECT_FLOAT_EQ(local_x(view, "Blue"), -320);
        EXPECT_FLOAT_EQ(local_x(view, "Red"), 320);

        animator.play(board.swap);
        tr.run_for(0.6);
        // At 320 the blue half is past the 300 limit, which is how the miniatures tell a swapped
        // board from a normal one at -320.
        EXPECT_FLOAT_EQ(local_x(view, "Blue"), 320);
        EXPECT_FLOAT_EQ(local_x(view, "Red"), -320);

        animator.play(board.back);
        tr.run_for(0.6);
        EXPECT_FLOAT_EQ(local_x(view, "Blue"), -320);
        EXPECT_FLOAT_EQ(local_x(view, "Red"), 320);

        animator.play(board.swap);
        tr.run_for(0.6);
        // Unlike a card, which goes back to flat when shown again, a board must keep its swap
        // through being hidden; otherwise the sides would trade places whenever the view was
        // switched off and on.
        view.set_active(false);
        view.set_active(true);
        EXPECT_FLOAT_EQ(local_x(view, "Blue"), 320) << "a view shown again stands as it was left";
        EXPECT_FLOAT_EQ(local_x(view, "Red"), -320);
    }
}

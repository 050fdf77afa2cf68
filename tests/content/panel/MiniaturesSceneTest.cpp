// The five miniatures in the carousel of the real main scene: scores, names, the halves'
// arrangement and depth, board 5's digits and third tiles, and what board 2 shows when first shown.

#include "content/support/PanelScene.h"

#include "chooser/miniScoreBoard5.h"
#include "chooser/miniscoreboard1.h"
#include "chooser/miniscoreboard2.h"
#include "chooser/miniscoreboard3.h"
#include "chooser/miniscoreboard4.h"
#include "core/MatchSeam.h"
#include "e2e/WhatShows.h"
#include "runtime/ui/InputField.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using panel_scene::PanelScene;

class Miniatures : public PanelScene {
protected:
    // Opens and closes the panel as a person would, so every miniature is shown and refreshed.
    void show_chooser()
    {
        open_panel_by_gear();
        tr.run_for(0.5);
        close_panel_by_live_button();
        tr.run_for(0.5);
    }
    void reopen()
    {
        panel().CloseSettings();
        panel().OpenSettings();
    }
    // The chooser shown again over the same board, whose view stays as it is.
    void show_chooser_again()
    {
        panel().Scrollview_Upper->set_active(false);
        panel().Scrollview_Upper->set_active(true);
    }
};

TEST_F(Miniatures, BoardOneShowsItsLiveCountersMinusFifteen)
{
    boot();
    for (auto [counter, shown] : { std::pair { 15, "0" }, std::pair { 14, "-1" }, std::pair { 0, "-15" }, std::pair { 40, "25" } }) {
        SCOPED_TRACE(counter);
        gc().BlueAnimCounter = counter;
        miniscoreboard1::instance->dataUpdate();
        EXPECT_EQ(miniscoreboard1::instance->B1BlueScoreText->text(), shown);
    }
}

// A flip card's face as drawn: the label itself for a score from 0 up, and for a negative one a
// true minus sign below the hinge with the digits beside it, both within the card, while the label
// keeps the text the miniature wrote. Boards 1 and 2 alike, and back again.
TEST_F(Miniatures, FlipCardsDrawANegativeScoreAsASignBelowTheHingeAndItsDigits)
{
    boot();
    open_panel_by_gear();
    tr.run_for(0.5);
    struct Card {
        char const* what;
        int* counter;
        rt::Ref<rt::Text>* label;
        std::function<void()> refresh;
    };
    Card const cards[] = {
        { "board 1 blue", &gc().BlueAnimCounter, &miniscoreboard1::instance->B1BlueScoreText, [] { miniscoreboard1::instance->dataUpdate(); } },
        { "board 2 red", &gc().SB2RedAnimCounter, &miniscoreboard2::instance->Red, [] { miniscoreboard2::instance->dataUpdate(); } },
    };
    struct Step {
        int counter;
        char const* label;
        char const* digits; // nullptr: the label is drawn
    };
    Step const steps[] = { { 15, "0", nullptr }, { 14, "-1", "1" }, { 0, "-15", "15" }, { 40, "25", nullptr }, { 5, "-10", "10" }, { 15, "0", nullptr } };
    for (auto const& card : cards) {
        rt::Text& label = **card.label;
        rt::SceneObject& face = *label.object().parent();
        auto* sign_part = face.find("Sign");
        auto* digits_part = face.find("Digits");
        ASSERT_TRUE(sign_part && digits_part) << card.what << " draws a negative face in two parts";
        auto* sign = sign_part->get_component<rt::Text>();
        auto* digits = digits_part->get_component<rt::Text>();
        float card_width = face.rect().width;
        for (auto const& step : steps) {
            SCOPED_TRACE(testing::Message() << card.what << " at " << step.label);
            *card.counter = step.counter;
            card.refresh();
            tr.frame();
            EXPECT_EQ(label.text(), step.label);
            bool negative = step.digits != nullptr;
            EXPECT_EQ(label.enabled(), !negative);
            EXPECT_EQ(sign->enabled(), negative);
            EXPECT_EQ(digits->enabled(), negative);
            if (!negative)
                continue;
            EXPECT_EQ(sign->text(), "\u2212");
            EXPECT_EQ(digits->text(), step.digits);
            EXPECT_EQ(sign->font_size(), digits->font_size());
            EXPECT_EQ(sign->color(), label.color());
            auto at = [](rt::Text* t) { return t->object().transform().local_position(); };
            // The top of the sign's bar in DejaVu Sans Bold lies about a thirtieth of the font size
            // above the middle of its box: the box is lowered further than that below the hinge,
            // 7 units high on the card's middle.
            EXPECT_LT(at(sign).y, -(7.0f / 2 + 0.032f * sign->font_size()));
            EXPECT_EQ(at(digits).y, 0);
            EXPECT_LT(at(sign).x, at(digits).x);
            float left = at(sign).x - sign->object().rect().width / 2, right = at(digits).x + digits->object().rect().width / 2;
            EXPECT_GE(left, -card_width / 2);
            EXPECT_LE(right, card_width / 2);
        }
    }
}

// Both sides of every miniature with a score label show the score of their own side as the
// board has it, the red ones too, from what the store restores and after a step on each side.
TEST_F(Miniatures, BothSidesOfEveryMiniatureShowTheirOwnSidesScore)
{
    // Flip sides: the stored counter before the last up step (score + 14) and "s"; a damaged
    // counter replays to the top card.
    tr.prefs().set_int("BlueAnimCounter", 20);
    tr.prefs().set_string("lastDown", "s");
    tr.prefs().set_int("RedAnimCounter", 2147483647);
    tr.prefs().set_string("lastDownRed", "s");
    tr.prefs().set_int("SB2BlueAnimCounter", 10);
    tr.prefs().set_string("SB2lastDown", "s");
    tr.prefs().set_int("SB2RedAnimCounter", 40);
    tr.prefs().set_string("SB2lastDownRed", "lastDown");
    tr.prefs().set_int("SB2CenterScore", 2);
    tr.prefs().set_int("B3BlueScoreText", 12);
    tr.prefs().set_int("B3RedScoreText", 198);
    tr.prefs().set_int("B4BlueScoreText", 7);
    tr.prefs().set_int("B4RedScoreText", 150);
    boot();
    tr.run_for(1);
    show_chooser();

    struct Label {
        int board;
        match::Side side;
        rt::Text* text;
        char const* shown;
        char const* after_up;
    };
    auto blue = match::Side::Blue;
    auto red = match::Side::Red;
    Label const labels[] = {
        { 1, blue, &*miniscoreboard1::instance->B1BlueScoreText, "6", "7" },
        { 1, red, &*miniscoreboard1::instance->B1RedSCoreText, "199", "199" },
        { 2, blue, &*miniscoreboard2::instance->Blue, "-4", "-3" },
        { 2, red, &*miniscoreboard2::instance->Red, "24", "25" },
        { 2, match::Side::Centre, &*miniscoreboard2::instance->B2RedBlueCenterText, "2", "3" },
        { 3, blue, &*miniscoreboard3::instance->B3BlueScoreText, "12", "13" },
        { 3, red, &*miniscoreboard3::instance->B3RedSCoreText, "198", "199" },
        { 4, blue, &*miniscoreboard4::instance->B4BlueScoreText, "7", "8" },
        { 4, red, &*miniscoreboard4::instance->B4RedSCoreText, "150", "151" },
    };
    for (auto const& l : labels) {
        SCOPED_TRACE(std::to_string(l.board) + (l.side == blue ? " blue" : l.side == red ? " red" : " centre"));
        EXPECT_EQ(l.text->text(), l.shown);
        EXPECT_EQ(l.text->text(), std::to_string(gc().match_seam().score(l.board, l.side)));
    }
    for (auto const& l : labels)
        gc().match_seam().act({ l.board, l.side, match::Step::Up });
    tr.run_for(0.5);
    show_chooser_again();
    for (auto const& l : labels) {
        SCOPED_TRACE(std::to_string(l.board) + (l.side == blue ? " blue" : l.side == red ? " red" : " centre"));
        EXPECT_EQ(l.text->text(), l.after_up);
    }
}

TEST_F(Miniatures, EachShowsTheStoredNamesAndScoreOfItsBoard)
{
    tr.prefs().set_string("B1BlueTeamName", "Lions");
    tr.prefs().set_string("B2RedTeamName", "Owls");
    tr.prefs().set_string("B3BlueTeamName", "Bears");
    tr.prefs().set_int("B3BlueScoreText", 42);
    tr.prefs().set_int("B4RedScoreText", 157);
    tr.prefs().set_string("B5RedTeamName", "Foxes");
    tr.prefs().set_int("SB2CenterScore", 3);
    boot();
    tr.run_for(1);
    show_chooser();
    EXPECT_EQ(miniscoreboard1::instance->B1InputBlue->text(), "Lions");
    EXPECT_EQ(miniscoreboard1::instance->B1InputRed->text(), "");
    EXPECT_EQ(miniscoreboard2::instance->B2InputRed->text(), "Owls");
    EXPECT_EQ(miniscoreboard2::instance->B2RedBlueCenterText->text(), "3") << "the centre counter itself, no offset";
    EXPECT_EQ(miniscoreboard3::instance->B3InputBlue->text(), "Bears");
    EXPECT_EQ(miniscoreboard3::instance->B3BlueScoreText->text(), "42");
    EXPECT_EQ(miniscoreboard3::instance->B3RedSCoreText->text(), "0") << "a missing key shows 0";
    EXPECT_EQ(miniscoreboard4::instance->B4RedSCoreText->text(), "157");
    EXPECT_EQ(miniScoreBoard5::instance->B5InputRed->text(), "Foxes");

    gc().centerCounter = 0;
    miniscoreboard2::instance->dataUpdate();
    EXPECT_EQ(miniscoreboard2::instance->B2RedBlueCenterText->text(), "0");
}

TEST_F(Miniatures, HalvesFollowTheFullSizeBoardsArrangementFromThreeHundred)
{
    boot();
    struct Mini {
        int board;
        rt::Ref<rt::SceneObject> const* blue;
        rt::Ref<rt::SceneObject> const* red;
        float values[4]; // blue normal, red normal, blue swapped, red swapped
    };
    Mini const minis[] = {
        { 1, &miniscoreboard1::instance->blueSide, &miniscoreboard1::instance->RedSide, { 66, -66, 698, -686 } },
        { 2, &miniscoreboard2::instance->blueSide, &miniscoreboard2::instance->RedSide, { 5, -5, 698, -686 } },
        { 3, &miniscoreboard3::instance->blueSide, &miniscoreboard3::instance->RedSide, { 5, -5, 642, -635 } },
        { 4, &miniscoreboard4::instance->blueSide, &miniscoreboard4::instance->RedSide, { 5, -5, 642, -635 } },
        { 5, &miniScoreBoard5::instance->blueSide, &miniScoreBoard5::instance->RedSide, { 5, -5, 700, -700 } },
    };
    for (auto const& m : minis) {
        for (auto [x, swapped] : { std::pair { 299.9f, false }, std::pair { 300.0f, true }, std::pair { -320.0f, false } }) {
            SCOPED_TRACE(testing::Message() << "miniature " << m.board << " with the full-size blue half at " << x);
            auto& full = *gc().ScoreBoards.at(m.board - 1).find("Blue");
            auto home = full.transform().local_position();
            full.transform().set_local_position({ x, home.y, home.z });
            show_chooser_again();
            auto blue = (*m.blue)->transform().local_position();
            auto red = (*m.red)->transform().local_position();
            EXPECT_EQ(blue, (rt::Vec3 { swapped ? m.values[2] : m.values[0], 6, 0 }));
            EXPECT_EQ(red, (rt::Vec3 { swapped ? m.values[3] : m.values[1], 6, 0 }));
            full.transform().set_local_position(home);
        }
    }
}

TEST_F(Miniatures, BoardTwosHalvesKeepTheirOwnDepthHoweverOftenThePanelOpens)
{
    boot();
    // Board 2's card off the centre, at a depth of 820 and more, as the panel opens.
    ASSERT_GE(panel().scoreboard_in_center.at(1).transform().local_position().z, 410);
    for (int opening = 0; opening < 6; ++opening) {
        reopen();
        tr.frame();
        EXPECT_EQ(miniscoreboard2::instance->blueSide->transform().local_position().z, 0) << "opening " << opening;
        EXPECT_EQ(miniscoreboard2::instance->RedSide->transform().local_position().z, 0) << "opening " << opening;
    }
}

TEST_F(Miniatures, BoardFivesThirdTilesComeFromAHundredAndItsDigitsFromTheStore)
{
    struct Case {
        int left_total;
        char const* left_state;
        int right_total;
        char const* right_state;
    };
    for (auto c : { Case { 99, "CloseMiniSB5Left", 100, "SB5MiniRight" }, Case { 100, "MiniSB5Left", 0, "SB5MiniRightClose" },
             Case { 199, "MiniSB5Left", 42, "SB5MiniRightClose" },
             // A damaged store's totals open the tiles the board opens: 500 reads as 199, -10 as 0.
             Case { 500, "MiniSB5Left", -10, "SB5MiniRightClose" } }) {
        SCOPED_TRACE(c.left_total);
        tr.prefs().set_int("SB5TotalLeft", c.left_total);
        tr.prefs().set_int("SB5TotalRight", c.right_total);
        if (c.right_total == 0)
            tr.prefs().delete_key("SB5TotalRight");
        if (!GameController::instance.try_get())
            boot();
        reopen();
        tr.frame();
        EXPECT_EQ(miniScoreBoard5::instance->LeftSideAnimator->current_state(), c.left_state);
        EXPECT_EQ(miniScoreBoard5::instance->RightSideAnimator->current_state(), c.right_state);
    }

    // Digits: left 4 and 2, right 1 and 7; the faces from 1 up show exactly the digit.
    tr.prefs().set_int("SB5LeftTenNumberCounter", 4);
    tr.prefs().set_int("SB5Left", 2);
    tr.prefs().set_int("SB5RightTenNumberCounter", 1);
    tr.prefs().set_int("SB5Right", 7);
    reopen();
    auto shown = [](rt::RefArray<rt::Image> const& images) {
        std::vector<long> active;
        for (long k = 0; k < images.length(); ++k) {
            if (images.at(k).object().active_self())
                active.push_back(k);
        }
        return active;
    };
    EXPECT_EQ(shown(gc().TenImagesLeft), (std::vector<long> { 0, 4 }));
    EXPECT_EQ(shown(gc().TenImagesRight), (std::vector<long> { 0, 2 }));
    EXPECT_EQ(shown(gc().RightView_TenImagesLeft), (std::vector<long> { 0, 1 }));
    EXPECT_EQ(shown(gc().RightView_TenImagesRight), (std::vector<long> { 0, 7 }));
    EXPECT_EQ(gc().TenNumberCounter, 4);
    EXPECT_EQ(gc().NUMBERCounterRight, 7);

    // With the keys gone, the live counters come back to 0 and only the faces of 0 show.
    for (char const* key : { "SB5LeftTenNumberCounter", "SB5Left", "SB5RightTenNumberCounter", "SB5Right" })
        tr.prefs().delete_key(key);
    miniScoreBoard5::instance->dataUpdate();
    EXPECT_EQ(gc().NUMBERCounter, 0);
    EXPECT_EQ(gc().TenNumberCounter, 0);
    EXPECT_EQ(gc().NUMBERCounterRight, 0);
    EXPECT_EQ(gc().TenNumberCounterRight, 0);
    for (auto const* images : { &gc().TenImagesLeft, &gc().TenImagesRight, &gc().RightView_TenImagesLeft, &gc().RightView_TenImagesRight })
        EXPECT_EQ(shown(*images), (std::vector<long> { 0 }));
}

TEST_F(Miniatures, NameFieldsTakeNoTyping)
{
    boot();
    open_panel_by_gear();
    tr.run_for(0.5);
    for (auto const* field : { &miniscoreboard1::instance->B1InputBlue, &miniscoreboard3::instance->B3InputRed, &miniScoreBoard5::instance->B5InputBlue })
        EXPECT_FALSE((*field)->interactable()) << (*field)->object().name();
    tap_on(miniscoreboard1::instance->B1InputBlue->object());
    EXPECT_EQ(tr.runtime().event_system().editing_field(), nullptr);
}

// The loading sequence shows every board once, so the first time a person opens board 2 it shows
// its restored cards and no card that the restore's last step turned away.
TEST_F(Miniatures, BoardTwoFirstShownShowsExactlyItsRestoredCards)
{
    {
        SCOPED_TRACE("a later start with board 2's blue side stored at 20 after an up step");
        tr.prefs().set_int("SB2BlueAnimCounter", 20);
        tr.prefs().set_string("SB2lastDown", "s");
        boot();
        tr.run_for(1);
        gc().ScoreBoards.at(0).set_active(false);
        gc().ScoreBoards.at(1).set_active(true);
        tr.run_for(0.5);
        EXPECT_EQ(e2e::face_up_text(gc().SB2BlueFlips), "6");
        EXPECT_EQ(e2e::active_cards(gc().SB2BlueFlips), (std::vector<long> { 21 }));
    }
}

TEST_F(Miniatures, BoardTwoFirstShownAfterTheFirstRunShowsNil)
{
    first_run();
    boot();
    tr.run_for(1);
    gc().ScoreBoards.at(0).set_active(false);
    gc().ScoreBoards.at(1).set_active(true);
    tr.run_for(0.5);
    EXPECT_EQ(e2e::face_up_text(gc().SB2BlueFlips), "0");
    EXPECT_EQ(e2e::face_up_text(gc().SB2RedFlips), "0");
    EXPECT_EQ(e2e::active_cards(gc().SB2BlueFlips), (std::vector<long> { 15 }));
}

}

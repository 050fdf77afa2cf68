// Boards 1 and 2 at the screen shapes people hold their screens in: each half's name field near
// its top and its stack of flip cards as large as the half allows, drawn for the size they are
// shown at, clear of each other and of the settings button; board 2's centre counter on the seam
// with its touch area over it; and a card caught mid-flip by a resize finishing its turn at the
// new size.

#include "content/Scenes.h"
#include "content/devtools/BoardShowcase.h"
#include "core/GameController.h"
#include "core/Keys.h"
#include "core/MatchSeam.h"
#include "core/Names.h"
#include "e2e/WhatShows.h"
#include "runtime/Runtime.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/store/PrefStoreMemory.h"
#include "runtime/testing/TestRuntime.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/InputField.h"
#include "runtime/ui/PointerHandler.h"
#include "runtime/ui/Text.h"
#include "support/CanvasBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>

namespace {

using Box = support::CanvasBox;
using support::box_of;

struct ScreenShape {
    int width, height;
    std::string name() const { return std::to_string(width) + "x" + std::to_string(height); }
    bool operator<(ScreenShape const& o) const { return std::pair(width, height) < std::pair(o.width, o.height); }
};

// Phones both ways (20:9 at 1x, and one at 3x seen at its point size), the reference and its 4K
// double, an upright reference, a tablet both ways, and the smallest phone.
ScreenShape const kShapes[] = {
    { 2400, 1080 }, { 1080, 2400 }, { 1280, 720 }, { 720, 1280 }, { 1024, 768 }, { 768, 1024 }, { 390, 844 }, { 3840, 2160 },
    { 320, 480 },
};



struct FlipBoard {
    int board;
    rt::Ref<rt::InputField> GameController::*blue_name;
    rt::Ref<rt::InputField> GameController::*red_name;
    rt::RefArray<rt::Animator> GameController::*blue_cards;
    rt::RefArray<rt::Animator> GameController::*red_cards;
    char const* blue_counter;
};

FlipBoard const kBoards[] = {
    { 1, &GameController::B1InputBlue, &GameController::B1InputRed, &GameController::BlueFlips, &GameController::RedFlips,
        keys::BlueAnimCounter },
    { 2, &GameController::B2InputBlue, &GameController::B2InputRed, &GameController::SB2BlueFlips, &GameController::SB2RedFlips,
        keys::SB2BlueAnimCounter },
};

// The real main scene showing one board at a screen shape, past start-up, every flip-card side at
// a score of 0.
struct Session {
    rt::PrefStoreMemory store;
    std::unique_ptr<rt::TestRuntime> tr;

    Session(int board, ScreenShape shape)
    {
        store.set_int(keys::HasPlayed, 1);
        store.set_int(keys::DefaultBoard, board);
        for (char const* counter : { keys::BlueAnimCounter, keys::RedAnimCounter, keys::SB2BlueAnimCounter, keys::SB2RedAnimCounter })
            store.set_int(counter, 14);
        for (char const* marker : { keys::lastDown, keys::lastDownRed, keys::SB2lastDown, keys::SB2lastDownRed })
            store.set_string(marker, "s");
        tr = std::make_unique<rt::TestRuntime>(store, shape.width, shape.height);
        content::register_scenes(tr->runtime().scenes());
        tr->runtime().load_scene_now(scenes::myscene);
        content::show_board(*tr->runtime().scene(), board);
        tr->run_for(4);
    }
    GameController& gc() { return *GameController::instance; }
    rt::Canvas const& canvas() { return tr->runtime().canvas(); }
    rt::Scene& scene() { return *tr->runtime().scene(); }
    void tap_at(rt::Vec2 canvas_point) { tr->tap(canvas().canvas_to_screen(canvas_point)); }
    std::string handler_at(rt::Vec2 canvas_point)
    {
        auto* handler = rt::EventSystem::handler_for(rt::EventSystem::hit_test(scene(), canvas_point));
        return handler ? handler->name() : "";
    }
    int score(int board, match::Side side) { return match::score(gc(), store, board, side); }
};

// The card a side shows face up.
rt::SceneObject& face_card(rt::RefArray<rt::Animator> const& cards)
{
    long k = e2e::face_up_card(cards);
    if (k < 0)
        throw std::runtime_error("no card face up");
    return cards.at(k).object();
}

float font_of(rt::SceneObject const& card)
{
    auto* number = card.find("Number");
    return number ? number->get_component<rt::Text>()->font_size() : 0;
}

// What the test reads of one side at one shape.
struct SideSeen {
    Box half;
    Box name;
    Box card;
};

}

TEST(FlipBoardsShapes, EachHalfShowsItsNameAtTheTopAndItsCardsLargeAndDrawnForTheirSize)
{
    std::map<ScreenShape, rt::Vec2> card_sizes[2];
    for (auto const& b : kBoards) {
        for (auto const& shape : kShapes) {
            SCOPED_TRACE("board " + std::to_string(b.board) + " at " + shape.name());
            Session s(b.board, shape);
            auto& gc = s.gc();
            rt::Shape const& canvas = s.canvas().shape();
            Box const screen { 0, 0, canvas.width(), canvas.height() };
            Box const gear = box_of(*gc.SettingButton);

            SideSeen seen[2];
            for (int side = 0; side < 2; ++side) {
                SCOPED_TRACE(side == 0 ? "blue" : "red");
                rt::InputField& name = *(gc.*(side == 0 ? b.blue_name : b.red_name));
                auto const& cards = gc.*(side == 0 ? b.blue_cards : b.red_cards);
                rt::SceneObject& card = face_card(cards);
                rt::SceneObject& half = *card.parent()->parent();
                SideSeen& it = seen[side];
                it = { box_of(half), box_of(name.object()), box_of(card) };

                // The half is its side of the screen.
                EXPECT_NEAR(it.half.centre().x, canvas.width() * (side == 0 ? 0.25f : 0.75f), 0.5f);
                // The name: near the top of its half, inside it with a margin at each side, at its
                // reference text size, and high enough for a finger.
                EXPECT_TRUE(it.half.contains(it.name, 10)) << it.name << " in " << it.half;
                EXPECT_LT(it.half.y1 - it.name.y1, 60.0f);
                EXPECT_GE(it.name.height(), canvas.touch - 0.5f);
                EXPECT_GE(it.name.width(), std::min(400.0f, it.half.width() * 0.8f));
                EXPECT_EQ(name.text_component->font_size(), 38);
                // The cards: below the name, inside the half, clear of the settings button.
                EXPECT_TRUE(it.half.contains(it.card, 10)) << it.card << " in " << it.half;
                EXPECT_GT(it.name.y0, it.card.y1 + 20) << it.name << " over " << it.card;
                EXPECT_FALSE(it.card.overlaps(gear)) << it.card << " under the settings button " << gear;
                // Painted for the size shown at the screen's pixels (a unit is `canvas.pixels`
                // of them), with digits that fill it as on the reference screen.
                float px = canvas.pixels, slack = px + 1;
                auto const& face = card.get_component<rt::Image>()->picture();
                ASSERT_TRUE(face);
                EXPECT_NEAR(face->width, it.card.width() * px, slack);
                EXPECT_NEAR(face->height, it.card.height() * px, slack);
                EXPECT_NEAR(font_of(card) / it.card.height(), 0.66f, 0.01f);
                auto* shadow = half.find("CardShadow");
                ASSERT_NE(shadow, nullptr);
                Box shadow_box = box_of(*shadow);
                auto const& shade = shadow->get_component<rt::Image>()->picture();
                ASSERT_TRUE(shade);
                EXPECT_NEAR(shade->width, shadow_box.width() * px, slack);
                EXPECT_NEAR(shade->height, shadow_box.height() * px, slack);
                EXPECT_TRUE(shadow_box.contains(it.card));
                EXPECT_LT(shadow_box.width() - it.card.width(), it.card.width() * 0.2f);
                // Every card of the stack has the face card's size.
                EXPECT_EQ(cards.at(cards.length() - 1).object().rect(), card.rect());
            }
            EXPECT_NEAR(seen[0].card.width(), seen[1].card.width(), 0.01f);
            EXPECT_NEAR(seen[0].card.centre().y, seen[1].card.centre().y, 0.01f);
            EXPECT_FALSE(seen[0].card.overlaps(seen[1].card));
            // Keeps the board's card shape: board 1's 380x460, board 2's 340x420.
            float aspect = b.board == 1 ? 380.0f / 460 : 340.0f / 420;
            EXPECT_NEAR(seen[0].card.width() / seen[0].card.height(), aspect, 0.01f);
            card_sizes[b.board - 1][shape] = { seen[0].card.width(), seen[0].card.height() };
            // Upright the stack is as wide as its column allows.
            if (canvas.upright()) {
                EXPECT_GE(seen[0].card.width(), seen[0].half.width() * 0.85f);
            }

            if (b.board == 2) {
                // The centre counter on the seam, inside the screen, clear of both stacks, both
                // names and the settings button, with its touch area over it.
                rt::SceneObject& centre_card = face_card(gc.centerFlips);
                auto* plate_object = s.scene().find("Canvas/ScoreBoards/ScoreBoard2/Center/Plate");
                ASSERT_NE(plate_object, nullptr);
                Box plate = box_of(*plate_object);
                Box centre = box_of(centre_card);
                EXPECT_NEAR(plate.centre().x, canvas.width() / 2, 0.5f);
                EXPECT_TRUE(plate.contains(centre));
                EXPECT_TRUE(screen.contains(plate));
                for (auto const& side : seen) {
                    EXPECT_FALSE(plate.overlaps(side.card)) << plate << " over " << side.card;
                    EXPECT_FALSE(plate.overlaps(side.name)) << plate << " over " << side.name;
                }
                EXPECT_FALSE(plate.overlaps(gear)) << plate << " over " << gear;
                auto const& face = centre_card.get_component<rt::Image>()->picture();
                EXPECT_NEAR(face->width, centre.width() * canvas.pixels, canvas.pixels + 1);
                EXPECT_NEAR(centre.width() / seen[0].card.width(), 0.5f, 0.01f);
                auto* area = s.scene().find("Canvas/ScoreBoards/ScoreBoard2/CenterArea");
                ASSERT_NE(area, nullptr);
                EXPECT_TRUE(box_of(*area).contains(plate, 0)) << box_of(*area) << " around " << plate;
                for (rt::Vec2 at : { centre.centre(), rt::Vec2 { centre.x0 + 2, centre.y1 - 2 }, rt::Vec2 { centre.x1 - 2, centre.y0 + 2 } })
                    EXPECT_EQ(s.handler_at(at), "CenterArea") << at.x << "," << at.y;
                int before = gc.centerCounter;
                s.tap_at(centre.centre());
                s.tr->run_for(0.5);
                EXPECT_EQ(gc.centerCounter, before + 1);
            }

            // A tap on a side's card scores for that side.
            for (int side = 0; side < 2; ++side) {
                auto which = side == 0 ? match::Side::Blue : match::Side::Red;
                int before = s.score(b.board, which);
                s.tap_at(seen[side].card.centre());
                s.tr->run_for(0.6);
                EXPECT_EQ(s.score(b.board, which), before + 1) << (side == 0 ? "blue" : "red");
            }

            // Swapped, the halves trade places and board 2's stacks still keep clear of its centre.
            s.tr->swipe(s.canvas().canvas_to_screen({ canvas.width() * 0.3f, canvas.height() * 0.2f }),
                s.canvas().canvas_to_screen({ canvas.width() * 0.7f, canvas.height() * 0.2f }));
            s.tr->run_for(1);
            for (int side = 0; side < 2; ++side) {
                SCOPED_TRACE(side == 0 ? "blue, swapped" : "red, swapped");
                Box card = box_of(face_card(gc.*(side == 0 ? b.blue_cards : b.red_cards)));
                EXPECT_NEAR(card.centre().x - seen[side].card.centre().x, canvas.width() / (side == 0 ? 2 : -2), 0.5f);
                EXPECT_FALSE(card.overlaps(gear)) << card << " under the settings button " << gear;
                if (b.board == 2) {
                    Box plate = box_of(*s.scene().find("Canvas/ScoreBoards/ScoreBoard2/Center/Plate"));
                    EXPECT_FALSE(plate.overlaps(card)) << plate << " over " << card;
                }
            }
        }
    }

    // Where the screen has more room the cards grow; a wider screen of the same height shows them
    // as on the reference screen.
    for (int board = 0; board < 2; ++board) {
        SCOPED_TRACE("board " + std::to_string(board + 1));
        auto const& size = card_sizes[board];
        rt::Vec2 reference = size.at({ 1280, 720 });
        EXPECT_EQ(size.at({ 2400, 1080 }).y, reference.y);
        EXPECT_EQ(size.at({ 3840, 2160 }).y, reference.y);
        EXPECT_GE(size.at({ 1024, 768 }).y, reference.y);
        EXPECT_GT(size.at({ 768, 1024 }).x, size.at({ 720, 1280 }).x);
        EXPECT_EQ(size.at({ 1080, 2400 }).x, size.at({ 720, 1280 }).x);
    }
}

// On the reference screen the boards stand as they always have.
TEST(FlipBoardsShapes, TheReferenceScreenKeepsItsLayout)
{
    struct Expect {
        int board;
        char const* path;
        Box box;
    };
    Expect const cases[] = {
        { 1, "Canvas/ScoreBoards/ScoreBoard1/Blue/B1InputBlue", { 90, 617, 550, 687 } },
        { 1, "Canvas/ScoreBoards/ScoreBoard1/Red/B1InputRed", { 730, 617, 1190, 687 } },
        { 1, "Canvas/ScoreBoards/ScoreBoard1/Blue/SB1_Blue_PAGE_Holder/Card 15", { 130, 98, 510, 558 } },
        { 1, "Canvas/ScoreBoards/ScoreBoard1/Red/SB1_Red_PAGE_Holder/Card 15", { 770, 98, 1150, 558 } },
        { 1, "Canvas/ScoreBoards/ScoreBoard1/Blue/CardShadow", { 108, 64, 532, 568 } },
        { 2, "Canvas/ScoreBoards/ScoreBoard2/Blue/SB2_Blue_PAGE_Holder/Card 15", { 124, 118, 464, 538 } },
        { 2, "Canvas/ScoreBoards/ScoreBoard2/Red/SB2_Red_PAGE_Holder/Card 15", { 816, 118, 1156, 538 } },
        { 2, "Canvas/ScoreBoards/ScoreBoard2/Blue/CardShadow", { 102, 84, 486, 548 } },
        { 2, "Canvas/ScoreBoards/ScoreBoard2/Center/centerFlips/Card 0", { 555, 223, 725, 433 } },
        { 2, "Canvas/ScoreBoards/ScoreBoard2/Center/Plate", { 537, 205, 743, 451 } },
        { 2, "Canvas/ScoreBoards/ScoreBoard2/CenterArea", { 530, 193, 750, 463 } },
    };
    for (int board : { 1, 2 }) {
        Session s(board, { 1280, 720 });
        for (auto const& c : cases) {
            if (c.board != board)
                continue;
            SCOPED_TRACE(c.path);
            auto* o = s.scene().find(c.path);
            ASSERT_NE(o, nullptr);
            Box b = box_of(*o);
            EXPECT_NEAR(b.x0, c.box.x0, 0.01f) << b;
            EXPECT_NEAR(b.y0, c.box.y0, 0.01f) << b;
            EXPECT_NEAR(b.x1, c.box.x1, 0.01f) << b;
            EXPECT_NEAR(b.y1, c.box.y1, 0.01f) << b;
        }
    }
}

// A screen turned or resized while a card flips: the card goes on turning from where it was, at
// the new size, and the stack ends on the card the step turned to.
TEST(FlipBoardsShapes, ACardFlippingThroughAResizeFinishesAtTheNewSize)
{
    struct Case {
        ScreenShape from, to;
    };
    Case const cases[] = { { { 1280, 720 }, { 1080, 2400 } }, { { 1080, 2400 }, { 1280, 720 } }, { { 2400, 1080 }, { 768, 1024 } } };
    for (auto const& b : kBoards) {
        for (auto const& c : cases) {
            SCOPED_TRACE("board " + std::to_string(b.board) + " from " + c.from.name() + " to " + c.to.name());
            Session s(b.board, c.from);
            auto& cards = s.gc().*b.blue_cards;
            long turning = e2e::face_up_card(cards);
            ASSERT_GE(turning, 0);
            rt::SceneObject& card = cards.at(turning).object();
            rt::RectData before = card.rect();
            rt::RectData centre_at_first_size = s.gc().centerFlips.at(0).object().rect();
            rt::Vec2 canvas = s.canvas().size();
            s.tap_at({ canvas.x / 4, canvas.y / 2 });
            // The step runs 0.1 s after the tap; the turn takes 0.3 s.
            s.tr->run_for(0.25);
            float angle = card.transform().local_euler_angles().x;
            ASSERT_GT(angle, 5.0f);
            ASSERT_LT(angle, 80.0f);

            s.tr->runtime().set_screen_size(c.to.width, c.to.height);
            s.tr->frame();
            EXPECT_GE(card.transform().local_euler_angles().x, angle) << "the turn went back";
            EXPECT_LT(card.transform().local_euler_angles().x, 90.0f);
            EXPECT_NE(card.rect(), before) << "still at the old size";
            rt::SceneObject& beneath = cards.at(turning + 1).object();
            EXPECT_EQ(beneath.rect(), card.rect());
            Box half = box_of(*card.parent()->parent());
            EXPECT_NEAR(half.width(), s.canvas().width() / 2, 0.5f);
            EXPECT_TRUE(half.contains(box_of(beneath), 10)) << box_of(beneath) << " in " << half;

            s.tr->run_for(1);
            EXPECT_EQ(e2e::face_up_card(cards), turning + 1);
            EXPECT_EQ(e2e::face_up_text(cards), "1");
            EXPECT_EQ(s.store.get_int(b.blue_counter), turning);
            EXPECT_TRUE(half.contains(box_of(face_card(cards)), 10));

            if (b.board != 2)
                continue;
            // Board 2's centre counter the same way, back to the first shape; its step runs in the
            // frame of the tap.
            auto& centre_cards = s.gc().centerFlips;
            rt::SceneObject& centre_card = face_card(centre_cards);
            rt::RectData centre_before = centre_card.rect();
            s.tap_at(box_of(centre_card).centre());
            s.tr->run_for(0.12);
            float centre_angle = centre_card.transform().local_euler_angles().x;
            ASSERT_GT(centre_angle, 2.0f);
            ASSERT_LT(centre_angle, 80.0f);
            s.tr->runtime().set_screen_size(c.from.width, c.from.height);
            s.tr->frame();
            EXPECT_GE(centre_card.transform().local_euler_angles().x, centre_angle) << "the centre's turn went back";
            EXPECT_NE(centre_card.rect(), centre_before) << "still at the old size";
            EXPECT_EQ(centre_card.rect(), centre_at_first_size) << "not back at the first size";
            s.tr->run_for(1);
            EXPECT_EQ(e2e::face_up_text(centre_cards), "1");
            EXPECT_EQ(s.gc().centerCounter, 1);
            Box plate = box_of(*s.scene().find("Canvas/ScoreBoards/ScoreBoard2/Center/Plate"));
            EXPECT_TRUE(plate.contains(box_of(face_card(centre_cards))));
            EXPECT_NEAR(plate.centre().x, s.canvas().width() / 2, 0.5f);
        }
    }
}

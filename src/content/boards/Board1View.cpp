/*
 * Builds board 1's object tree and connects it to the controller. Both halves get the same
 * placement function, which turns a screen shape into card size, centre and scale; it is passed on
 * here, not called. The controller's fields are filled from what the half builders return, so the
 * wiring has to follow them.
 */
#include "content/boards/Board1View.h"

#include "boards/scoreboard1.h"
#include "content/boards/BoardSide.h"
#include "content/Builders.h"
#include "content/boards/TouchAreas.h"
#include "core/GameController.h"
#include "core/Names.h"
#include "runtime/ui/Canvas.h"

#include <cmath>

namespace content {

namespace {

constexpr rt::Vec2 kCardSize { 380, 460 };

// Each stack as large as its half's score band holds, at its centre: limited by the band's height
// on a landscape screen, by the column's width upright.
CardsPlace cards_place(rt::Shape const& shape)
{
    auto band = score_band(shape);
    float scale = fit_scale(kCardSize, band.size);
    // Only the size is rounded, to whole units: a scale of 0.7 gives 266 by 322, and 0.333 gives
    // 127 by 153, while the scale is passed on unrounded.
    return { { std::round(kCardSize.x * scale), std::round(kCardSize.y * scale) }, band.centre, scale };
}

}

rt::SceneObject& build_board1_view(rt::SceneObject& boards, GameController& controller)
{
    auto& view = make_object(boards, "ScoreBoard1", {}, { rt::Canvas::kReferenceLong, rt::Canvas::kReferenceShort });
    add_touch_areas(view, controller, TouchAreas::Sides);

    // Neither side needs a mirrored position, since each stack sits at its band's centre.
    auto blue = build_board_side(view,
        { Side::Blue, "B1InputBlue", "SB1_Blue_PAGE_Holder", "B1BlueScoreText", tags::SB1BLUE_IMAGE, cards_place });
    auto red = build_board_side(view,
        { Side::Red, "B1InputRed", "SB1_Red_PAGE_Holder", "B1RedSCoreText", tags::SB1RED_IMAGE, cards_place });

    auto& swap = view.add_component<rt::Animator>();
    add_side_swap(swap, states::ScoreBoard1Swipe, states::ScoreBoard1Swipe2);
    view.add_component<scoreboard1>();

    wire_cards(controller.BlueFlips, blue.cards);
    wire_cards(controller.RedFlips, red.cards);
    controller.B1BlueScoreText = *blue.score_label;
    controller.B1RedSCoreText = *red.score_label;
    controller.B1InputBlue = *blue.name;
    controller.B1InputRed = *red.name;
    controller.ScoreBoard1anim = swap;

    // Comes after all building and wiring; the caller receives an inactive view and has to
    // activate it to show the board.
    view.set_active(false);
    return view;
}

}

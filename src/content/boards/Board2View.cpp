#include "content/boards/Board2View.h"

#include "boards/scoreboard2.h"
#include "content/boards/BoardSide.h"
#include "content/Builders.h"
#include "content/boards/TouchAreas.h"
#include "content/boards/FlipCards.h"
#include "content/artwork/Palette.h"
#include "core/GameController.h"
#include "core/Names.h"
#include "runtime/ui/Canvas.h"

namespace content {

namespace {

// The side stacks stand a little narrower and further out than board 1's to leave the middle to
// the centre counter.
constexpr rt::Vec2 kCardSize { 340, 420 };
constexpr float kCardsY = -32;
constexpr float kOutward = 26;
constexpr rt::Vec2 kCentreCardSize { 170, 210 };

}

rt::SceneObject& build_board2_view(rt::SceneObject& boards, GameController& controller)
{
    auto& view = make_object(boards, "ScoreBoard2", {}, { rt::Canvas::kReferenceLong, rt::Canvas::kReferenceShort });
    add_touch_areas(view, controller, TouchAreas::WithCentre);

    auto blue = build_board_side(view, { Side::Blue, "B2InputBlue", "SB2_Blue_PAGE_Holder", "BlueScoreText", tags::SB2BLUE_IMAGE,
                                           kCardSize, { -kOutward, kCardsY } });
    auto red = build_board_side(view, { Side::Red, "B2InputRed", "SB2_Red_PAGE_Holder", "RedSCoreText", tags::SB2RED_IMAGE,
                                          kCardSize, { kOutward, kCardsY } });

    // The centre counter sits on the seam between the halves, on a dark plate of its own.
    auto& centre = make_object(view, "Center", { 0, kCardsY }, kCentreCardSize);
    make_rounded(centre, "Plate", {}, { kCentreCardSize.x + 36, kCentreCardSize.y + 36 }, { 0, 0, 0, 0.32f }, 26)
        .set_raycast_target(false);
    auto& holder = make_object(centre, "centerFlips", {}, kCentreCardSize);
    auto centre_cards = build_flip_stack(holder, { FlipStackKind::Centre, kCentreCardCount, 0, kCentreCardSize });
    auto& centre_label = make_text(centre, "B2RedBlueCenterText", { 0, -150 }, { 160, 36 }, "0", { 26, palette::kSoftWhite });
    centre_label.object().set_active(false);

    auto& swap = view.add_component<rt::Animator>();
    add_side_swap(swap, states::ScoreBoard2Swipe, states::ScoreBoard2Swipe2);
    view.add_component<scoreboard2>();

    wire_cards(controller.SB2BlueFlips, blue.cards);
    wire_cards(controller.SB2RedFlips, red.cards);
    wire_cards(controller.centerFlips, centre_cards);
    controller.BlueScoreText = *blue.score_label;
    controller.RedSCoreText = *red.score_label;
    controller.B2RedBlueCenterText = centre_label;
    controller.B2InputBlue = *blue.name;
    controller.B2InputRed = *red.name;
    controller.ScoreBoard2anim = swap;

    view.set_active(false);
    return view;
}

}

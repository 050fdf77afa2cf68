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

#include <algorithm>
#include <cmath>

namespace content {

namespace {

// The board on the reference screen: side stacks a little narrower than board 1's and further out,
// to leave the middle to the centre counter on the seam between the halves, on a plate of its own.
constexpr rt::Vec2 kCardSize { 340, 420 };
constexpr float kOutward = 26;
constexpr rt::Vec2 kCentreCardSize { 170, 210 };
constexpr float kPlateRim = 18;
constexpr float kPlateRadius = 26;
// The centre's touch area reaches past its plate, so an edge touch still counts.
constexpr rt::Vec2 kCentreAreaSize { 220, 270 };
// How much of a half's score band the arrangement takes at scale 1 side by side (the stacks' height
// and the room above and below them), what the centre counter keeps clear of a side stack beside it,
// and the gap between a side stack and the centre counter below it.
constexpr float kBandHeight = 460;
constexpr float kClearOfCentre = 20;
constexpr float kStackGap = 40;

// Where board 2's parts stand for a shape: the blue stack in its half (red's mirrors it), and the
// centre counter in the view, on the seam.
struct Arrangement {
    float scale { 1 };
    rt::Vec2 blue_at {};
    rt::Vec2 centre_at {};
    rt::Vec2 card() const { return { std::round(kCardSize.x * scale), std::round(kCardSize.y * scale) }; }
    rt::Vec2 centre_card() const { return { std::round(kCentreCardSize.x * scale), std::round(kCentreCardSize.y * scale) }; }
};

// Side by side as on the reference screen (the centre counter between the stacks), or, where that
// leaves the stacks smaller (a narrow column upright), each side's stack across its column with
// the centre counter below them on the seam: whichever shows the cards larger, everything scaled
// alike so the board keeps its proportions.
Arrangement arrange(rt::Shape const& shape)
{
    auto band = score_band(shape);
    float plate_h = kCentreCardSize.y + 2 * kPlateRim;
    // Side by side, a stack's inner edge must stay kClearOfCentre from the centre's plate, also when
    // the sides are swapped and each stack's outward step points to the centre; its outer edge is
    // then further in from the half's edge than that.
    float seam_to_centre = half_size(shape).x / 2;
    float reach = kCardSize.x / 2 + kOutward + kCentreCardSize.x / 2 + kPlateRim;
    float beside = std::min(band.size.y / kBandHeight, (seam_to_centre - kClearOfCentre) / reach);
    float stacked = std::min(band.size.x / kCardSize.x, band.size.y / (kCardSize.y + kStackGap + plate_h));
    if (beside >= stacked)
        return { beside, { -kOutward * beside, band.centre.y }, { 0, band.centre.y } };
    float top = band.centre.y + (kCardSize.y + kStackGap + plate_h) * stacked / 2;
    return { stacked, { 0, top - kCardSize.y * stacked / 2 }, { 0, top - (kCardSize.y + kStackGap + plate_h / 2) * stacked } };
}

}

rt::SceneObject& build_board2_view(rt::SceneObject& boards, GameController& controller)
{
    auto& view = make_object(boards, "ScoreBoard2", {}, { rt::Canvas::kReferenceLong, rt::Canvas::kReferenceShort });
    add_touch_areas(view, controller, TouchAreas::WithCentre);

    auto side_place = [](Side side) {
        return [side](rt::Shape const& shape) {
            auto a = arrange(shape);
            return CardsPlace { a.card(), { side == Side::Blue ? a.blue_at.x : -a.blue_at.x, a.blue_at.y }, a.scale };
        };
    };
    auto blue = build_board_side(view, { Side::Blue, "B2InputBlue", "SB2_Blue_PAGE_Holder", "BlueScoreText", tags::SB2BLUE_IMAGE,
                                           side_place(Side::Blue) });
    auto red = build_board_side(view, { Side::Red, "B2InputRed", "SB2_Red_PAGE_Holder", "RedSCoreText", tags::SB2RED_IMAGE,
                                          side_place(Side::Red) });

    // The centre counter sits on the seam between the halves, on a dark plate of its own, with its
    // touch area over it.
    auto& centre = make_object(view, "Center");
    auto& plate = make_rounded(centre, "Plate", {}, {}, { 0, 0, 0, 0.32f }, kPlateRadius);
    plate.set_raycast_target(false);
    auto& holder = make_object(centre, "centerFlips");
    FlipStackParams stack { FlipStackKind::Centre, kCentreCardCount, 0, kCentreCardSize };
    auto centre_cards = build_flip_stack(holder, stack);
    auto& centre_label = make_text(centre, "B2RedBlueCenterText", { 0, -150 }, { 160, 36 }, "0", { 26, palette::kSoftWhite });
    centre_label.object().set_active(false);
    add_layout(centre, [&centre, &plate, &holder, &view, stack](rt::Shape const& shape) mutable {
        auto a = arrange(shape);
        rt::Vec2 card = a.centre_card();
        centre.transform().set_local_position({ a.centre_at.x, a.centre_at.y, 0 });
        centre.set_rect({ card.x, card.y, { 0.5f, 0.5f } });
        plate.object().set_rect({ card.x + 2 * kPlateRim * a.scale, card.y + 2 * kPlateRim * a.scale, { 0.5f, 0.5f } });
        plate.set_corner_radius(kPlateRadius * a.scale);
        stack.card_size = card;
        stack.pixels_per_unit = shape.pixels;
        size_flip_stack(holder, stack);
        if (auto* area = view.find(kCentreArea)) {
            area->transform().set_local_position({ a.centre_at.x, a.centre_at.y, 0 });
            area->set_rect({ std::max(kCentreAreaSize.x * a.scale, shape.touch), std::max(kCentreAreaSize.y * a.scale, shape.touch),
                { 0.5f, 0.5f } });
        }
    });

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

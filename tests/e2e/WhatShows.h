#pragma once

#include "core/GameController.h"
#include "core/MatchSeam.h"
#include "runtime/anim/Animator.h"
#include "runtime/scene/Ref.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/ui/Text.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What a person sees of a stack of flip cards, worked out from the scene as the back end draws it:
// a card is drawn when its object is active in the hierarchy, a card turned to 90 degrees about its
// horizontal axis is edge-on and shows nothing, and of the cards of a stack the later sibling draws
// on top.
namespace e2e {

// How tall the card appears relative to its flat height: 1 flat, 0 edge-on.
inline float apparent_height(rt::SceneObject const& card)
{
    return std::abs(card.transform().world_matrix().apply_vector({ 0, 1, 0 }).y);
}

inline bool edge_on(rt::SceneObject const& card) { return apparent_height(card) < 0.05f; }

// The index of the card whose face shows on top of the stack, or -1 when no card shows.
inline long face_up_card(rt::RefArray<rt::Animator> const& cards)
{
    long top = -1;
    for (long k = 0; k < cards.length(); ++k) {
        auto const& card = cards.at(k).object();
        if (!card.active_in_hierarchy() || edge_on(card))
            continue;
        if (top < 0 || card.sibling_index() > cards.at(top).object().sibling_index())
            top = k;
    }
    return top;
}

// The text the face-up card shows, or "" when none shows.
inline std::string face_up_text(rt::RefArray<rt::Animator> const& cards)
{
    long k = face_up_card(cards);
    if (k < 0)
        return "";
    auto* number = cards.at(k).object().find("Number");
    auto* text = number ? number->get_component<rt::Text>() : nullptr;
    return text ? text->text() : "";
}

// What a board itself shows of a side, where a test can read it as text: the face-up flip card,
// board 2's centre card, the numeric label; nullopt for board 5's rolling tiles.
inline std::optional<std::string> shown_text(GameController& gc, std::int32_t board, match::Side side)
{
    bool blue = side == match::Side::Blue;
    switch (board) {
    case 1:
        return face_up_text(blue ? gc.BlueFlips : gc.RedFlips);
    case 2:
        return face_up_text(side == match::Side::Centre ? gc.centerFlips : blue ? gc.SB2BlueFlips : gc.SB2RedFlips);
    case 3:
        return (blue ? gc.B3BlueScoreText : gc.B3RedSCoreText)->text();
    case 4:
        return (blue ? gc.B4BlueScoreText : gc.B4RedSCoreText)->text();
    default:
        return std::nullopt;
    }
}

// The indexes of the cards whose own active flag is set.
inline std::vector<long> active_cards(rt::RefArray<rt::Animator> const& cards)
{
    std::vector<long> active;
    for (long k = 0; k < cards.length(); ++k) {
        if (cards.at(k).object().active_self())
            active.push_back(k);
    }
    return active;
}

}

#pragma once

#include "runtime/math/Math.h"

#include <string>
#include <vector>

namespace rt {
class Animator;
class SceneObject;
}

namespace content {

// A flip card turns away (states::w on the side cards, states::sSmall on the centre's) by flipping
// down about its horizontal axis to edge-on (90 degrees), where it cannot be seen, uncovering the
// card beneath; it turns back (states::ss) from 90 to flat. A card that is shown again rests flat
// at once in this default state, which only content names. The centre's cards also have
// states::s, resting flat, which the board-2 reset plays.
inline constexpr char kRestState[] = "rest";

enum class FlipStackKind { Side, Centre };

struct FlipStackParams {
    FlipStackKind kind { FlipStackKind::Side };
    int count { 0 };
    // The value card 0 shows; card k shows first_value + k.
    int first_value { 0 };
    rt::Vec2 card_size {};
    // Side cards take their side's colour: each card carries the side's colour tag and shows the
    // tinted face in `tint`. Without a tag the cards show the dark face untinted.
    std::string colour_tag {};
    rt::Color tint { 1, 1, 1, 1 };
    // Picture pixels to a canvas unit for the card faces (the screen's, rt::Shape::pixels).
    float pixels_per_unit { 1 };
};

// What a card showing `value` reads: its digits, with a minus sign below 0.
std::string card_face_text(int value);

// Where the two parts of a negative face stand on a card, in the card's space: the minus sign
// where the whole text would put it, lowered until the top of its bar is clear of a hinge line
// `hinge_height` high across the card's middle, and the digits where the whole text would put
// them. `em` is the font size, `digit_count` the number of digits after the sign.
struct NegativeFaceLayout {
    rt::Vec2 sign_at;
    float sign_width;
    rt::Vec2 digits_at;
    float digits_width;
};
NegativeFaceLayout negative_face_layout(float em, int digit_count, float hinge_height);

// The largest whole font size at which a face of `digit_count` digits (after a minus sign when
// `negative`) fills no more than its share of a card `card_width` wide.
float face_size_by_width(float card_width, int digit_count, bool negative);

// Builds cards 0..count-1 as children "Card <k>" of `holder`, all resting at the holder's origin,
// sized by size_flip_stack.
// Each card is one object with the card face image and the animator, a "Number" text child that
// reads the card's face and a "Split" line child, the hinge, drawn over the digits. A negative
// card draws its face as two children instead, "Sign" and "Digits", so that the minus sign stands
// below the hinge rather than under it; its "Number" is not drawn. Higher indexes are added first,
// so a card draws on top of every card with a higher index: card k turning away uncovers card
// k + 1. The holder gets a FlipStackCover, which leaves the cards beneath a flat card undrawn. Only
// card 0 is active at load; the boards' logic sets which cards show. Returns the animators indexed
// by card number.
std::vector<rt::Animator*> build_flip_stack(rt::SceneObject& holder, FlipStackParams const&);

// Sizes a stack that build_flip_stack built with the same `params` for `params.card_size`: the
// holder, every card and its face picture (painted for that size), its digits (font sizes and, on
// a negative face, the places of sign and digits) and its hinge. A card keeps its turn, so a card
// caught half way through a flip goes on turning at the new size. Cheap enough for a layout rule
// (it sets what the size decides and paints nothing until a face is drawn).
void size_flip_stack(rt::SceneObject& holder, FlipStackParams const& params);

}

#pragma once

#include "runtime/math/Math.h"
#include "runtime/scene/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace rt {
struct Shape;
class Animator;
class InputField;
class SceneObject;
class Text;
}

namespace content {

enum class Side { Blue, Red };

// Where a half's stack of flip cards stands for a shape, in the half's space (origin at the half's
// centre): the card's size, the stack's centre and the scale of the stack's surroundings (its
// shadow's blur and drop), 1 on the reference screen.
struct CardsPlace {
    rt::Vec2 size {};
    rt::Vec2 at {};
    float scale { 1 };
};

// One half of a flip-card board: the side's backdrop, its team-name field near the top, and its
// stack of flip cards with a shadow beneath, all laid out for the canvas's shape: the name field
// by place_name_field, the cards where `cards` puts them for the shape.
struct BoardSideParams {
    Side side { Side::Blue };
    // Names of the objects that component fields refer to.
    std::string name_field;   // the team-name InputField ("B1InputBlue")
    std::string card_holder;  // the object whose children are the side's cards ("SB1_Blue_PAGE_Holder")
    std::string score_label;  // the side's label-count Text, kept hidden ("B1BlueScoreText")
    // Every image of the side that takes the side's colour carries this tag (tags::SB1BLUE_IMAGE):
    // the half's backdrop and every flip card.
    std::string colour_tag;
    // Called by the half's layout rule, so it must be cheap and give the same place for the same
    // shape.
    std::function<CardsPlace(rt::Shape const&)> cards;
};

struct BoardSideParts {
    rt::SceneObject* half { nullptr };
    rt::InputField* name { nullptr };
    rt::Text* score_label { nullptr };
    std::vector<rt::Animator*> cards;
};

// Side cards show the score: card k shows k - 15, for scores -15..199.
inline constexpr int kSideCardCount = 215;
inline constexpr int kSideFirstScore = -15;

// The half is named "Blue" or "Red", placed left or right of its parent's centre; the side-swap
// animations move it by its local x (-320 normal for blue, +320 when swapped).
BoardSideParts build_board_side(rt::SceneObject& view, BoardSideParams const&);

// The colour a side's tagged images have in the scene, before any colour is chosen: the half's
// backdrop and every card of boards 1 and 2, and the chooser's miniature halves that stand for them.
rt::Color side_colour(Side);

// Local x of a half's centre in its view when the sides are in their normal places: a quarter of
// the canvas's width left or right of its centre.
float normal_half_x(Side, rt::Shape const&);
// The size of a half: half the canvas wide, all of it high.
rt::Vec2 half_size(rt::Shape const&);

// The settings button at the bottom centre of the main scene, on the seam between the halves: a
// square of the reference 64 units or a finger's size where that is more, its centre 46/64 of its
// side above the bottom edge. The boards keep their scores clear of it.
struct SettingButtonPlace {
    float side { 64 };
    float centre_y { 46 };
    float top() const { return centre_y + side / 2; }
};
SettingButtonPlace setting_button_place(rt::Shape const&);

// A side's team-name field near the top of its half, in the half's space: as wide as on the
// reference screen where the half has room for it, narrower in a narrow column so it keeps a
// margin at each side (its text keeps its size and scrolls or ellipsises as ever), and never less
// high than a finger needs.
struct NameFieldPlace {
    rt::Vec2 at {};
    rt::Vec2 size {};
};
NameFieldPlace name_field_place(rt::Shape const&);
// Places the field (its background, text and placeholder) as name_field_place says.
void place_name_field(rt::InputField&, rt::Shape const&);

// The box of a half that its scores may take, in the half's space: below the name field, above the
// settings button at the bottom centre (with a gap to each), inside a margin at the half's sides.
struct ScoreBand {
    rt::Vec2 centre {};
    rt::Vec2 size {};
};
ScoreBand score_band(rt::Shape const&);

// The side-swap states on a view's animator, on a layer of their own, and the SideSwapper that
// gives them their meaning: whichever of `swap` and `back` a sideways swipe leaves the animator
// showing, the halves "Blue" and "Red" slide past each other into the other arrangement, so one
// swipe swaps them and the next swaps them back. The arrangement holds while the view is hidden:
// a view shown again stands as it was left (SideSwapper).
//
// The view is laid out for the canvas's shape with them: it covers the canvas, each half and its
// touch area fill their side (the halves' backdrops painted for that size), and the swap slides
// between the places of this shape; a swap under way when the shape changes goes on to them.
void add_side_swap(rt::Animator&, char const* swap, char const* back);

// Fills a controller's card array, index = card number.
void wire_cards(rt::RefArray<rt::Animator>&, std::vector<rt::Animator*> const& cards);

}

#pragma once

#include "runtime/scene/Ref.h"

#include <cstdint>

namespace rt {
class Image;
class InputField;
class PrefStore;
class SceneObject;
class Text;
}

// What the five miniatures share: each is a small copy of its board whose halves stand as the
// full-size board's do, with the board's names and score. The miniature classes (miniscoreboard1
// .. miniScoreBoard5) describe their board and call these.
namespace mini_board {

// The halves' local x in the miniature's space, in the normal and in the swapped arrangement.
struct Places {
    float blue_normal;
    float red_normal;
    float blue_swapped;
    float red_swapped;
};

// A full-size blue half at a local x of 300 or more has been swapped to the right.
inline constexpr float kSwappedFrom = 300;
// The halves' local y in every arrangement.
inline constexpr float kHalfY = 6;

// Puts the two halves where the full-size board's arrangement asks, at y 6, each keeping its own
// local depth.
void arrange(rt::SceneObject const& full_size_blue, rt::SceneObject& blue, rt::SceneObject& red, Places const&);

// The score as plain decimal text ("-1", "0", "157").
void show_score(rt::Text&, std::int32_t score);

// The stored team names of the miniature's board; a missing key shows an empty name.
void show_names(rt::PrefStore&, rt::InputField& blue, rt::InputField& red, char const* blue_key, char const* red_key);

// Board 5's digit images: from index 1 up, exactly the one at `digit` is active; index 0 is left
// as the scene gave it, so it shows under the others.
void show_digit(rt::RefArray<rt::Image> const& images, std::int32_t digit);

}

#pragma once

#include "content/boards/BoardSide.h"

#include <string>

namespace rt {
class InputField;
class SceneObject;
struct Shape;
}

namespace content {

// One half of a board without flip cards (boards 3 to 5): the side's backdrop, named "Blue" or
// "Red" and placed as the side-swap states expect, with the team-name field near the top, as on
// boards 1 and 2. The board puts its score display into the half.
//
// The name field is laid out for the canvas's shape: a fixed distance below the half's top edge,
// as wide as on the reference canvas unless the half is too narrow for that with a margin on each
// side, and never lower than a finger needs. Its text keeps its size.
struct PlainHalf {
    rt::SceneObject* half { nullptr };
    rt::InputField* name { nullptr };
};

PlainHalf build_plain_half(rt::SceneObject& view, Side, std::string name_field);

// The band of a half (y in the half's space, origin at its centre) that a board's score display
// stands in for a shape: from `below_name` under the name field down to `above_bottom` over the
// half's bottom edge, or higher where the settings button at the bottom centre stands taller. On
// the reference canvas a board's display fills its band exactly (scale 1).
struct DisplayBand {
    float top;
    float bottom;
    float height() const { return top - bottom; }
    float middle() const { return (top + bottom) / 2; }
};
DisplayBand display_band(rt::Shape const&, float below_name, float above_bottom);

// The scale of a score display `height` high on the reference canvas that has `room` of its
// band's height: as large as that room allows, and across the half as much of its width as on
// the reference (margins in proportion), so on an upright screen the half's width sets the size
// and on a wide one the height does.
float display_scale(rt::Shape const&, float room, float height);

}

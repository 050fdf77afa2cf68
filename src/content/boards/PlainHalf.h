#pragma once

#include "content/boards/BoardSide.h"

#include <string>

namespace rt {
class InputField;
class SceneObject;
}

namespace content {

// One half of a board without flip cards (boards 3 to 5): the side's backdrop, named "Blue" or
// "Red" and placed as the side-swap states expect, with the team-name field near the top, as on
// boards 1 and 2. The board puts its score display into the half.
struct PlainHalf {
    rt::SceneObject* half { nullptr };
    rt::InputField* name { nullptr };
};

PlainHalf build_plain_half(rt::SceneObject& view, Side, std::string name_field);

}

#pragma once

namespace rt {
class SceneObject;
}

// The settings panel's colour-picker button is offered for boards 1 to 4 and greyed out for board
// 5, which has no colour choice. Offered: it accepts presses and its image is opaque white; not
// offered: it refuses them and its image is white at half alpha. The object must carry a Button
// and an Image; a missing one is a MissingReference.
namespace colour_picker {

enum class Offered { No, Yes };

void offer(rt::SceneObject& button, Offered);
// Whether the button accepts presses now.
bool offered(rt::SceneObject const& button);

}

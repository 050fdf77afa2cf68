#pragma once

#include "runtime/math/Math.h"

class GameController;
class settingManager;

namespace rt {
class Button;
class Scene;
class SceneObject;
}

// The colour panel: a preview of the current board in its two side entries (the team name, and a
// swatch with the score on boards 1 and 2 or the coloured score digits on boards 3 and 4), the
// colour picker, and a close button. Its object ColorPickerPanel carries the animator whose
// "OpenColorBox" activates the panel's content and "ClosecolorBox" deactivates it.
//
// The content activates in tree order, which is the enable order of the opening: the controller
// (ColorPickerHandler, which may add the swatch bridges), then the side entries with the swatches'
// and digit labels' bridges, then the picker, whose choice of starting colour is therefore the one
// that stays.
namespace content {

// Builds the panel under `parent` (the settings panel: the colour panel opens over it) and wires
// settingManager's colour fields, the controller, the bridges and the picker. The miniature parts
// the panel reads and writes are taken from the instances of miniscoreboard1 .. miniscoreboard4,
// which the chooser's miniatures must have claimed first (content builds them before the panel).
rt::SceneObject& build_colour_panel(rt::SceneObject& parent, settingManager&, GameController&);

// The settings panel's colour-panel button, bound to OpenColorPickerPanel; the settings panel
// enables it and greys it out (it is its ColorPickerBTN).
rt::Button& build_colour_panel_button(rt::SceneObject& parent, settingManager&, rt::Vec2 position);

// Opens the colour panel over `board` (1..4) once the main scene has started; false when the
// scene is not the main scene or the number names no board with colours.
bool show_colour_panel(rt::Scene&, int board);

}

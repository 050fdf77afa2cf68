#pragma once

class GameController;
class ToggleHandlerScript;
class all_teams_names;
class settingManager;

namespace rt {
class SceneObject;
}

namespace content {

// The chooser layer that the settings panel opens over the board ("Scrollview_Upper", inactive):
// a title, the carousel ("MyScrollView", a PanelSnapper over five cards "Card1".."Card5", each with
// its board's miniature and name), the two side areas that start a swipe ("LeftSide",
// "RightSide"), the arrows ("PreviouseButton", "NextButton"), the five default-board toggles
// ("Toggle1".."Toggle5", one exclusive group that cannot be switched off, at one place) and the live
// button ("LiveButton", named "1" until the panel renames it), which closes the panel onto the
// centred board. The carousel wraps around and has no drag of its own: the chooser's swipe check
// steps it. MyScrollView comes on whenever the layer does.
//
// The layer covers the canvas with its origin at the centre; a layout rule places its parts for
// the canvas's shape (PanelGeometry): the carousel scaled as a whole and its spacing set to match,
// the side areas and arrows over it, and the toggles' place, which it also hands to
// ToggleHandlerScript (t1..t5) so that the centred board's toggle comes back to the new place.
//
// Wires settingManager's Scrollview_Upper, MyScrollView, scoreboard_in_center and LiveButton, the
// toggles of ToggleHandlerScript, and binds the controls to all_teams_names, ToggleHandlerScript and
// settingManager.
rt::SceneObject& build_chooser_layer(rt::SceneObject& canvas, GameController&, settingManager&, all_teams_names&, ToggleHandlerScript&);

}

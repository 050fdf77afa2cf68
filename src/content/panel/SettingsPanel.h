#pragma once

class GameController;
class all_teams_names;
class settingManager;

namespace rt {
class SceneObject;
}

namespace content {

// The settings panel over the board: a holder "SettingsPanel" that carries the panel's animator
// (settingManager's Settingsanim, always running so that the layout a close leaves is still there
// at the next opening) and the panel itself, "SettingsOBJ" (inactive): the sheet of buttons along
// the bottom, whose slot shows the no-timer layout ("Without_timer", a hint) or, for board 4, the
// timer strip with the running time (left of one row of buttons on a landscape screen, over two
// rows of three upright: see PanelGeometry); the marker "detect_Options_open"; the dimming image; and
// the dialogs: the reset options of boards 1, 2, 3 and 5 and of board 4, the timer settings and the
// social dialog. Every dialog's animator rests in its closed pose by default, as the panel's code
// tests: the timer dialog at a vertical scale of 0, the reset dialog of boards 1, 2, 3 and 5 turned
// edge-on about x (unrotated and at a horizontal scale of 1 once open), board 4's reset dialog at a
// horizontal scale of 0, the social dialog at a scale of 0. The holder and the panel cover the
// canvas with their origin at its centre, on every shape; the dialogs stand near the centre, and
// where a finger needs larger buttons than the reference layout's, the buttons grow and the
// dialog with them.
//
// Wires every panel field of settingManager except the chooser's (ChooserLayer.h) and binds the
// buttons that this panel's own logic serves: the reset button and its dialogs' commands, the
// timer-setting buttons, the colour panel's button, sharing, the tweet and rating links and the
// social dialog's two links.
rt::SceneObject& build_settings_panel(rt::SceneObject& canvas, GameController&, settingManager&, all_teams_names&);

}

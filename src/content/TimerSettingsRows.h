#pragma once

class settingManager;

namespace rt {
class SceneObject;
}

namespace content {

// The timer section's rows under `parent` (centred on it), in the holder "TimerSettingsRows": a
// minutes row and a seconds row, each a caption, a minus button, the set value and a plus button.
// The buttons are named after the handlers they call ("miniteMinusFunction", "minitePlusFunction",
// "secondMinusFunction", "secondPlusFunction"); the values are the labels "miniteText" and
// "SecondText" ("00"), which it wires into the settings manager.
//
// FIXME: the settings panel calls this in its board-4 layout, on the content of timerSettings (the
// timer-settings dialog that TimerAnimator opens), once that panel is built.
rt::SceneObject& build_timer_settings(rt::SceneObject& parent, settingManager&);

// The button "OnTimerSettings" that opens the timer section, at `position` in `parent`.
//
// FIXME: the settings panel places it in its board-4 layout once that panel is built.
rt::SceneObject& build_timer_settings_button(rt::SceneObject& parent, settingManager&, float x, float y);

}

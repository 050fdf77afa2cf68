#pragma once

#include "runtime/anim/Animator.h"
#include "runtime/scene/Component.h"
#include "runtime/scene/Ref.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/ui/Text.h"

#include <cstdint>

// The settings panel's controller. Today it only registers itself and holds the panel's scene
// fields; board 1's view closes SettingsOBJ when it first starts.
//
// The timer settings are defined in settings/TimerSettings.cpp.
//
// FIXME: opening and closing the panel and its dialogs, the colour panel and sharing are not built
// yet, so the gear button opens nothing.
class settingManager : public rt::ComponentOf<settingManager> {
public:
    static rt::Ref<settingManager> instance;

    // The gear button that is to open the panel.
    rt::Ref<rt::SceneObject> SettingButton { "SettingButton" };
    // The settings panel.
    rt::Ref<rt::SceneObject> SettingsOBJ { "SettingsOBJ" };
    // The chooser's two layers; either one active means the chooser is on screen.
    rt::Ref<rt::SceneObject> Scrollview_Upper { "Scrollview_Upper" };
    rt::Ref<rt::SceneObject> MyScrollView { "MyScrollView" };
    // The settings panel's layout for the boards without a timer; board 4's view hides it.
    rt::Ref<rt::SceneObject> Without_timer { "Without_timer" };

    // The timer setting (settings/TimerSupport.cpp). The set minutes and seconds as two-digit text.
    rt::Ref<rt::Text> miniteText { "miniteText" };
    rt::Ref<rt::Text> SecondText { "SecondText" };
    // The set time changed since the last start: the next start takes one second off.
    bool TimeChanged { false };
    // The timer was started since the last change of the setting; while set, the panel leaves the
    // board's timer labels alone.
    bool timerselected { false };

    // Puts the set time on board 4 and stops its timer.
    void timersupportFunction();

    // BEGIN stand-ins for the settings panel, which is being built elsewhere: only the fields and
    // operations that the reset commands and the timer settings use, defined in
    // settings/PanelStandIns.cpp. Drop this block and that file when the panel is merged.
    // The timer setting in minutes (0 upward) and seconds (0..60); memory only.
    std::int32_t MinitePlus { 0 };
    std::int32_t Secplus { 0 };
    // The timer's minutes and seconds as the panel shows them.
    rt::Ref<rt::Text> ScrollMinite { "ScrollMinite" };
    rt::Ref<rt::Text> ScrollSecond { "ScrollSecond" };
    // The timer section, the timer-settings dialog and board 4's reset-options dialog.
    rt::Ref<rt::SceneObject> timerSettings { "timerSettings" };
    rt::Ref<rt::Animator> TimerAnimator { "TimerAnimator" };
    rt::Ref<rt::Animator> resetOptionWith_time { "resetOptionWith_time" };
    void OpenSettings();
    void CloseSettings();
    void closeOpenSubSettings();
    void DisableScroll();
    void openOptionsTempFunction();
    // END stand-ins.

    // BEGIN timer settings (settings/TimerSettings.cpp), bound to the timer section's buttons. Every
    // change stops board 4's timer, puts the new time on the board and marks it changed for the
    // next start. Minutes go from 0 up to the largest 32-bit value, seconds from 0 to 60; a step
    // past either end is refused.
    void minitePlusFunction();
    void miniteMinusFunction();
    void secondPlusFunction();
    void secondMinusFunction();
    // Opens the timer section, re-renders the setting (a seconds setting of 60 comes out as 59),
    // stops the timer and shows the set time on the board without leading zeros.
    void OnTimerSettings();
    // Toggled by each OnTimerSettings; the start face shows when it was set before the toggle.
    bool isTimerSettingsOn { false };
    // END timer settings.

protected:
    void awake() override;
    void on_destroy() override;
};

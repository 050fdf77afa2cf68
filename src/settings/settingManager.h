#pragma once

#include "runtime/anim/Animator.h"
#include "runtime/scene/Component.h"
#include "runtime/scene/Ref.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/ui/Text.h"

// The settings panel's controller. Today it only registers itself and holds the panel's scene
// fields; board 1's view closes SettingsOBJ when it first starts.
//
// FIXME: opening and closing the panel and its dialogs, the timer settings, the colour panel and
// sharing are not built yet, so the gear button opens nothing.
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

protected:
    void awake() override;
    void on_destroy() override;
};

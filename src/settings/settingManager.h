#pragma once

#include "runtime/anim/Animator.h"
#include "runtime/scene/Component.h"
#include "runtime/scene/Ref.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/ui/Text.h"

// The settings panel's controller: opens and closes the panel and its dialogs, the timer settings,
// the colour panel and the tweet. Its scene fields are read by the gesture dispatch, navigation and
// the boards.
class settingManager : public rt::ComponentOf<settingManager> {
public:
    static rt::Ref<settingManager> instance;

    // Active exactly while a board is shown with the settings panel closed.
    rt::Ref<rt::SceneObject> SettingButton { "SettingButton" };
    // The settings panel.
    rt::Ref<rt::SceneObject> SettingsOBJ { "SettingsOBJ" };
    // The chooser's two layers; either one active means the chooser is on screen.
    rt::Ref<rt::SceneObject> Scrollview_Upper { "Scrollview_Upper" };
    rt::Ref<rt::SceneObject> MyScrollView { "MyScrollView" };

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

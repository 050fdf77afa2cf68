#pragma once

#include "runtime/anim/Animator.h"
#include "runtime/scene/Component.h"
#include "runtime/scene/Ref.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Text.h"

#include <cstdint>

// The settings panel's controller: opening and closing the panel over a board, its dialogs (reset
// options, timer settings, the social dialog) and the per-frame tracking step that makes the
// board centred in the carousel the current one (settings/settingManager.cpp).
//
// When its object wakes it registers itself and sets StartUpdate, so the tracking step runs before
// the panel has ever been opened; from the first close on it runs only while the panel is open.
// The tracking step is the component's update(), so it runs before the frame's deferred calls and
// sequences and sees the carousel's depths as the carousel laid them out in its own update (the
// carousel's object comes before this one in the scene, or after: a frame late at most).
//
// FIXME: the timer-setting buttons, the colour panel, sharing and the reset commands bound to the
// panel's buttons are not built yet; their fields are not here.
class settingManager : public rt::ComponentOf<settingManager> {
public:
    static rt::Ref<settingManager> instance;

    // The settings button over a board; its own active flag means that a board is showing with
    // the panel closed (the scene keeps it so).
    rt::Ref<rt::SceneObject> SettingButton { "SettingButton" };
    // The settings panel; active while it is in use.
    rt::Ref<rt::SceneObject> SettingsOBJ { "SettingsOBJ" };
    // Opening, closing and on a layer of its own the timer or no-timer layout.
    rt::Ref<rt::Animator> Settingsanim { "Settingsanim" };
    // The chooser's two layers; either one active means the chooser is on screen. The scene
    // activates MyScrollView when the panel opens; every close deactivates it.
    rt::Ref<rt::SceneObject> Scrollview_Upper { "Scrollview_Upper" };
    rt::Ref<rt::SceneObject> MyScrollView { "MyScrollView" };
    // The settings panel's layout for the boards without a timer; board 4's view hides it.
    rt::Ref<rt::SceneObject> Without_timer { "Without_timer" };
    // The carousel's board cards, element k for board k + 1; a local z below 410 marks the one
    // centred.
    rt::RefArray<rt::SceneObject> scoreboard_in_center { "scoreboard_in_center" };
    // Its object's name is the centred board's number, "1".."5".
    rt::Ref<rt::Button> LiveButton { "LiveButton" };
    // An object with a Button and an Image: greyed out and inert while board 5 is centred.
    rt::Ref<rt::SceneObject> ColorPickerBTN { "ColorPickerBTN" };
    // Active while a sub-dialog is open.
    rt::Ref<rt::SceneObject> detect_Options_open { "detect_Options_open" };
    // The reset options of board 4 (collapsed at a horizontal scale of 0) and of the other boards
    // (unrotated while open, turned about x while closed).
    rt::Ref<rt::Animator> resetOptionWith_time { "resetOptionWith_time" };
    rt::Ref<rt::Animator> resetOptWithout_Time { "resetOptWithout_Time" };
    // The timer-settings dialog: a vertical scale of 0 while closed.
    rt::Ref<rt::Animator> TimerAnimator { "TimerAnimator" };
    rt::Ref<rt::Animator> facebookDialog_in_Timer { "facebookDialog_in_Timer" };
    rt::RefArray<rt::Animator> Darkout_image { "Darkout_image" };

    // The current board when the panel was last opened.
    std::int32_t openCounter { 0 };
    // The tracking step runs only while this is set.
    bool StartUpdate { false };

    // The timer setting (settings/TimerSupport.cpp). The set minutes and seconds as two-digit text.
    rt::Ref<rt::Text> miniteText { "miniteText" };
    rt::Ref<rt::Text> SecondText { "SecondText" };
    // The timer's minutes, seconds and hundredths as the panel shows them.
    rt::Ref<rt::Text> ScrollMinite { "ScrollMinite" };
    rt::Ref<rt::Text> ScrollSecond { "ScrollSecond" };
    rt::Ref<rt::Text> ScrollMiniSeconds { "ScrollMiniSeconds" };
    // The timer setting in minutes and seconds.
    std::int32_t MinitePlus { 0 };
    std::int32_t Secplus { 0 };
    // The set time changed since the last start: the next start takes one second off.
    bool TimeChanged { false };
    // The timer was started since the last change of the setting; while set, the panel leaves the
    // board's timer labels alone.
    bool timerselected { false };

    void OpenSettings();
    void openSettingsTimer();
    void CloseSettings();
    void closeOpenSubSettings();
    void ResetButtonClick();
    void OpenFacebookDialog();
    void CloseFacebookDialog();
    void DisableScroll();
    void openOptionsTempFunction();
    void closeOptionsTempFun();

    // Puts the set time on board 4 and stops its timer.
    void timersupportFunction();

protected:
    void awake() override;
    void update() override;
    void on_destroy() override;

private:
    void play_on_every_darkout(char const* state);
    bool timer_dialog_open() const;
};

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

    // ---- Team colours (settings/settingManagerColours.cpp) ----
    // The colour panel: its animator's "OpenColorBox" activates the panel's content and
    // "ClosecolorBox" deactivates it.
    rt::Ref<rt::SceneObject> ColorPickerPanel { "ColorPickerPanel" };
    // The objects whose children are the flip cards of each side of boards 1 and 2.
    rt::Ref<rt::SceneObject> SB1_Blue_PAGE_Holder { "SB1_Blue_PAGE_Holder" };
    rt::Ref<rt::SceneObject> SB1_Red_PAGE_Holder { "SB1_Red_PAGE_Holder" };
    rt::Ref<rt::SceneObject> SB2_Blue_PAGE_Holder { "SB2_Blue_PAGE_Holder" };
    rt::Ref<rt::SceneObject> SB2_Red_PAGE_Holder { "SB2_Red_PAGE_Holder" };

    // Bound to the colour-panel button: on boards 1 and 2 the miniature's side images first take
    // the board's stored colours, then the panel opens (its content's enable steps run as it
    // becomes active).
    void OpenColorPickerPanel();
    // Bound to the colour panel's close button: the current board wears its miniature's colours,
    // then the colour panel and the settings panel close.
    void CloseColorPickerPanel();

private:
    // Each applies the miniature's colours to its board; called only by CloseColorPickerPanel.
    void ChangeColorsSB1();
    void ChangeColorsSB2();
    void ChangeColorsSB3();
    void ChangeColorsSB4();
    // ---- End of team colours ----

protected:
    void awake() override;
    void on_destroy() override;
};

#pragma once

#include "runtime/anim/Animator.h"
#include "runtime/scene/Component.h"
#include "runtime/scene/Ref.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Text.h"
#include "settings/SharingAddresses.h"

#include <cstdint>
#include <string>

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

    // ---- Score sharing: the tweet, the social page and the score readers -------------------
    // (settings/settingManagerSharing.cpp)
    // The panel's live button; its object's name is the centred board's number ("1".."5"). The
    // panel renames it while it is open; sharing and the tweet read it.
    rt::Ref<rt::Button> LiveButton { "LiveButton" };
    // The app's download links that the tweet carries.
    std::string playstoreLink { sharing::kPlaystoreShortLink };
    std::string IOS_Link { sharing::kIosShortLink };

    // The Tweet button: opens the tweet-compose page with the live button's board and the links.
    void ShareToTW();
    // Opens the app's page in the social network's app, where an app handles its scheme.
    void OpenFacebookPage();
    // Board `index`'s blue and red scores and team names as sharing sends them, read afresh: boards
    // 1 and 2 from the live flip counters (score = counter - 15), boards 3 to 5 from the store. Any
    // other index reads 0 and "".
    std::int32_t current_selected_scoreboard_Twblue(std::int32_t index) const;
    std::int32_t current_selected_scoreboard_Twred(std::int32_t index) const;
    std::string current_selected_scoreboard_TwblueTeamNames(std::int32_t index) const;
    std::string current_selected_scoreboard_TwRedTeamNames(std::int32_t index) const;
    // The tweet-compose address for board `index`: the tweet text URL-escaped into "text".
    std::string tweet_address(std::int32_t index) const;
    // ---- end of score sharing ------------------------------------------------------------------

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

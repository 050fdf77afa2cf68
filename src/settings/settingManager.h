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

// The settings panel's controller: opening and closing the panel over a board, its dialogs (reset
// options, timer settings, the social dialog) and the per-frame tracking step that makes the
// board centred in the carousel the current one, with its toggle, live button and layout
// (settings/settingManager.cpp).
//
// When its object wakes it registers itself and sets StartUpdate, so the tracking step runs before
// the panel has ever been opened; from the first close on it runs only while the panel is open.
// The tracking step is the component's update(), so it runs before the frame's deferred calls and
// sequences and sees the carousel's depths as the carousel laid them out in its own update (the
// carousel's object comes before this one in the scene, or after: a frame late at most).
//
// The timer section's handlers are defined in settings/TimerSettings.cpp; the reset commands bound
// to the reset dialogs' buttons are all_teams_names's (chooser/ResetCommands.cpp).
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
    // The timer section (the timer-settings dialog) and its animator: a vertical scale of 0 while
    // closed.
    rt::Ref<rt::SceneObject> timerSettings { "timerSettings" };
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
    // The timer setting: minutes 0..99, seconds 0..60.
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

    // ---- Score sharing: the tweet, the social page and the score readers -------------------
    // (settings/settingManagerSharing.cpp)
    // Sharing and the tweet read the live button (above) for the board to share.
    // The app's download links that the tweet carries.
    std::string playstoreLink { sharing::kPlaystoreShortLink };
    std::string IOS_Link { sharing::kIosShortLink };
    // The app's page at the social network (https, or the social app's own scheme), "" in a build
    // without one.
    std::string SocialPage { sharing::kSocialPage };

    // The Tweet button: opens the tweet-compose page with the live button's board and the links.
    void ShareToTW();
    // Opens the app's page at the social network, where an app handles its scheme; says on the
    // notice when there is none.
    void OpenFacebookPage();
    // Board `index`'s blue and red scores and team names as sharing sends them, read afresh: the
    // scores as the match seam gives them (core/MatchSeam.h), the names from the store. Any other
    // index reads 0 and "".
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
    // Board 1 or 2 (others: nothing) in the colours stored for its sides: every image of the
    // board's view that carries a side's colour tag, shown or not, and the side image of the
    // board's miniature take the side's stored colour; a side whose colour was never stored keeps
    // its colour. The board's view runs it when it first starts, so the board comes back in its
    // chosen colours from start-up on.
    void ShowStoredColours(int board);

    // ---- Timer settings (settings/TimerSettings.cpp), bound to the timer section's buttons. Every
    // change stops board 4's timer, puts the new time on the board and marks it changed for the
    // next start. Minutes go from 0 to 99 (board 4 has two digit cells for them), seconds from 0
    // to 60; a plus at the top does nothing, a minus at 0 leaves 0. A value held outside its ends
    // is read as the nearer end.
    void minitePlusFunction();
    void miniteMinusFunction();
    void secondPlusFunction();
    void secondMinusFunction();
    // Opens the timer section, re-renders the setting (a seconds setting of 60 comes out as 59;
    // the minutes keep their value), stops the timer and shows the set time on the board without
    // leading zeros.
    void OnTimerSettings();
    // Toggled by each OnTimerSettings; the start face shows when it was set before the toggle.
    bool isTimerSettingsOn { false };
    // ---- End of timer settings ----

private:
    // Each applies the miniature's colours to its board; called only by CloseColorPickerPanel.
    void ChangeColorsSB1();
    void ChangeColorsSB2();
    void ChangeColorsSB3();
    void ChangeColorsSB4();
    // ---- End of team colours ----

protected:
    void awake() override;
    void update() override;
    void on_destroy() override;

private:
    void play_on_every_darkout(char const* state);
    bool timer_dialog_open() const;
    void follow_layout(std::int32_t centred);
};

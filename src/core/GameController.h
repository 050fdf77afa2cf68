#pragma once

#include "boards/FlipSide.h"
#include "core/MatchSeam.h"
#include "runtime/anim/Animator.h"
#include "runtime/audio/SoundSource.h"
#include "runtime/scene/Component.h"
#include "runtime/scene/Ref.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/InputField.h"
#include "runtime/ui/Text.h"

#include <cstdint>

// The central controller of the main scene: start-up, the gesture dispatch, board navigation, the
// handlers of the five boards and board 4's timer. It is declared here; the handlers are defined
// by the folder that owns the behaviour (boards/Board1.cpp ... boards/Board5.cpp,
// core/GestureDispatch.cpp, core/Navigation.cpp).
//
// When its object wakes it registers itself and, on a fresh store, writes the first-run defaults
// and starts ResetFirst; at start it restores boards 1 and 2 from the store and asks for the
// centre restore one second later.
class GameController : public rt::ComponentOf<GameController> {
public:
    static rt::Ref<GameController> instance;

    // Start-up.
    std::int32_t hasPlayed { 0 };
    rt::RefArray<rt::SceneObject> ScoreBoards { "ScoreBoards" };
    // The settings button over the boards and the settings object it opens (core/Navigation.cpp).
    rt::Ref<rt::SceneObject> SettingButton { "SettingButton" };
    rt::Ref<rt::SceneObject> Settings { "Settings" };
    // The dimming overlay over the board while the settings panel is open.
    rt::Ref<rt::SceneObject> BlackImage { "BlackImage" };

    // Board 1.
    rt::RefArray<rt::Animator> BlueFlips { "BlueFlips" };
    rt::RefArray<rt::Animator> RedFlips { "RedFlips" };
    std::int32_t BlueAnimCounter { 0 };
    std::int32_t RedAnimCounter { 0 };
    std::int32_t SB1Bscore { 0 };
    rt::Ref<rt::Text> B1BlueScoreText { "B1BlueScoreText" };
    rt::Ref<rt::Text> B1RedSCoreText { "B1RedSCoreText" };
    rt::Ref<rt::InputField> B1InputBlue { "B1InputBlue" };
    rt::Ref<rt::InputField> B1InputRed { "B1InputRed" };
    rt::Ref<rt::Animator> ScoreBoard1anim { "ScoreBoard1anim" };

    // Board 2.
    rt::RefArray<rt::Animator> SB2BlueFlips { "SB2BlueFlips" };
    rt::RefArray<rt::Animator> SB2RedFlips { "SB2RedFlips" };
    std::int32_t SB2BlueAnimCounter { 0 };
    std::int32_t SB2RedAnimCounter { 0 };
    rt::RefArray<rt::Animator> centerFlips { "centerFlips" };
    std::int32_t centerCounter { 0 };
    std::int32_t SB2CenterScore { 0 };
    // False until the centre restore has read the stored centre count; centre steps before then are
    // ignored so that they cannot overwrite it.
    bool centerRestored { false };
    rt::Ref<rt::Text> BlueScoreText { "BlueScoreText" };
    rt::Ref<rt::Text> RedSCoreText { "RedSCoreText" };
    rt::Ref<rt::Text> B2RedBlueCenterText { "B2RedBlueCenterText" };
    rt::Ref<rt::InputField> B2InputBlue { "B2InputBlue" };
    rt::Ref<rt::InputField> B2InputRed { "B2InputRed" };
    rt::Ref<rt::Animator> ScoreBoard2anim { "ScoreBoard2anim" };

    // Boards 3 and 4: the score labels, the name fields and the animators that play the score
    // effects and the side swaps.
    rt::Ref<rt::Text> B3BlueScoreText { "B3BlueScoreText" };
    rt::Ref<rt::Text> B3RedSCoreText { "B3RedSCoreText" };
    rt::Ref<rt::Text> B4BlueScoreText { "B4BlueScoreText" };
    rt::Ref<rt::Text> B4RedSCoreText { "B4RedSCoreText" };
    rt::Ref<rt::InputField> B3InputBlue { "B3InputBlue" };
    rt::Ref<rt::InputField> B3InputRed { "B3InputRed" };
    rt::Ref<rt::InputField> B4InputBlue { "B4InputBlue" };
    rt::Ref<rt::InputField> B4InputRed { "B4InputRed" };
    rt::Ref<rt::Animator> SB3Anim { "SB3Anim" };
    rt::Ref<rt::Animator> ScoreBoard4anim { "ScoreBoard4anim" };

    // Board 4's timer faces, which start-up sets, and the timer's state (the timer itself comes
    // with board 4).
    rt::Ref<rt::SceneObject> PauseImage { "PauseImage" };
    rt::Ref<rt::SceneObject> startImage { "startImage" };
    bool StartTimer { false };
    float MiliSeconds { 20 };

    // Gesture dispatch (core/GestureDispatch.cpp). The touch flags say which area the finger
    // touched last; set by the touch areas, they are not cleared after a gesture.
    bool LeftSidetoucher { false };
    bool RightSidetoucher { false };
    bool CenterToucher { false };
    // Pointer y and x at the last finger-down, y and x at the last finger-up (screen pixels, y up).
    float startPosition { 0 };
    float lefppos { 0 };
    float endPosition { 0 };
    float rightpos { 0 };
    // Set at every finger-down; fpsController sets it at start too, and clears it when it lowers
    // the frame rate.
    bool ISGameIdle { false };

    // Board 4's match timer (boards/Board4Timer.cpp). The running state lives here only.
    rt::Ref<rt::Text> B4TimerMinite { "B4TimerMinite" };
    rt::Ref<rt::Text> B4timerSeconds { "B4timerSeconds" };
    rt::Ref<rt::Text> MiliSecondText { "MiliSecondText" };
    // Minutes and seconds of the running or paused timer; seconds 60 stand for a whole minute.
    std::int32_t B4timerMiniteCounter { 0 };
    std::int32_t B4timerSecondsCounter { 0 };
    // End of the 0.5 s dead time after an accepted start or pause tap (app time).
    float nextTime { 0 };
    rt::Ref<rt::SceneObject> click_on_timer { "click_on_timer" };
    rt::Ref<rt::SoundSource> TimerOver { "TimerOver" };

    // Board 5: per side the total, its ones and tens digits, the three digit tiles and the holder
    // that opens and closes the third one.
    std::int32_t SB5TotalScoreLeft { 0 };
    std::int32_t SB5TotalScoreRight { 0 };
    std::int32_t NUMBERCounter { 0 };
    std::int32_t NUMBERCounterRight { 0 };
    std::int32_t TenNumberCounter { 0 };
    std::int32_t TenNumberCounterRight { 0 };
    rt::Ref<rt::Animator> LeftSideLeftanim { "LeftSideLeftanim" };
    rt::Ref<rt::Animator> LeftSideRightanim { "LeftSideRightanim" };
    rt::Ref<rt::Animator> LeftSideThreeDigit { "LeftSideThreeDigit" };
    rt::Ref<rt::Animator> LeftSideThreeActivate { "LeftSideThreeActivate" };
    rt::Ref<rt::Animator> RightSideLeftanim { "RightSideLeftanim" };
    rt::Ref<rt::Animator> RightSideRightanim { "RightSideRightanim" };
    rt::Ref<rt::Animator> RightSideThreeDigit { "RightSideThreeDigit" };
    rt::Ref<rt::Animator> RightSideTheeActivate { "RightSideTheeActivate" };
    rt::Ref<rt::InputField> B5InputBlue { "B5InputBlue" };
    rt::Ref<rt::InputField> B5InputRed { "B5InputRed" };
    rt::Ref<rt::Animator> SwipeAnim { "SwipeAnim" };
    // Board 5's miniature shows its digits through these images; element k shows the digit k.
    // Left side: tens, units; right side: tens, units.
    rt::RefArray<rt::Image> TenImagesLeft { "TenImagesLeft" };
    rt::RefArray<rt::Image> TenImagesRight { "TenImagesRight" };
    rt::RefArray<rt::Image> RightView_TenImagesLeft { "RightView_TenImagesLeft" };
    rt::RefArray<rt::Image> RightView_TenImagesRight { "RightView_TenImagesRight" };

    // Board 1 handlers (boards/Board1.cpp).
    void B1BlueScoreTextClick();
    void B1BlueScoreTextClickDown();
    void B1RedScoreTextClick();
    void B1RedScoreTextClickDown();
    void ScoreBoard1Startup();

    // Board 2 handlers (boards/Board2.cpp).
    void BlueScoreTextClick();
    void BlueScoreTextClickDown();
    void RedScoreTextClick();
    void RedScoreTextClickDown();
    void ScoreBoard2Startup();
    void Scoreboard2Reset();
    void ScoreBoard2CenterClick();
    void ScoreBoard2CenterClickDown();
    void ScoreBoard2_Center_Startup();

    // The four flip sides of boards 1 and 2, each described over its own fields, and board 2's
    // centre label count; the side handlers above are one call each into the description
    // (boards/FlipSide.h). Defined with their boards.
    FlipSide board1_blue();
    FlipSide board1_red();
    FlipSide board2_blue();
    FlipSide board2_red();
    LabelCount board2_centre_label();

    // Board 3 and 4 handlers (boards/NumericBoards.cpp).
    void B3BlueScoreTextClick();
    void B3BlueScoreTextClickDown();
    void B3RedScoreTextClick();
    void B3RedScoreTextClickDown();
    void B4BlueScoreTextClick();
    void B4BlueScoreTextClickDown();
    void B4RedScoreTextClick();
    void B4RedScoreTextClickDown();

    // Board 5 handlers (boards/Board5.cpp).
    void SB5LeftSideClick();
    void SB5LeftSideClickDown();
    void SB5RightSideClick();
    void SB5RightSideClickDown();

    // Touch areas and Escape (core/GestureDispatch.cpp). `temp` goes dead from 0.1 s to 0.2 s
    // after the touch, so an area that passes itself cannot report the same touch twice.
    void leftsidearea(rt::SceneObject& temp);
    void rightsidearea(rt::SceneObject& temp);
    void CenterToucharea();
    void DetectCurrentView();

    // The match seam on this object (core/MatchSeam.h), added at the first use: the gesture
    // dispatcher hands it every step it recognises.
    MatchSeam& match_seam();

    // Board navigation (core/Navigation.cpp). GotoScoreBoard closes the chooser's layers and the
    // panel's dialogs and shows the board whose number ("1".."5") is the button's object name;
    // any other name shows no board.
    void GotoScoreBoard(rt::Button& btn);
    void BackToScroll();
    void settingButtonClick();
    void CloseSettingButton();

    // Board 4's match timer (boards/Board4Timer.cpp).
    void StartB4Timer();
    void waitforTimer();
    void ContinueTimer();
    void changeminite();
    void startClickOnTimer();
    void stopClickOnTimer();
    void startMiliSeconds();
    void stopMiliSeconds();
    void StopB4Timer();
    // Whether board 4's timer is counting: started and not yet over. Time over leaves StartTimer
    // set until the next tap, but nothing counts then.
    bool b4_timer_counting() const;

    static void register_methods(rt::MethodTable<GameController>&);

protected:
    void awake() override;
    void start() override;
    void on_destroy() override;
    // The gesture dispatcher: runs after every other per-frame update, so the touch areas have
    // reported the finger of this frame before it measures the gesture.
    void late_update() override;

private:
    rt::StepSequence ResetFirst();

    rt::Ref<MatchSeam> m_match_seam { "GameController.match_seam" };

    // Gesture dispatch: classifies the gesture and hands the step to the match seam.
    rt::StepSequence waitfor_reactive(rt::Ref<rt::SceneObject> temp);
    bool vertical_test() const;
    // The current gesture began with a press that ended the edit of a team name.
    bool m_press_ends_edit { false };

    // Board 4's timer: the tick sequence, at most one at a time, and the stop that every path
    // clearing StartTimer takes.
    rt::StepSequence miliSeconds();
    void halt_timer();
    // The counters at the end of the time: seconds 60 with minutes -1.
    bool time_over() const;
    rt::SequenceHandle m_tick;
};

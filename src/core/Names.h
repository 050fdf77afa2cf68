#pragma once

// Every name that logic and content must spell alike: scene names, animator state names and the
// names of methods requested as deferred calls. Both sides use these constants, so a misspelt name
// fails to build instead of silently doing nothing. Stored keys live beside them in core/Keys.h.

// Scenes that the registry builds by name.
namespace scenes {

inline constexpr char splash[] = "splash";
inline constexpr char myscene[] = "myscene";
// A card that shows drawing, text, a flip and a button, for checking the back end.
inline constexpr char testcard[] = "testcard";

}

// Animator states, by the board or control that plays them.
namespace states {

// Flip cards of boards 1 and 2: turn away (an up step), turn back (a down step).
inline constexpr char w[] = "w";
inline constexpr char ss[] = "ss";
// Board 2's centre cards: shown face, and the small turn-away of a centre up step.
inline constexpr char s[] = "s";
inline constexpr char sSmall[] = "sSmall";
// The side-swap animators of boards 1 and 2 (ScoreBoard1anim, ScoreBoard2anim): the halves slide
// into swapped places and back home. The gesture dispatch plays them by the finger's direction.
inline constexpr char ScoreBoard1Swipe[] = "ScoreBoard1Swipe";
inline constexpr char ScoreBoard1Swipe2[] = "ScoreBoard1Swipe2";
inline constexpr char ScoreBoard2Swipe[] = "ScoreBoard2Swipe";
inline constexpr char ScoreBoard2Swipe2[] = "ScoreBoard2Swipe2";

// Boards 3 and 4.
// The score effects the dispatcher plays from the start before it requests a step: board 3's
// digits fade out and in, board 4's blink, one state per side.
inline constexpr char SB3FadeINfadeOut[] = "SB3FadeINfadeOut";
inline constexpr char SB3FadeINfadeOutRightSide[] = "SB3FadeINfadeOutRightSide";
inline constexpr char SB4Blink[] = "SB4Blink";
inline constexpr char SB4BlinkRightSide[] = "SB4BlinkRightSide";
// Side swaps: the second state of each pair slides the sides back.
inline constexpr char scoreboard3anim[] = "scoreboard3anim";
inline constexpr char scoreboard3anim2[] = "scoreboard3anim2";
inline constexpr char ScoreBoard4swipeRightToLeft[] = "ScoreBoard4swipeRightToLeft";
inline constexpr char ScoreBoard4swipeLeftToRight[] = "ScoreBoard4swipeLeftToRight";

// Board 5.
// A digit tile's states, named by the digit: TileDigit[d] ("0".."9") rolls the tile to d;
// TileDigitDown[d] ("-0".."-9") rolls it down from d to the digit below (9 after 0).
inline constexpr char const* TileDigit[10] = { "0", "1", "2", "3", "4", "5", "6", "7", "8", "9" };
inline constexpr char const* TileDigitDown[10] = { "-0", "-1", "-2", "-3", "-4", "-5", "-6", "-7", "-8", "-9" };
// The holders open and close a side's third tile.
inline constexpr char SB5LeftSubHolder[] = "SB5LeftSubHolder";
inline constexpr char SB5LeftSubHolderClose[] = "SB5LeftSubHolderClose";
inline constexpr char SB5RightSubHolder[] = "SB5RightSubHolder";
inline constexpr char SB5RightSubHolderClose[] = "SB5RightSubHolderClose";
// Side swap.
inline constexpr char scoreboard5swipe[] = "scoreboard5swipe";
inline constexpr char scoreboard5swipe2[] = "scoreboard5swipe2";

// Board navigation, the carousel and the settings panel.
// The settings panel's animator: its opening and closing, and on a layer of its own its layout
// with the timer controls (board 4) or without them.
inline constexpr char SettingsExpand[] = "SettingsExpand";
inline constexpr char SettingsSrink[] = "SettingsSrink";
inline constexpr char ChangeSettingsToTimer[] = "ChangeSettingsToTimer";
inline constexpr char ChangeSettingsToNoTimer[] = "ChangeSettingsToNoTimer";
// The dimming images laid behind an open dialog.
inline constexpr char darkoutImage[] = "darkoutImage";
inline constexpr char darkoutImagefalse[] = "darkoutImagefalse";
// The reset-options dialog of boards 1, 2, 3 and 5 (unrotated while open), and board 4's.
inline constexpr char resetbutton[] = "resetbutton";
inline constexpr char closeResetOptions[] = "closeResetOptions";
inline constexpr char ResetOptionsopen[] = "ResetOptionsopen";
inline constexpr char ResetOptionsclose[] = "ResetOptionsclose";
// The timer-settings dialog (vertical scale 0 while closed).
inline constexpr char TimerResetopen[] = "TimerResetopen";
inline constexpr char TimerResetclose[] = "TimerResetclose";
// The social dialog.
inline constexpr char FacebookDialog[] = "FacebookDialog";
inline constexpr char CloseFacebookDialog[] = "CloseFacebookDialog";
// Board 5's miniature: a side's third digit tile comes and goes.
inline constexpr char MiniSB5Left[] = "MiniSB5Left";
inline constexpr char CloseMiniSB5Left[] = "CloseMiniSB5Left";
inline constexpr char SB5MiniRight[] = "SB5MiniRight";
inline constexpr char SB5MiniRightClose[] = "SB5MiniRightClose";

}

// Methods requested by name as deferred calls (each class registers the ones it owns).
namespace calls {

// GameController, boards 1 and 2.
inline constexpr char B1BlueScoreTextClick[] = "B1BlueScoreTextClick";
inline constexpr char B1BlueScoreTextClickDown[] = "B1BlueScoreTextClickDown";
inline constexpr char B1RedScoreTextClick[] = "B1RedScoreTextClick";
inline constexpr char B1RedScoreTextClickDown[] = "B1RedScoreTextClickDown";
inline constexpr char BlueScoreTextClick[] = "BlueScoreTextClick";
inline constexpr char BlueScoreTextClickDown[] = "BlueScoreTextClickDown";
inline constexpr char RedScoreTextClick[] = "RedScoreTextClick";
inline constexpr char RedScoreTextClickDown[] = "RedScoreTextClickDown";
inline constexpr char ScoreBoard2CenterClick[] = "ScoreBoard2CenterClick";
inline constexpr char ScoreBoard2CenterClickDown[] = "ScoreBoard2CenterClickDown";
inline constexpr char ScoreBoard2_Center_Startup[] = "ScoreBoard2_Center_Startup";

// all_teams_names, boards 1 and 2.
inline constexpr char ResetB1Score[] = "ResetB1Score";
inline constexpr char ResetB2Score[] = "ResetB2Score";

// GameController, boards 3 and 4.
inline constexpr char B3BlueScoreTextClick[] = "B3BlueScoreTextClick";
inline constexpr char B3BlueScoreTextClickDown[] = "B3BlueScoreTextClickDown";
inline constexpr char B3RedScoreTextClick[] = "B3RedScoreTextClick";
inline constexpr char B3RedScoreTextClickDown[] = "B3RedScoreTextClickDown";
inline constexpr char B4BlueScoreTextClick[] = "B4BlueScoreTextClick";
inline constexpr char B4BlueScoreTextClickDown[] = "B4BlueScoreTextClickDown";
inline constexpr char B4RedScoreTextClick[] = "B4RedScoreTextClick";
inline constexpr char B4RedScoreTextClickDown[] = "B4RedScoreTextClickDown";

// GameController and ScoreBoard5, board 5.
inline constexpr char SB5LeftSideClick[] = "SB5LeftSideClick";
inline constexpr char SB5LeftSideClickDown[] = "SB5LeftSideClickDown";
inline constexpr char SB5RightSideClick[] = "SB5RightSideClick";
inline constexpr char SB5RightSideClickDown[] = "SB5RightSideClickDown";
inline constexpr char UpdateBoard[] = "UpdateBoard";
inline constexpr char UpdateBoardRightSide[] = "UpdateBoardRightSide";

// all_teams_names, the score resets of boards 3 to 5.
inline constexpr char ResetB3Score[] = "ResetB3Score";
inline constexpr char ResetB4Score[] = "ResetB4Score";
inline constexpr char ResetB5Score[] = "ResetB5Score";

// MatchSeam: read a side just before and just after its handler runs.
inline constexpr char MatchStepBegins[] = "step_begins";
inline constexpr char MatchStepEnds[] = "step_ends";

// Gesture dispatch and timer.
// GameController, board 4's timer steps.
inline constexpr char waitforTimer[] = "waitforTimer";
inline constexpr char ContinueTimer[] = "ContinueTimer";
inline constexpr char changeminite[] = "changeminite";
inline constexpr char startClickOnTimer[] = "startClickOnTimer";
// fpsController, the idle check.
inline constexpr char MyUpdate[] = "MyUpdate";

// Board navigation, the carousel and the settings panel.
// all_teams_names: swipe checking comes on one second after the panel was seen open.
inline constexpr char StartSwipeFun[] = "StartSwipeFun";

// Reset commands and timer settings.
// all_teams_names: the three reset commands (bound to the panel's buttons, and callable by name)
// and the hiding of board 4's timer faces 0.1 s after a full reset.
inline constexpr char ResetScores[] = "ResetScores";
inline constexpr char ResetNames[] = "ResetNames";
inline constexpr char ResetAll[] = "ResetAll";
inline constexpr char SupportimerMiliReset[] = "SupportimerMiliReset";

}

// ---- Team colours: the colour panel, its scene names and the boards' colour tags ----

namespace states {

// The colour panel's animator: the first activates the panel's content (the controller, the
// swatches, the digit labels and the picker, whose enable steps then run), the second deactivates
// it (the picker stores the colours of boards 1 and 2 as it is switched off).
inline constexpr char OpenColorBox[] = "OpenColorBox";
inline constexpr char ClosecolorBox[] = "ClosecolorBox";

}

// Scene tags. Every image of a flip-card board that takes its side's colour carries its side's
// tag; closing the colour panel colours them by a tag search.
namespace tags {

inline constexpr char SB1BLUE_IMAGE[] = "SB1BLUE_IMAGE";
inline constexpr char SB1RED_IMAGE[] = "SB1RED_IMAGE";
inline constexpr char SB2BLUE_IMAGE[] = "SB2BLUE_IMAGE";
inline constexpr char SB2RED_IMAGE[] = "SB2RED_IMAGE";

}

// Scene-object names that code branches on.
namespace objects {

// The colour panel's two swatches (boards 1, 2 and 5) and its two digit labels (boards 3 and 4):
// their bridges tell their side by their own object's name.
inline constexpr char SB1_BLUE[] = "SB1_BLUE";
inline constexpr char SB1_RED[] = "SB1_RED";
inline constexpr char blue_image_counteSB3_SB4[] = "blue_image_counteSB3_SB4";
inline constexpr char red_image_counteSB3_SB4[] = "red_image_counteSB3_SB4";

}

// ---- End of team colours ----

// Sounds the back end synthesises, by the name they are played with.
namespace sounds {

// Gesture dispatch and timer: the end of board 4's match time.
inline constexpr char buzzer[] = "buzzer";

}

#pragma once

// Every name that logic and content must spell alike: scene names, animator state names and the
// names of methods requested as deferred calls. Both sides use these constants, so a misspelt name
// fails to build instead of silently doing nothing. Stored keys live beside them in core/Keys.h.

// Scenes that the registry builds by name.
namespace scenes {

inline constexpr char splash[] = "splash";
inline constexpr char myscene[] = "myscene";

}

// Animator states, by the board or control that plays them.
namespace states {

// Flip cards of boards 1 and 2: turn away (an up step), turn back (a down step).
inline constexpr char w[] = "w";
inline constexpr char ss[] = "ss";
// Board 2's centre cards: shown face, and the small turn-away of a centre up step.
inline constexpr char s[] = "s";
inline constexpr char sSmall[] = "sSmall";

// Boards 3 and 4.

// Board 5.

// Gesture dispatch and timer.
// Side swaps, requested on all five boards' animators by a sideways swipe: the second state of a
// pair is the one the animator shows afterwards, named after the finger's direction.
inline constexpr char ScoreBoard1Swipe[] = "ScoreBoard1Swipe";
inline constexpr char ScoreBoard1Swipe2[] = "ScoreBoard1Swipe2";
inline constexpr char ScoreBoard2Swipe[] = "ScoreBoard2Swipe";
inline constexpr char ScoreBoard2Swipe2[] = "ScoreBoard2Swipe2";
inline constexpr char scoreboard3anim[] = "scoreboard3anim";
inline constexpr char scoreboard3anim2[] = "scoreboard3anim2";
inline constexpr char ScoreBoard4swipeLeftToRight[] = "ScoreBoard4swipeLeftToRight";
inline constexpr char ScoreBoard4swipeRightToLeft[] = "ScoreBoard4swipeRightToLeft";
inline constexpr char scoreboard5swipe[] = "scoreboard5swipe";
inline constexpr char scoreboard5swipe2[] = "scoreboard5swipe2";
// Score effects of boards 3 and 4, restarted by every tap and downward swipe on a half.
inline constexpr char SB3FadeINfadeOut[] = "SB3FadeINfadeOut";
inline constexpr char SB3FadeINfadeOutRightSide[] = "SB3FadeINfadeOutRightSide";
inline constexpr char SB4Blink[] = "SB4Blink";
inline constexpr char SB4BlinkRightSide[] = "SB4BlinkRightSide";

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

// GameController, boards 3 and 4.

// GameController and ScoreBoard5, board 5.

// Gesture dispatch and timer.
// GameController, the board 3-5 steps the dispatcher requests.
inline constexpr char B3BlueScoreTextClick[] = "B3BlueScoreTextClick";
inline constexpr char B3BlueScoreTextClickDown[] = "B3BlueScoreTextClickDown";
inline constexpr char B3RedScoreTextClick[] = "B3RedScoreTextClick";
inline constexpr char B3RedScoreTextClickDown[] = "B3RedScoreTextClickDown";
inline constexpr char B4BlueScoreTextClick[] = "B4BlueScoreTextClick";
inline constexpr char B4BlueScoreTextClickDown[] = "B4BlueScoreTextClickDown";
inline constexpr char B4RedScoreTextClick[] = "B4RedScoreTextClick";
inline constexpr char B4RedScoreTextClickDown[] = "B4RedScoreTextClickDown";
inline constexpr char SB5LeftSideClick[] = "SB5LeftSideClick";
inline constexpr char SB5LeftSideClickDown[] = "SB5LeftSideClickDown";
inline constexpr char SB5RightSideClick[] = "SB5RightSideClick";
inline constexpr char SB5RightSideClickDown[] = "SB5RightSideClickDown";
// GameController, board 4's timer steps.
inline constexpr char waitforTimer[] = "waitforTimer";
inline constexpr char ContinueTimer[] = "ContinueTimer";
inline constexpr char changeminite[] = "changeminite";
inline constexpr char startClickOnTimer[] = "startClickOnTimer";
// fpsController, the idle check.
inline constexpr char MyUpdate[] = "MyUpdate";

}

// Sounds the back end synthesises, by the name they are played with.
namespace sounds {

// Gesture dispatch and timer: the end of board 4's match time.
inline constexpr char buzzer[] = "buzzer";

}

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

// Board 5.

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

// GameController and ScoreBoard5, board 5.

}

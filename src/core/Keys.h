#pragma once

// Every key of the preference store, spelt as stored. Key names follow no single scheme and keep
// their irregular forms; components use these constants and never spell a key themselves.
namespace keys {

// Non-zero once the first-run defaults are complete.
inline constexpr char HasPlayed[] = "HasPlayed";
// The board shown after start-up, 1..5.
inline constexpr char DefaultBoard[] = "DefaultBoard";

// Board 1: stored flip counters (the counter before the side's last step), direction markers and
// label counts.
inline constexpr char BlueAnimCounter[] = "BlueAnimCounter";
inline constexpr char RedAnimCounter[] = "RedAnimCounter";
inline constexpr char lastDown[] = "lastDown";
inline constexpr char lastDownRed[] = "lastDownRed";
inline constexpr char B1BlueScoreText[] = "B1BlueScoreText";
inline constexpr char B1RedScoreText[] = "B1RedScoreText";

// Board 2: the same per side, plus the centre's step count and label count.
inline constexpr char SB2BlueAnimCounter[] = "SB2BlueAnimCounter";
inline constexpr char SB2RedAnimCounter[] = "SB2RedAnimCounter";
inline constexpr char SB2lastDown[] = "SB2lastDown";
inline constexpr char SB2lastDownRed[] = "SB2lastDownRed";
inline constexpr char BlueScoreText[] = "BlueScoreText";
inline constexpr char RedScoreText[] = "RedScoreText";
inline constexpr char SB2CenterScore[] = "SB2CenterScore";
inline constexpr char B2CenterScoreText[] = "B2CenterScoreText";

// Boards 3 and 4: the scores as shown.
inline constexpr char B3BlueScoreText[] = "B3BlueScoreText";
inline constexpr char B3RedScoreText[] = "B3RedScoreText";
inline constexpr char B4BlueScoreText[] = "B4BlueScoreText";
inline constexpr char B4RedScoreText[] = "B4RedScoreText";

// Board 5: totals and the units and tens digit tiles shown.
inline constexpr char SB5TotalLeft[] = "SB5TotalLeft";
inline constexpr char SB5TotalRight[] = "SB5TotalRight";
inline constexpr char SB5Left[] = "SB5Left";
inline constexpr char SB5LeftTenNumberCounter[] = "SB5LeftTenNumberCounter";
inline constexpr char SB5Right[] = "SB5Right";
inline constexpr char SB5RightTenNumberCounter[] = "SB5RightTenNumberCounter";

// Team names, one pair per board.
inline constexpr char B1BlueTeamName[] = "B1BlueTeamName";
inline constexpr char B1RedTeamName[] = "B1RedTeamName";
inline constexpr char B2BlueTeamName[] = "B2BlueTeamName";
inline constexpr char B2RedTeamName[] = "B2RedTeamName";
inline constexpr char B3BlueTeamName[] = "B3BlueTeamName";
inline constexpr char B3RedTeamName[] = "B3RedTeamName";
inline constexpr char B4BlueTeamName[] = "B4BlueTeamName";
inline constexpr char B4RedTeamName[] = "B4RedTeamName";
inline constexpr char B5BlueTeamName[] = "B5BlueTeamName";
inline constexpr char B5RedTeamName[] = "B5RedTeamName";

// Side colours of boards 1 and 2, one float per channel (0..1).
inline constexpr char SB1R[] = "SB1R";
inline constexpr char SB1G[] = "SB1G";
inline constexpr char SB1B[] = "SB1B";
inline constexpr char SB1A[] = "SB1A";
inline constexpr char SB11R[] = "SB11R";
inline constexpr char SB11G[] = "SB11G";
inline constexpr char SB11B[] = "SB11B";
inline constexpr char SB11A[] = "SB11A";
inline constexpr char SB2R[] = "SB2R";
inline constexpr char SB2G[] = "SB2G";
inline constexpr char SB2B[] = "SB2B";
inline constexpr char SB2A[] = "SB2A";
inline constexpr char SB22R[] = "SB22R";
inline constexpr char SB22G[] = "SB22G";
inline constexpr char SB22B[] = "SB22B";
inline constexpr char SB22A[] = "SB22A";

}

// Stored values with a meaning of their own.
namespace stored {

// Direction markers of the flip-card sides. Any text other than MarkerUp counts as a down step,
// the empty string of a missing key included; the down marker is the name of board 1's blue key.
inline constexpr char MarkerUp[] = "s";
inline constexpr char MarkerDown[] = "lastDown";

inline constexpr char AwayTeam[] = "Away Team";
inline constexpr char HomeTeam[] = "Home Team";

}

// The undo history of each board (core/MatchHistory.h): the recorded steps as one text, oldest
// first, and how many of them are applied; the ones after that are the steps undone, which a redo
// applies again. Written in the same commit as the step they record.
namespace keys {

inline constexpr char B1UndoHistory[] = "B1UndoHistory";
inline constexpr char B2UndoHistory[] = "B2UndoHistory";
inline constexpr char B3UndoHistory[] = "B3UndoHistory";
inline constexpr char B4UndoHistory[] = "B4UndoHistory";
inline constexpr char B5UndoHistory[] = "B5UndoHistory";
inline constexpr char B1UndoApplied[] = "B1UndoApplied";
inline constexpr char B2UndoApplied[] = "B2UndoApplied";
inline constexpr char B3UndoApplied[] = "B3UndoApplied";
inline constexpr char B4UndoApplied[] = "B4UndoApplied";
inline constexpr char B5UndoApplied[] = "B5UndoApplied";

}

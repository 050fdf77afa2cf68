#pragma once

#include "runtime/store/PrefStoreMemory.h"

// The whole store as the first start-up on a fresh store leaves it, once the first-run reset and
// the centre restore are done; every test of the first run compares against this one table. Keys
// are spelt out rather than taken from the app's constants, so that a misspelt constant fails.
//
// The defaults write every label count as 0; the start-up restore then replays 15 up steps per
// side, and the first-run reset replays 15 more, each moving its side's label count, so all four
// stand at 30. The stored counters end at 14 with "s" and the centre's stored count at 0; the
// centre's label count is never written.
namespace support {

inline rt::PrefStoreMemory::Entries first_run_store()
{
    return {
        { "HasPlayed", 1 },
        { "DefaultBoard", 1 },
        { "SB5TotalLeft", 0 },
        { "SB5TotalRight", 0 },
        { "BlueAnimCounter", 14 },
        { "RedAnimCounter", 14 },
        { "lastDown", "s" },
        { "lastDownRed", "s" },
        { "B1BlueScoreText", 30 },
        { "B1RedScoreText", 30 },
        { "SB2BlueAnimCounter", 14 },
        { "SB2RedAnimCounter", 14 },
        { "SB2lastDown", "s" },
        { "SB2lastDownRed", "s" },
        { "BlueScoreText", 30 },
        { "RedScoreText", 30 },
        { "SB2CenterScore", 0 },
        { "B3BlueScoreText", 0 },
        { "B3RedScoreText", 0 },
        { "B4BlueScoreText", 0 },
        { "B4RedScoreText", 0 },
        { "B1BlueTeamName", "Away Team" },
        { "B1RedTeamName", "Home Team" },
        { "B2BlueTeamName", "Home Team" },
        { "B2RedTeamName", "Away Team" },
        { "B3BlueTeamName", "Home Team" },
        { "B3RedTeamName", "Away Team" },
        { "B4BlueTeamName", "Home Team" },
        { "B4RedTeamName", "Away Team" },
        { "B5BlueTeamName", "Home Team" },
        { "B5RedTeamName", "Away Team" },
    };
}

}

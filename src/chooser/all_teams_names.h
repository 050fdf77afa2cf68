#pragma once

#include "runtime/scene/Component.h"
#include "runtime/scene/Ref.h"

#include <cstdint>

// The chooser's controller. Today it holds the current board and the score resets of the five
// boards, which the first-run reset and the tests run; they are defined with their boards
// (boards/Board1.cpp, boards/Board2.cpp, boards/NumericBoards.cpp, boards/Board5.cpp).
//
// The reset commands that call the score resets are defined in chooser/ResetCommands.cpp.
//
// FIXME: the carousel, the team-name fields and the names resets are not built yet, and nothing
// changes currentIndex.
class all_teams_names : public rt::ComponentOf<all_teams_names> {
public:
    static rt::Ref<all_teams_names> instance;

    // The current board, 1..5.
    std::int32_t currentIndex { 1 };

    void ResetB1Score();
    void ResetB2Score();
    void ResetB3Score();
    void ResetB4Score();
    void ResetB5Score();

    static void register_methods(rt::MethodTable<all_teams_names>&);

    // BEGIN stand-ins for the names resets, which come with the team names: defined in
    // chooser/NamesResetStandIns.cpp; drop this block and that file when the team names are merged.
    void ResetB1Names();
    void ResetB2Names();
    void ResetB3Names();
    void ResetB4Names();
    void ResetB5Names();
    // END stand-ins for the names resets.

    // BEGIN stand-in for ResetOptionClose, which comes with board navigation: defined in
    // chooser/ResetStandIns.cpp; drop this block and that file when navigation is merged.
    void ResetOptionClose();
    // END stand-in for ResetOptionClose.

    // BEGIN reset commands (chooser/ResetCommands.cpp), bound to the reset dialogs' buttons. Each
    // closes the open dialogs and the panel, then resets the current board only (none when
    // currentIndex lies outside 1..5) and refreshes that board's miniature; a miniature that was
    // never shown is skipped and the command carries on. ResetAll on board 4 also sets the match
    // timer back to 0:00 and stops it.
    void ResetScores();
    void ResetNames();
    void ResetAll();
    // END reset commands.

protected:
    void awake() override;
    void on_destroy() override;

private:
    rt::StepSequence waitforsome();
    rt::StepSequence waitforsomeSB2();

    // BEGIN reset commands, private part. The three commands share one body; the deferred call
    // hides board 4's pause and start faces 0.1 s after a full reset.
    enum class ResetCommand { Scores, Names, All };
    void run_reset(ResetCommand);
    void reset_board4_timer();
    void SupportimerMiliReset();
    // END reset commands.
};

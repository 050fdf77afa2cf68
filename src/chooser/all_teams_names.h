#pragma once

#include "runtime/scene/Component.h"
#include "runtime/scene/Ref.h"

#include <cstdint>

// The chooser's controller. Today it holds the current board and the score resets of the five
// boards, which the first-run reset and the tests run; they are defined with their boards
// (boards/Board1.cpp, boards/Board2.cpp, boards/NumericBoards.cpp, boards/Board5.cpp).
//
// FIXME: the carousel, the team-name fields, the names resets and the reset commands that call the
// score resets are not built yet, and nothing changes currentIndex.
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

protected:
    void awake() override;
    void on_destroy() override;

private:
    rt::StepSequence waitforsome();
    rt::StepSequence waitforsomeSB2();
};

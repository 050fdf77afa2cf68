#pragma once

#include "runtime/scene/Component.h"
#include "runtime/scene/Ref.h"

#include <cstdint>

// The chooser's controller: the carousel, the team names, the resets and the current board.
// Board score resets are defined with their boards (boards/Board1.cpp, boards/Board2.cpp,
// boards/NumericBoards.cpp, boards/Board5.cpp).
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

// The reset commands of the settings panel: reset the scores, the names or both of the current
// board. Each closes the open dialogs and the panel first, then runs its board's row of the table
// below, and touches no other board.
//
// A miniature without an instance (board 5's until it is first shown, or one a scene does not hold)
// has its refresh skipped and the command carries on, so board 5 is still shown afresh and no reset
// stops half way.

#include "boards/TimerText.h"
#include "chooser/all_teams_names.h"
#include "chooser/miniScoreBoard5.h"
#include "chooser/miniscoreboard1.h"
#include "chooser/miniscoreboard2.h"
#include "chooser/miniscoreboard3.h"
#include "chooser/miniscoreboard4.h"
#include "core/GameController.h"
#include "core/MatchSeam.h"
#include "core/Names.h"
#include "settings/settingManager.h"

#include <array>
#include <cstdint>

namespace {

// Board 5's view is shown afresh after its reset (the panel opened and closed again): its rebuild
// then runs on the cleared store, so the tiles show the reset values. Boards 1 to 4 set their
// labels in their own resets.
enum class Reshow { No, Yes };
// ResetAll on board 4 also sets the match timer back.
enum class Timer { Kept, Reset };

struct BoardResets {
    std::int32_t board;
    void (all_teams_names::*names)();
    void (all_teams_names::*score)();
    void (*refresh_miniature)();
    Timer timer;
    Reshow reshow;
};

template<typename Miniature>
void refresh()
{
    if (auto* miniature = Miniature::instance.try_get())
        miniature->dataUpdate();
}

using A = all_teams_names;

constexpr std::array<BoardResets, 5> kBoards { {
    { 1, &A::ResetB1Names, &A::ResetB1Score, &refresh<miniscoreboard1>, Timer::Kept, Reshow::No },
    { 2, &A::ResetB2Names, &A::ResetB2Score, &refresh<miniscoreboard2>, Timer::Kept, Reshow::No },
    { 3, &A::ResetB3Names, &A::ResetB3Score, &refresh<miniscoreboard3>, Timer::Kept, Reshow::No },
    { 4, &A::ResetB4Names, &A::ResetB4Score, &refresh<miniscoreboard4>, Timer::Reset, Reshow::No },
    { 5, &A::ResetB5Names, &A::ResetB5Score, &refresh<miniScoreBoard5>, Timer::Kept, Reshow::Yes },
} };

constexpr bool rows_in_board_order()
{
    for (std::size_t i = 0; i < kBoards.size(); ++i) {
        if (kBoards[i].board != static_cast<std::int32_t>(i + 1))
            return false;
    }
    return true;
}
static_assert(rows_in_board_order(), "one row per board, board 1 first");
static_assert(kBoards[3].timer == Timer::Reset && kBoards[4].reshow == Reshow::Yes, "board 4 clears its timer, board 5 is shown afresh");

constexpr float kFacesHideDelay = 0.1f;

}

void all_teams_names::ResetScores() { run_reset(ResetCommand::Scores); }
void all_teams_names::ResetNames() { run_reset(ResetCommand::Names); }
void all_teams_names::ResetAll() { run_reset(ResetCommand::All); }

void all_teams_names::run_reset(ResetCommand command)
{
    ResetOptionClose();
    settingManager& settings = *settingManager::instance;
    settings.closeOpenSubSettings();

    // Read once: nothing below changes currentIndex, and a value outside 1..5 resets no board.
    std::int32_t board = currentIndex;
    if (board < 1 || board > static_cast<std::int32_t>(kBoards.size()))
        return;
    BoardResets const& row = kBoards[static_cast<std::size_t>(board - 1)];
    // The reset is one step of the board's undo history.
    auto step = GameController::instance->match_seam().record(board);

    if (command != ResetCommand::Scores)
        (this->*row.names)();
    if (command != ResetCommand::Names)
        (this->*row.score)();
    if (command == ResetCommand::All && row.timer == Timer::Reset)
        reset_board4_timer();
    row.refresh_miniature();
    if (row.reshow == Reshow::Yes) {
        settings.OpenSettings();
        settings.CloseSettings();
    }
}

// The set time and all five timer labels go to 0:00 and the start face shows; 0.1 s later both
// faces hide, as a zero time offers neither. The timer is stopped first, which also drops its
// pending second and minute steps: a minute step that fell due after the reset would otherwise
// write a minute over the "00". A tick sequence still running ends by itself once it finds both
// labels at "00".
void all_teams_names::reset_board4_timer()
{
    settingManager& settings = *settingManager::instance;
    GameController& controller = *GameController::instance;
    controller.StopB4Timer();
    settings.MinitePlus = 0;
    settings.Secplus = 0;
    settings.miniteText->set_text(timer_text::kZero);
    settings.SecondText->set_text(timer_text::kZero);
    controller.MiliSeconds = 0;
    controller.startImage->set_active(true);
    controller.B4TimerMinite->set_text(timer_text::kZero);
    controller.B4timerSeconds->set_text(timer_text::kZero);
    controller.MiliSecondText->set_text(timer_text::kZero);
    invoke(calls::SupportimerMiliReset, kFacesHideDelay);
}

void all_teams_names::SupportimerMiliReset()
{
    GameController& controller = *GameController::instance;
    controller.PauseImage->set_active(false);
    controller.startImage->set_active(false);
}

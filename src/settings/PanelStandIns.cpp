// FIXME: stand-ins until the settings panel and board navigation are merged; see the marked block
// in settings/settingManager.h. Drop this file then. They keep only the effect the reset commands
// rely on: closing the panel shows the current board's view afresh (every view hidden, then that
// one shown), which is what rebuilds board 5 after its reset.

#include "settings/settingManager.h"

#include "chooser/all_teams_names.h"
#include "core/GameController.h"

void settingManager::OpenSettings() { }

void settingManager::CloseSettings()
{
    GameController& controller = *GameController::instance;
    for (long i = 0; i < controller.ScoreBoards.length(); ++i)
        controller.ScoreBoards.at(i).set_active(false);
    long board = all_teams_names::instance->currentIndex;
    if (board >= 1 && board <= controller.ScoreBoards.length())
        controller.ScoreBoards.at(board - 1).set_active(true);
}

void settingManager::closeOpenSubSettings()
{
    DisableScroll();
    CloseSettings();
}

// The carousel's pending-swipe flags and the open-dialog marker are not built yet.
void settingManager::DisableScroll() { }
void settingManager::openOptionsTempFunction() { }

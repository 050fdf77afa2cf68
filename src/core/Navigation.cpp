// Board navigation: GameController shows one board view at a time by number, and the chooser's
// ResetOptionClose closes the settings panel's dialogs.

#include "chooser/all_teams_names.h"
#include "core/GameController.h"
#include "core/Names.h"
#include "settings/settingManager.h"

#include <array>
#include <string_view>

namespace {

// The button names that show a board, board n at index n - 1.
constexpr std::array<std::string_view, 5> kBoardNames { "1", "2", "3", "4", "5" };
constexpr std::size_t kTimerBoard = 3;
constexpr char kNoTime[] = "00";

}

void GameController::GotoScoreBoard(rt::Button& btn)
{
    settingManager& settings = *settingManager::instance;
    for (auto const& darkout : settings.Darkout_image)
        darkout->play(states::darkoutImagefalse);
    settings.facebookDialog_in_Timer->object().transform().set_local_scale({ 0, 0, 0 });
    settings.MyScrollView->set_active(false);
    all_teams_names::instance->ResetOptionClose();
    settings.Scrollview_Upper->set_active(false);
    // Board 4 shows the time set in the panel unless its timer runs or stands paused.
    if (!PauseImage->active_self() && !StartTimer) {
        startImage->set_active(true);
        B4TimerMinite->set_text(settings.miniteText->text());
        B4timerSeconds->set_text(settings.SecondText->text());
    }
    // A time of zero offers neither face.
    if (B4TimerMinite->text() == kNoTime && B4timerSeconds->text() == kNoTime) {
        startImage->set_active(false);
        PauseImage->set_active(false);
    }
    BackToScroll();
    settings.SettingsOBJ->set_active(false);
    std::string const& name = btn.object().name();
    for (std::size_t board = 0; board < kBoardNames.size(); ++board) {
        if (name != kBoardNames[board])
            continue;
        ScoreBoards.at(static_cast<long>(board)).set_active(true);
        if (board == kTimerBoard)
            settings.Settingsanim->play(states::ChangeSettingsToTimer);
    }
}

void GameController::BackToScroll()
{
    for (auto const& view : ScoreBoards)
        view->set_active(false);
}

void GameController::settingButtonClick()
{
    SettingButton->set_active(false);
    Settings->set_active(true);
}

void GameController::CloseSettingButton()
{
    Settings->set_active(false);
    SettingButton->set_active(true);
}

void all_teams_names::ResetOptionClose()
{
    settingManager& settings = *settingManager::instance;
    settings.facebookDialog_in_Timer->object().set_active(false);
    for (auto const& darkout : settings.Darkout_image)
        darkout->play(states::darkoutImagefalse);
    settings.TimerAnimator->play(states::TimerResetclose);
    // Mid-animation the dialog is left to finish its own motion.
    if (settings.resetOptWithout_Time->object().transform().local_scale().x == 1)
        settings.resetOptWithout_Time->play(states::closeResetOptions);
    settings.resetOptionWith_time->play(states::ResetOptionsclose);
}

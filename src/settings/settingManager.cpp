// The settings panel: opening and closing it over a board, its dialogs and the tracking step.

#include "settings/settingManager.h"

#include "chooser/ToggleHandlerScript.h"
#include "chooser/all_teams_names.h"
#include "core/GameController.h"
#include "core/Names.h"
#include "boards/TimerText.h"
#include "runtime/scene/SoleInstance.h"
#include "runtime/ui/PanelSnapper.h"
#include "settings/ColourPickerButton.h"

#include <string>

rt::Ref<settingManager> settingManager::instance { "settingManager.instance" };

namespace {

// The number of the centred board that the live button carries in its object's name.
constexpr char kTimerBoard[] = "4";
// A card whose local depth lies below this stands in the centre of the carousel.
constexpr float kCentredBelow = 410;

}

void settingManager::awake()
{
    rt::claim_instance(instance, *this);
    StartUpdate = true;
}

void settingManager::on_destroy() { rt::release_instance(instance, *this); }

void settingManager::play_on_every_darkout(char const* state)
{
    for (auto const& darkout : Darkout_image)
        darkout->play(state);
}

// The panel's layout is the centred board's: board 4's timer strip, or the no-timer layout. It
// follows once the carousel has come to the board or is held on it by the pointer; a snap that
// only passes a board on its way leaves the layout that the step prepared for where it ends.
void settingManager::follow_layout(std::int32_t centred)
{
    if (auto* carousel = rt::PanelSnapper::instance.try_get(); carousel && carousel->moving() && carousel->target_panel() + 1 != centred)
        return;
    if (centred == 4) {
        if (!Settingsanim->is_playing(states::ChangeSettingsToTimer))
            Settingsanim->play(states::ChangeSettingsToTimer);
        return;
    }
    // Board 4's view switches the hint off whenever it shows, also while the panel is closed and
    // its layout stays the no-timer one; so the hint comes back whether or not the layout changes.
    Without_timer->set_active(true);
    if (!Settingsanim->is_playing(states::ChangeSettingsToNoTimer))
        Settingsanim->play(states::ChangeSettingsToNoTimer);
}

bool settingManager::timer_dialog_open() const { return TimerAnimator->object().transform().local_scale().y != 0; }

void settingManager::OpenSettings()
{
    StartUpdate = true;
    resetOptionWith_time->object().transform().set_local_scale({ 0, 1, 1 });
    openCounter = all_teams_names::instance->currentIndex;
    GameController& controller = *GameController::instance;
    controller.BlackImage->set_active(true);
    controller.LeftSidetoucher = false;
    controller.RightSidetoucher = false;
    Scrollview_Upper->set_active(true);
    if (LiveButton->object().name() == kTimerBoard) {
        openSettingsTimer();
    } else {
        SettingsOBJ->set_active(true);
        Settingsanim->play(states::ChangeSettingsToNoTimer);
        Settingsanim->play(states::SettingsExpand);
        controller.LeftSidetoucher = false;
        controller.RightSidetoucher = false;
        controller.CenterToucher = false;
    }
    facebookDialog_in_Timer->object().set_active(true);
}

// Calls OpenSettings only when the live button is not board 4's, and OpenSettings calls this only
// when it is, so one call never comes back here.
void settingManager::openSettingsTimer()
{
    StartUpdate = true;
    if (LiveButton->object().name() != kTimerBoard) {
        OpenSettings();
        return;
    }
    Settingsanim->play(states::ChangeSettingsToTimer);
    SettingsOBJ->set_active(true);
    Settingsanim->play(states::SettingsExpand);
    all_teams_names::instance->ResetOptionClose();
    GameController& controller = *GameController::instance;
    controller.LeftSidetoucher = false;
    controller.RightSidetoucher = false;
    controller.CenterToucher = false;
}

void settingManager::CloseSettings()
{
    StartUpdate = false;
    GameController& controller = *GameController::instance;
    controller.BlackImage->set_active(false);
    Scrollview_Upper->set_active(false);
    Settingsanim->play(states::SettingsSrink);
    closeOptionsTempFun();
    facebookDialog_in_Timer->object().transform().set_local_scale({ 0, 0, 0 });
    play_on_every_darkout(states::darkoutImagefalse);
    // Board 2's two top centre cards go, so the centre shows no turned card when it is next shown.
    // Positions outside the stack are skipped without a word.
    long n = controller.centerCounter;
    for (long position : { n - 1, n - 2 }) {
        if (position < 0 || position >= controller.centerFlips.length())
            break;
        controller.centerFlips.at(position).object().set_active(false);
    }
    controller.GotoScoreBoard(*LiveButton);
}

void settingManager::closeOpenSubSettings()
{
    DisableScroll();
    if (detect_Options_open->active_self()) {
        // The set minutes come back from the panel's display only while the timer dialog shows
        // them: with the dialog closed the display follows the running timer, whose minutes are
        // not the set time.
        if (timer_dialog_open())
            miniteText->set_text(ScrollMinite->text());
        TimerAnimator->play(states::TimerResetclose);
        resetOptionWith_time->play(states::ResetOptionsclose);
        if (resetOptWithout_Time->object().transform().rotation().x != 0)
            CloseFacebookDialog();
        else
            resetOptWithout_Time->play(states::closeResetOptions);
        closeOptionsTempFun();
        ScrollMinite->set_text(std::to_string(MinitePlus));
        ScrollSecond->set_text(std::to_string(Secplus));
    } else {
        if (openCounter == all_teams_names::instance->currentIndex)
            CloseSettings();
        else
            GameController::instance->GotoScoreBoard(*LiveButton);
        MyScrollView->set_active(false);
        StartUpdate = false;
    }
    CloseSettings();
}

void settingManager::ResetButtonClick()
{
    DisableScroll();
    openOptionsTempFunction();
    timersupportFunction();
    // Sent to its closed state and then opened from the start, so a second press restarts the
    // opening (the later request of a frame wins).
    if (all_teams_names::instance->currentIndex == 4) {
        resetOptionWith_time->play(states::ResetOptionsclose);
        resetOptionWith_time->play_from_start(states::ResetOptionsopen);
        resetOptWithout_Time->play(states::closeResetOptions);
    } else {
        resetOptWithout_Time->play(states::closeResetOptions);
        resetOptWithout_Time->play_from_start(states::resetbutton);
        resetOptionWith_time->play(states::ResetOptionsclose);
    }
}

void settingManager::OpenFacebookDialog()
{
    facebookDialog_in_Timer->object().set_active(true);
    facebookDialog_in_Timer->play(states::FacebookDialog);
    play_on_every_darkout(states::darkoutImage);
    openOptionsTempFunction();
}

void settingManager::CloseFacebookDialog()
{
    facebookDialog_in_Timer->play(states::CloseFacebookDialog);
    play_on_every_darkout(states::darkoutImagefalse);
    closeOptionsTempFun();
}

void settingManager::DisableScroll()
{
    all_teams_names& chooser = *all_teams_names::instance;
    chooser.Next = false;
    chooser.Previouse = false;
    chooser.Next_side = false;
}

void settingManager::openOptionsTempFunction() { detect_Options_open->set_active(true); }
void settingManager::closeOptionsTempFun() { detect_Options_open->set_active(false); }

void settingManager::update()
{
    if (!StartUpdate)
        return;
    all_teams_names& chooser = *all_teams_names::instance;
    // Every centred card overwrites the match before it: in a frame with two, the higher wins.
    std::int32_t centred = 0;
    for (long k = 1; k <= 5; ++k) {
        if (!(scoreboard_in_center.at(k - 1).transform().local_position().z < kCentredBelow))
            continue;
        centred = static_cast<std::int32_t>(k);
        chooser.currentIndex = static_cast<std::int32_t>(k);
        ToggleHandlerScript::instance->Scrolled(static_cast<std::int32_t>(k));
        bool offered = colour_picker::offered(*ColorPickerBTN);
        if (k <= 4 && !offered)
            colour_picker::offer(*ColorPickerBTN, colour_picker::Offered::Yes);
        if (k == 5 && offered)
            colour_picker::offer(*ColorPickerBTN, colour_picker::Offered::No);
    }
    LiveButton->object().set_name(std::to_string(chooser.currentIndex));
    if (centred != 0)
        follow_layout(centred);

    GameController& controller = *GameController::instance;
    if (timer_dialog_open()) {
        ScrollMinite->set_text(miniteText->text());
        ScrollSecond->set_text(SecondText->text());
        return;
    }
    ScrollMinite->set_text(controller.B4TimerMinite->text());
    ScrollSecond->set_text(controller.B4timerSeconds->text());
    ScrollMiniSeconds->set_text(controller.MiliSecondText->text());
    if (MyScrollView->active_self() && !timerselected) {
        if (MinitePlus != 0)
            miniteText->set_text(timer_text::two_digits(MinitePlus));
        controller.B4TimerMinite->set_text(miniteText->text());
        controller.B4timerSeconds->set_text(SecondText->text());
    }
}

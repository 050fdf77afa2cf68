#include "content/ColourPanelShowcase.h"

#include "chooser/all_teams_names.h"
#include "core/GameController.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"
#include "settings/settingManager.h"

namespace content {

void ColourPanelShowcase::start()
{
    auto& views = GameController::instance->ScoreBoards;
    for (long i = 0; i < views.length(); ++i) {
        if (i != board - 1)
            views.at(i).set_active(false);
    }
    views.at(board - 1).set_active(true);
    all_teams_names::instance->currentIndex = board;
    settingManager& settings = *settingManager::instance;
    // As the settings panel opens: its object and the chooser layer over the board, which keeps a
    // sideways drag on the panel from swapping the board's sides.
    settings.SettingsOBJ->set_active(true);
    settings.Scrollview_Upper->set_active(true);
    // The settings panel forgets the side last touched, so that the press that closes it again
    // scores for no side.
    GameController::instance->LeftSidetoucher = false;
    GameController::instance->RightSidetoucher = false;
    GameController::instance->CenterToucher = false;
    settings.OpenColorPickerPanel();
    object().destroy();
}

}

#include "content/devtools/ColourPanelShowcase.h"

#include "chooser/all_teams_names.h"
#include "core/GameController.h"
#include "core/loading.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/ui/PanelSnapper.h"
#include "settings/settingManager.h"

namespace content {

void ColourPanelShowcase::update()
{
    settingManager& settings = *settingManager::instance;
    if (m_phase == Phase::WaitForLoading) {
        // The loading sequence opens and closes the settings panel itself; opening it earlier
        // would be closed under the colour panel.
        if (auto* sequence = loading::instance.try_get(); sequence && sequence->object().root().active_self())
            return;
        if (auto* carousel = rt::PanelSnapper::instance.try_get())
            carousel->GoToPanel(board - 1);
        GameController::instance->settingButtonClick();
        settings.OpenSettings();
        m_phase = Phase::WaitForTheBoard;
        return;
    }
    // The tracking step makes the centred card's board the current one and the live button's;
    // the colour panel reads the current board as it opens.
    auto* carousel = rt::PanelSnapper::instance.try_get();
    if (carousel && carousel->moving())
        return;
    if (all_teams_names::instance->currentIndex != board)
        return;
    object().destroy();
    settings.OpenColorPickerPanel();
}

}

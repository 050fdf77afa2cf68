/*
 * Checks once per frame whether the loading sequence is still active, then switches boards in a
 * single update; show_board turns down bad requests before anything joins the scene.
 */
#include "content/devtools/BoardShowcase.h"

#include "chooser/all_teams_names.h"
#include "core/Names.h"
#include "core/loading.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/ui/PanelSnapper.h"
#include "settings/settingManager.h"

#include <string>

namespace content {

void BoardShowcase::update()
{
    if (auto* sequence = loading::instance.try_get(); sequence && sequence->object().root().active_self())
        return;
    // The steps below still read board, so they rely on destroy() leaving this component in memory
    // until update returns.
    object().destroy();
    // Panels count from 0, boards from 1: board 3 is panel 2.
    if (auto* carousel = rt::PanelSnapper::instance.try_get())
        carousel->GoToPanel(board - 1);
    all_teams_names::instance->currentIndex = board;
    settingManager& settings = *settingManager::instance;
    settings.LiveButton->object().set_name(std::to_string(board));
    settings.CloseSettings();
}

bool show_board(rt::Scene& scene, int board)
{
    if (scene.name() != scenes::myscene || board < 1 || board > 5)
        return false;
    scene.add_root("BoardShowcase").add_component<BoardShowcase>().board = board;
    return true;
}

}

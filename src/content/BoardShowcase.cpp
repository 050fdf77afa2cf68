#include "content/BoardShowcase.h"

#include "core/GameController.h"
#include "core/Names.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"

namespace content {

void BoardShowcase::start()
{
    auto& views = GameController::instance->ScoreBoards;
    // Hidden first, then shown: a view being shown finds every other one already gone.
    for (long i = 0; i < views.length(); ++i) {
        if (i != board - 1)
            views.at(i).set_active(false);
    }
    views.at(board - 1).set_active(true);
    object().destroy();
}

bool show_board(rt::Scene& scene, int board)
{
    if (scene.name() != scenes::myscene || board < 1 || board > 5)
        return false;
    scene.add_root("BoardShowcase").add_component<BoardShowcase>().board = board;
    return true;
}

}

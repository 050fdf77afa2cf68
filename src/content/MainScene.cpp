#include "content/MainScene.h"

#include "runtime/scene/Scene.h"

namespace content {

void build_main_scene(rt::Scene& scene)
{
    scene.add_root("Canvas");
}

}

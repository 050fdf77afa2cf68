#include "content/SplashScene.h"

#include "runtime/scene/Scene.h"

namespace content {

void build_splash_scene(rt::Scene& scene)
{
    scene.add_root("Canvas");
}

}

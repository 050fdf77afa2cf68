#include "content/Scenes.h"

#include "content/MainScene.h"
#include "content/SplashScene.h"
#include "content/TestCard.h"
#include "core/Names.h"
#include "runtime/scene/SceneRegistry.h"

namespace content {

void register_scenes(rt::SceneRegistry& registry)
{
    registry.add(scenes::splash, build_splash_scene);
    registry.add(scenes::myscene, build_main_scene);
    registry.add(scenes::testcard, build_test_card);
}

}

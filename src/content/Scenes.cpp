#include "content/Scenes.h"

#include "content/MainScene.h"
#include "content/SplashScene.h"
#include "content/TestCard.h"
#include "runtime/scene/SceneRegistry.h"

namespace content {

void register_scenes(rt::SceneRegistry& registry)
{
    registry.add(kSplashScene, build_splash_scene);
    registry.add(kMainScene, build_main_scene);
    registry.add(kTestCardScene, build_test_card);
}

}

/*
 * Brings a test runtime up to the splash scene, registering the scenes and choosing stepwise
 * building before the load.
 */
#include "e2e/AppSession.h"

#include "content/Scenes.h"

namespace e2e {

AppSession::AppSession(rt::PrefStore& store, int screen_width, int screen_height)
    : m_runtime(store, screen_width, screen_height)
{
    content::register_scenes(m_runtime.runtime().scenes());
    m_runtime.runtime().set_scene_build(rt::Runtime::SceneBuild::InSteps);
    m_runtime.runtime().load_scene_now("splash");
}

}

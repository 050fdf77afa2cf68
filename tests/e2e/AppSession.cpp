#include "e2e/AppSession.h"

#include "content/Scenes.h"

#include <algorithm>

namespace e2e {

AppSession::AppSession(ListingStore& store, int screen_width, int screen_height)
{
    m_runtime = std::make_unique<rt::Runtime>(rt::Runtime::Services { store, m_system, m_audio });
    m_runtime->set_screen_size(screen_width, screen_height);
    content::register_scenes(m_runtime->scenes());
    m_runtime->load_scene_now(content::kSplashScene);
}

AppSession::~AppSession() { m_runtime.reset(); }

void AppSession::frame()
{
    m_runtime->tick(m_time);
    m_time += 1.0 / std::max(1, m_runtime->clock().target_frame_rate());
}

void AppSession::run_until(double seconds)
{
    while (m_time < seconds - 1e-9)
        frame();
}

}

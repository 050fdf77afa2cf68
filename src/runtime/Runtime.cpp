#include "runtime/Runtime.h"

#include "runtime/log/Log.h"

namespace rt {

Runtime::Runtime(Services services)
    : m_services(services)
{
    m_canvas.set_screen_size(m_screen_width, m_screen_height);
}

Runtime::~Runtime()
{
    m_scene.reset();
}

void Runtime::set_screen_size(int width, int height)
{
    m_screen_width = width;
    m_screen_height = height;
    m_canvas.set_screen_size(width, height);
}

void Runtime::load_scene(std::string name)
{
    if (!m_registry.find(name)) {
        Log::error("no scene named \"" + name + "\" to load");
        return;
    }
    m_pending_scene = std::move(name);
}

void Runtime::load_scene_now(std::string const& name)
{
    m_pending_scene.reset();
    swap_scene(name);
}

void Runtime::swap_scene(std::string const& name)
{
    auto const* builder = m_registry.find(name);
    if (!builder) {
        Log::error("no scene named \"" + name + "\" to load");
        return;
    }
    m_events.focus(nullptr);
    m_scene.reset();
    m_scene = std::make_unique<Scene>(*this, name);
    ++m_scene_loads;
    (*builder)(*m_scene);
    m_scene->wake({});
}

void Runtime::tick(double time_seconds)
{
    // The clock moves first, so a scene that wakes at this frame boundary sees this frame's time.
    m_clock.advance_to(time_seconds);

    if (m_pending_scene) {
        std::string name = std::move(*m_pending_scene);
        m_pending_scene.reset();
        swap_scene(name);
    }

    m_input.latch();

    Scene* scene = m_scene.get();
    if (!scene)
        return;
    float now = m_clock.time();

    m_events.process(*scene, m_input, m_canvas);
    scene->run_starts_and_updates({});
    scene->run_due_invokes({}, now);
    scene->run_due_sequences({}, now);
    scene->run_animators({}, m_clock.delta_time());
    scene->run_late_updates({});
    if (m_draw)
        m_draw(*scene);
    scene->run_end_of_frame_sequences({});
    scene->release_destroyed({});
}

}

/*
 * Drives frames around one current scene. A requested name waits for the next tick, which swaps
 * the scene in, fits its layout to the canvas and then runs input, events, updates and drawing in
 * a fixed order. A scene built in steps holds back all but the drawing until it wakes.
 */
#include "runtime/Runtime.h"

#include "runtime/log/Log.h"
#include "runtime/ui/Layout.h"

namespace rt {

Runtime::Runtime(Services services)
    : m_services(services)
{
    m_canvas.set_screen_size(m_screen_width, m_screen_height);
}

Runtime::~Runtime()
{
    // Destroyed here while the other members still exist; left to member order, m_draw and
    // m_pending_scene would go first.
    m_scene.reset();
}

void Runtime::set_screen_size(int width, int height, float density)
{
    m_screen_width = width;
    m_screen_height = height;
    m_canvas.set_screen_size(width, height, density);
}

void Runtime::lay_out_if_reshaped()
{
    if (!m_scene || m_laid_out == m_canvas.shape())
        return;
    m_laid_out = m_canvas.shape();
    Layout::lay_out(*m_scene, m_laid_out);
    m_scene->mark_changed();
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
    // Drops a waiting request, or the next tick would replace the scene loaded here.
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
    // The new scene is built before the old one goes, so a picture both show (the splash's, on
    // the main scene's loading page) is held throughout and not painted a second time.
    auto next = std::make_unique<Scene>(*this, name);
    m_laid_out = m_canvas.shape();
    (*builder)(*next);
    m_events.focus(nullptr);
    // m_scene already names the new scene when the old one is destroyed, so teardown code that
    // asks for scene() never gets the dying one.
    std::unique_ptr<Scene> old = std::move(m_scene);
    m_scene = std::move(next);
    old.reset();
    ++m_scene_loads;
    if (m_scene_build == SceneBuild::InSteps && m_scene->build_steps_left() > 0) {
        m_step_due = false;
        return;
    }
    while (m_scene->run_build_step({})) { }
    m_scene->wake({});
}

bool Runtime::build_step_frame()
{
    Scene& scene = *m_scene;
    // With two steps left after the builder, the first frame only draws, the second runs a step
    // and draws, and the third runs the last step and wakes the scene.
    if (m_step_due)
        scene.run_build_step({});
    m_step_due = true;
    if (scene.build_steps_left() == 0) {
        scene.wake({});
        return true;
    }
    if (m_draw)
        m_draw(scene);
    return false;
}

void Runtime::tick(double time_seconds)
{
    // The clock moves first, so a scene that wakes at this frame boundary sees this frame's time.
    m_clock.advance_to(time_seconds);

    if (m_pending_scene) {
        // The request is cleared before the swap, so a load_scene() made while the new scene
        // builds or wakes stands for the next tick.
        std::string name = std::move(*m_pending_scene);
        m_pending_scene.reset();
        swap_scene(name);
    }

    lay_out_if_reshaped();

    Scene* scene = m_scene.get();
    if (scene && !scene->live() && !build_step_frame())
        return;

    m_input.latch();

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

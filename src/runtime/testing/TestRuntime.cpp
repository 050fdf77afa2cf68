/*
 * Drives a Runtime for tests on a virtual clock. Everything that lets time pass goes through
 * frame(), which ticks the runtime at m_time and then moves m_time on. The pointer calls only
 * queue input and run no frame; tap() and swipe() add the frames themselves.
 */
#include "runtime/testing/TestRuntime.h"

#include <algorithm>

namespace rt {

TestRuntime::TestRuntime(int screen_width, int screen_height)
    : TestRuntime(nullptr, screen_width, screen_height)
{
}

TestRuntime::TestRuntime(PrefStore& prefs, int screen_width, int screen_height)
    : TestRuntime(&prefs, screen_width, screen_height)
{
}

// m_own_prefs is declared before m_prefs, so the store already exists when the reference is bound
// to it.
TestRuntime::TestRuntime(PrefStore* given, int screen_width, int screen_height)
    : m_own_prefs(given ? nullptr : std::make_unique<PrefStoreMemory>())
    , m_prefs(given ? *given : *m_own_prefs)
{
    m_runtime = std::make_unique<Runtime>(Runtime::Services { m_prefs, m_system, m_audio, m_text_case, m_text_boundaries });
    m_runtime->set_screen_size(screen_width, screen_height);
}

TestRuntime::~TestRuntime()
{
    // The runtime goes first, while the store and services it was built on are still alive.
    m_runtime.reset();
}

Scene& TestRuntime::scene()
{
    if (!m_runtime->scene()) {
        // A builder already registered as "test" is used instead of the empty one.
        if (!m_runtime->scenes().find("test"))
            m_runtime->scenes().add("test", [](Scene&) { });
        m_runtime->load_scene_now("test");
    }
    return *m_runtime->scene();
}

Scene& TestRuntime::load(std::string const& name, SceneRegistry::Builder builder)
{
    m_runtime->scenes().add(name, std::move(builder));
    m_runtime->load_scene_now(name);
    return *m_runtime->scene();
}

void TestRuntime::frame()
{
    m_runtime->tick(m_time);
    // Read after the tick, so a rate set during this frame already sizes this step. A rate of 0 or
    // less counts as 1.
    int fps = std::max(1, m_runtime->clock().target_frame_rate());
    m_time += 1.0 / fps;
}

void TestRuntime::run_frames(int n)
{
    for (int i = 0; i < n; ++i)
        frame();
}

void TestRuntime::run_for(double seconds) { run_until(m_time + seconds); }

void TestRuntime::run_until(double time)
{
    // The tolerance absorbs the rounding of repeatedly added frame times, which could otherwise
    // cost an extra frame.
    while (m_time < time - 1e-9)
        frame();
}

void TestRuntime::pointer_down(Vec2 p) { m_runtime->input().queue_pointer_down(p); }
void TestRuntime::pointer_move(Vec2 p) { m_runtime->input().queue_pointer_move(p); }
void TestRuntime::pointer_up(Vec2 p) { m_runtime->input().queue_pointer_up(p); }

void TestRuntime::tap(Vec2 p)
{
    pointer_down(p);
    frame();
    pointer_up(p);
    frame();
}

void TestRuntime::swipe(Vec2 from, Vec2 to, double seconds)
{
    pointer_down(from);
    frame();
    int fps = std::max(1, m_runtime->clock().target_frame_rate());
    // At 30 frames a second, 0.15 s gives 4.5, cut to 4 steps: moves at 1/4, 2/4 and 3/4, then the
    // release at `to`.
    int steps = std::max(1, static_cast<int>(seconds * fps));
    for (int i = 1; i < steps; ++i) {
        float u = static_cast<float>(i) / static_cast<float>(steps);
        pointer_move(from + (to - from) * u);
        frame();
    }
    pointer_up(to);
    frame();
}

void TestRuntime::set_escape_held(bool held) { m_runtime->input().set_escape_held(held); }

}

#pragma once

#include "runtime/input/Input.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneRegistry.h"
#include "runtime/time/Clock.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/EventSystem.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace rt {

class AudioSource;
class PrefStore;
class SystemServices;
class TextBoundaries;
class TextCase;

// Runs frames. One tick():
// 0. the clock takes this frame's time; a scene requested by load_scene() in an earlier frame
//    replaces the current one and wakes (its awake() calls see this frame's time); when the
//    canvas has changed shape since the scene was last laid out, its layout rules run (see
//    rt::Layout), so this frame's input and drawing see the new layout. A scene built
//    in steps (SceneBuild::InSteps) is drawn as it stands in the frame it replaces the old one,
//    then builds one more step in each later frame, and only draws until its last step: its
//    frames skip 1 to 6 and 8 and leave the input queued. It wakes in the frame of its last step,
//    which goes on from 1 as any frame, so the scene's first frame comes when it is whole;
// 1. input for this frame is latched;
// 2. the event system routes pointer events to UI elements;
// 3. pending start() calls, then update() of every enabled component;
// 4. due deferred calls, then step sequences whose wait has elapsed;
// 5. animators advance and apply their clips;
// 6. late_update() of every enabled component;
// 7. the back end draws (the draw callback);
// 8. sequences waiting for the end of the frame resume; destroyed objects are released.
class Runtime {
public:
    struct Services {
        PrefStore& prefs;
        SystemServices& system;
        AudioSource& audio;
        // Upper case by the user's language.
        TextCase& text_case;
        // Where the characters of a text begin (text fields step and count by them).
        TextBoundaries const& text_boundaries;
    };

    // How a loaded scene is built: at once in the frame that loads it, or a step a frame (see
    // Scene::build_later) so that no frame waits for the whole of a large scene.
    enum class SceneBuild { AtOnce, InSteps };

    explicit Runtime(Services);
    ~Runtime();
    Runtime(Runtime const&) = delete;
    Runtime& operator=(Runtime const&) = delete;

    void tick(double time_seconds);

    // The size of the screen (the drawable area) in pixels, 1280x720 until the back end says
    // otherwise, and its pixels per point (see Canvas). Setting it also fits the canvas to it;
    // scenes read it, the canvas maps through it, and the scene is laid out again for it at the
    // start of the next frame.
    void set_screen_size(int width, int height, float density = 1);
    int screen_width() const { return m_screen_width; }
    int screen_height() const { return m_screen_height; }

    Clock& clock() { return m_clock; }
    Input& input() { return m_input; }
    // Fitted to the screen by set_screen_size(); layout rules read its shape.
    Canvas const& canvas() const { return m_canvas; }
    EventSystem& event_system() { return m_events; }
    SceneRegistry& scenes() { return m_registry; }
    PrefStore& prefs() { return m_services.prefs; }
    SystemServices& system() { return m_services.system; }
    AudioSource& audio() { return m_services.audio; }
    TextCase& text_case() { return m_services.text_case; }
    TextBoundaries const& text_boundaries() const { return m_services.text_boundaries; }

    // The current scene, or nullptr before the first load.
    Scene* scene() { return m_scene.get(); }
    // Asks for the scene named `name` to replace the current one at the next frame boundary.
    void load_scene(std::string name);
    // Replaces the current scene now (start-up and tests); built in steps, its later steps come
    // in the frames that follow.
    void load_scene_now(std::string const& name);
    // How the scenes loaded from now on are built; at once until the back end says otherwise.
    void set_scene_build(SceneBuild build) { m_scene_build = build; }
    SceneBuild scene_build() const { return m_scene_build; }
    // Whether the current scene has woken: false while it is still being built in steps.
    bool scene_ready() const { return m_scene && m_scene->live(); }
    std::optional<std::string> const& pending_scene() const { return m_pending_scene; }
    // Counts the scenes loaded so far, so a back end can tell a new scene from the one it last
    // drew even when both have the same name and revision.
    std::uint64_t scene_loads() const { return m_scene_loads; }

    void set_draw_callback(std::function<void(Scene&)> draw) { m_draw = std::move(draw); }

    void quit() { m_quit = true; }
    bool quit_requested() const { return m_quit; }

private:
    void swap_scene(std::string const& name);
    // A frame of a scene still being built in steps: its next step, then the draw only until the
    // last step has run; true when the frame goes on as a woken scene's.
    bool build_step_frame();
    // Runs the current scene's layout rules if the canvas has changed shape since they last ran.
    void lay_out_if_reshaped();

    Services m_services;
    Clock m_clock;
    Input m_input;
    Canvas m_canvas;
    int m_screen_width { 1280 };
    int m_screen_height { 720 };
    // The shape the current scene was last laid out for (its rules run with the canvas's shape as
    // they are set, so a new scene starts laid out for the shape it was built on).
    Shape m_laid_out {};
    EventSystem m_events;
    SceneRegistry m_registry;
    std::unique_ptr<Scene> m_scene;
    std::optional<std::string> m_pending_scene;
    std::uint64_t m_scene_loads { 0 };
    SceneBuild m_scene_build { SceneBuild::AtOnce };
    // The frame that loaded a scene built in steps draws what its builder built and no more.
    bool m_step_due { false };
    std::function<void(Scene&)> m_draw;
    bool m_quit { false };
};

}

#pragma once

#include "backend/sdl/shell/FrameReport.h"
#include "backend/sdl/shell/InputTranslator.h"
#include "backend/sdl/shell/Options.h"
#include "backend/sdl/output/Output.h"
#include "backend/sdl/scripts/ScriptHost.h"
#include "backend/sdl/shell/SdlServices.h"
#include "backend/sdl/scripts/ShellDriver.h"
#include "backend/sdl/shell/TextInput.h"
#include "runtime/ui/Picture.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rt {
class Runtime;
class Scene;
class SceneRegistry;
}

namespace backend {

// Registers the scenes a program offers: the app's own (content::register_scenes), and in a
// build for tests the developer's beside them.
using SceneList = void (*)(rt::SceneRegistry&);

// The program a frame at a time: SDL, the output, the services, the runtime with the app's scenes,
// and the frame's pacing. Whoever hosts it (the desktop loop, a browser's frame callback) calls
// iterate() for each frame and may sleep as long as it says; events that come while it sleeps go to
// take_event(), which says when the sleep should end. A driver (a script, the demo, a screenshot)
// may stand in for the person: it queues each frame's input and reads the frames it asks for.
//
// iterate(), one frame: take the events waiting, let the driver queue its input, tick the runtime
// at the frame's running time (it draws when the scene changed since the last drawn frame), let the
// driver read the frame, present, and let go of what drawing holds once nothing has been drawn for
// a while. The running time is the wall clock since the start, or headless a virtual clock that
// moves one frame at the target frame rate each frame. The next frame is due one frame after this
// one began; headless, at once.
//
// Events are matched to outputs by the window they name; an event that names no window goes to the
// first output, and one of a window that is no output is dropped.
class Shell final : public ScriptHost {
public:
    // What iterate() tells its caller.
    struct Next {
        // The run is over, with this exit status.
        bool stop { false };
        int status { 0 };
        // How long the caller may sleep before the next frame (events may end the sleep earlier).
        double sleep_seconds { 0 };
    };

    // `driver`, when given, outlives the shell; `scenes` registers the scenes --scene may name.
    Shell(Options, ShellDriver* driver, SceneList scenes);
    ~Shell() override;
    Shell(Shell const&) = delete;
    Shell& operator=(Shell const&) = delete;

    // Opens the output and the services and loads the first scene. False with `error` set to one
    // line when the program cannot run.
    bool start(std::string& error);
    // Runs exactly one frame.
    Next iterate();
    // An event that came while the caller slept. True when the sleep should end now: the event
    // needs a frame at once (a press, a resize, a quit) or input is queued.
    bool take_event(SDL_Event const&);
    // After the last frame of a run that ended by quitting: the window's placement is remembered.
    void finish();
    // Ends the store's saving: false when changes it could not save are lost (the log says so).
    bool close_store();

    rt::Runtime& runtime() override { return *m_runtime; }
    void pointer_down(WindowPoint) override;
    void pointer_move(WindowPoint) override;
    void pointer_up(WindowPoint) override;
    void set_escape_held(bool) override;
    WindowPoint window_point_of(rt::SceneObject const&) override;
    WindowPoint window_point_of_canvas(WindowPoint canvas) override;
    bool resize(int width, int height, std::string& error) override;

private:
    bool start_sdl(std::string& error);
    bool handle(SDL_Event const&);
    Output* output_for(std::uint32_t window_id);
    Output& primary() { return *m_outputs.front(); }
    void on_draw(rt::Scene&);
    void sync_screen_saver();
    // After a frame: once nothing has been drawn for a while, lets go of what drawing needs.
    void trim_at_rest(double frame_start);
    double seconds_now() const;
    Next stop(int status) { return { true, status, 0 }; }

    Options m_options;
    ShellDriver* m_driver;
    SceneList m_scenes;
    bool m_sdl_started { false };
    std::vector<std::unique_ptr<Output>> m_outputs;
    // The first scene's pictures, read or painted on workers while the window and the renderer
    // start; held until that scene is built (content::paint_first_pictures_ahead).
    std::vector<rt::PictureRef> m_first_pictures;
    std::unique_ptr<SdlServices> m_services;
    std::unique_ptr<rt::Runtime> m_runtime;
    std::unique_ptr<InputTranslator> m_input;
    TextInput m_text_input;

    std::chrono::steady_clock::time_point m_origin;
    // The running time's origin (seconds_now()), the headless virtual clock, and when the next
    // frame is due (seconds_now()).
    double m_clock_origin { 0 };
    double m_virtual_time { 0 };
    double m_deadline { 0 };
    FrameReport m_frame_report;
    bool m_quit { false };

    // Whether an output drew in this frame, and whether one has been presented yet.
    bool m_drew { false };
    bool m_presented_once { false };
    // When a frame was last drawn (seconds_now()), and whether memory was trimmed since.
    double m_last_drawn { 0 };
    bool m_trimmed { false };
    std::optional<bool> m_never_sleep;
};

}

#pragma once

#include "backend/sdl/AudioSourceSdl.h"
#include "backend/sdl/CommitTrace.h"
#include "backend/sdl/FrameReport.h"
#include "backend/sdl/Options.h"
#include "backend/sdl/Presenter.h"
#include "backend/sdl/Renderer.h"
#include "backend/sdl/ScriptHost.h"
#include "backend/sdl/ScriptRunner.h"
#include "backend/sdl/SdlHandles.h"
#include "backend/sdl/SystemServicesSdl.h"
#include "backend/sdl/TextCache.h"
#include "backend/sdl/WindowPlacement.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rt {
class InputField;
class PrefStore;
class Runtime;
class Scene;
class TextCaseIcu;
}

namespace backend {

// The program: a window (or, headless, a software-rendered frame with a virtual clock), the
// runtime with the app's scenes, the store, sound and system services, and the frame loop.
//
// A frame: wait for the frame's deadline (a pointer press or release, a resize or a quit ends the
// wait at once), hand the events to the runtime, let a script queue its input, tick the runtime
// (which draws when the scene changed since the last drawn frame), write a requested PNG, present.
// The deadline is one frame at the target frame rate after the start of the previous frame.
class SdlApp final : public ScriptHost {
public:
    explicit SdlApp(Options);
    ~SdlApp() override;
    SdlApp(SdlApp const&) = delete;
    SdlApp& operator=(SdlApp const&) = delete;

    // Runs until the app quits, the window closes or the script ends; returns the exit status.
    int run();
    // Ends the store's saving after run(): false when changes it could not save are lost (the log
    // says so).
    bool close_store();

    rt::Runtime& runtime() override { return *m_runtime; }
    void pointer_down(WindowPoint) override;
    void pointer_move(WindowPoint) override;
    void pointer_up(WindowPoint) override;
    void set_escape_held(bool) override;
    WindowPoint window_point_of(rt::SceneObject const&) override;
    WindowPoint window_point_of_canvas(WindowPoint canvas) override;

private:
    enum class Pointer { None, Mouse, Finger };

    bool start(std::string& error);
    bool start_video(std::string& error);
    bool start_script(std::string& error);
    WindowPlacement initial_placement();
    void track_placement();
    void store_placement();
    std::filesystem::path store_path() const;

    void wait_for_frame(double deadline);
    void handle(SDL_Event const&, bool& urgent);
    void handle_key(SDL_KeyboardEvent const&, bool& urgent);
    void update_output_size();
    void sync_text_input();
    void sync_screen_saver();
    void on_draw(rt::Scene&);
    bool write_png(std::filesystem::path const&, std::string& error);
    // After a frame: once nothing has been drawn for a while, lets go of what drawing needs.
    void trim_at_rest(double frame_start);
    double seconds_now() const;

    SDL_FPoint window_to_drawable(WindowPoint) const;
    void queue_pointer(SDL_FPoint drawable, int kind);

    Options m_options;
    bool m_sdl_started { false };
    WindowPtr m_window;
    SurfacePtr m_target; // headless frame
    RendererPtr m_renderer;
    std::unique_ptr<TextCache> m_text;
    std::unique_ptr<Renderer> m_draw;
    std::unique_ptr<Presenter> m_presenter;
    // The first scene's pictures, read or painted on workers while the window and the renderer
    // start; held until that scene is built (content::paint_first_pictures_ahead).
    std::vector<rt::PictureRef> m_first_pictures;
    // Declared before the store: a store that goes may still commit a last step and tell it.
    std::unique_ptr<CommitTrace> m_commit_trace;
    std::unique_ptr<rt::PrefStore> m_store;
    std::unique_ptr<SystemServicesSdl> m_system;
    std::unique_ptr<AudioSourceSdl> m_audio;
    std::unique_ptr<rt::TextCaseIcu> m_text_case;
    std::unique_ptr<rt::Runtime> m_runtime;
    std::unique_ptr<ScriptRunner> m_runner;
    bool m_print_captures { false };

    // Empty when the window's placement is not remembered (headless, scripted or screenshot runs).
    std::filesystem::path m_placement_path;
    // The last windowed (not fullscreen, maximised or minimised) geometry.
    WindowPlacement m_windowed;

    int m_output_width { 0 };
    int m_output_height { 0 };
    int m_window_width { 0 };
    int m_window_height { 0 };

    std::chrono::steady_clock::time_point m_origin;
    unsigned long m_frames { 0 };
    FrameReport m_frame_report;
    bool m_quit { false };

    // Redraws are skipped while the scene shows what was last drawn.
    bool m_force_draw { true };
    bool m_drew { false };
    bool m_presented_once { false };
    std::uint64_t m_drawn_scene_load { 0 };
    std::uint64_t m_drawn_revision { 0 };
    // When a frame was last drawn (seconds_now()), and whether memory was trimmed since.
    double m_last_drawn { 0 };
    bool m_trimmed { false };

    Pointer m_pointer { Pointer::None };
    SDL_FingerID m_finger { 0 };
    unsigned long m_escape_down_frame { 0 };
    bool m_escape_release_pending { false };
    rt::InputField* m_text_input_field { nullptr };
    std::optional<bool> m_never_sleep;
};

}

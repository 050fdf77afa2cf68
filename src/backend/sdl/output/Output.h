#pragma once

#include "backend/sdl/output/Presenter.h"
#include "backend/sdl/drawing/Renderer.h"
#include "backend/sdl/scripts/ScriptHost.h"
#include "backend/sdl/drawing/SdlHandles.h"
#include "backend/sdl/text/TextCache.h"
#include "backend/sdl/output/WindowPlacement.h"
#include "runtime/math/Math.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace rt {
class Canvas;
class Scene;
}

namespace backend {

struct Options;

// One place the scene is shown: a window (or, headless, a software-rendered frame in memory), its
// renderer, the text and picture caches that hold the renderer's textures, the presenter that puts
// a frame on the window, and where the window sits on the desktop. SDL's events name their window
// by id; an output takes those of its own window (see Shell).
//
// Sizes come in two units: the output's pixels (what the renderer draws, the runtime's screen) and
// window units (where the pointer and the desktop place things), which differ on a high-density
// display.
class Output {
public:
    // What the output did with an event of its window.
    enum class WindowChange { None, Resized, Moved, PointerLeft, Exposed };

    // Whether the window opens where it was last left, and is remembered there when it closes.
    enum class Placement { Remembered, AsGiven };

    // Opens the window or the headless frame that `options` asks for, placed as the Placement says.
    // Once the window's shape is known, before the window opens (which takes a while),
    // `shape_known` is told it, so that the first frame's pictures can be made meanwhile; a
    // headless or fullscreen start does not tell it. Null with `error` set when the
    // window, the renderer or the fonts cannot be had or the renderer cannot draw the size.
    static std::unique_ptr<Output> open(Options const&, Placement, std::function<void(int width, int height)> const& shape_known,
        std::string& error);
    ~Output();
    Output(Output const&) = delete;
    Output& operator=(Output const&) = delete;

    // The id of the output's window in SDL's events; 0 for the headless frame.
    std::uint32_t window_id() const { return m_window_id; }
    bool has_window() const { return m_window != nullptr; }
    int output_width() const { return m_output_width; }
    int output_height() const { return m_output_height; }
    int window_width() const { return m_window_width; }
    // Output pixels per window unit: 2 on a high-density screen, otherwise 1.
    float pixel_density() const
    {
        return m_window_width > 0 && m_output_width > 0 ? static_cast<float>(m_output_width) / static_cast<float>(m_window_width) : 1.0f;
    }
    int window_height() const { return m_window_height; }

    WindowChange take_window_event(SDL_WindowEvent const&);
    // The renderer lost its textures: they are made again and the next frame is drawn whole.
    void reset_device();
    void toggle_fullscreen();
    // Asks for the window to be this size in window units (the window manager may refuse); the
    // output's size follows at once as far as SDL reports it. Headless frames are not resized:
    // the shell opens a new one.
    void set_window_size(int width, int height);

    // A point in window units as output pixels (both from the top left).
    SDL_FPoint to_output(WindowPoint) const;
    // A point of the runtime's screen (output pixels from the bottom left) in window units from the
    // top left.
    WindowPoint window_point_of_screen(rt::Vec2 screen) const;

    // Draws the scene unless the output already shows this load and revision of it and nothing
    // asked for a redraw. True when it drew.
    bool draw(rt::Scene&, rt::Canvas const&, std::uint64_t scene_load);
    // The next draw() draws even an unchanged scene.
    void force_draw() { m_force_draw = true; }
    // Makes the frame all black (a frame no scene drew), presented whole.
    void clear_to_black();
    // The frame as drawn, as RGB pixels of the output's size; null with `error` set when it cannot
    // be read back.
    SurfacePtr read_frame(std::string& error);
    // Shows the frame drawn since the last present. The window gets its icon after the first one,
    // which the icon would only delay.
    void present();
    // Lets go of what drawing keeps between frames, to be made again by the next frame that needs it.
    void trim() { m_draw->trim(); }

    // Remembers the window's last windowed placement and fullscreen state for the next start.
    void store_placement();

private:
    Output() = default;
    bool start(Options const&, Placement, std::function<void(int, int)> const& shape_known, std::string& error);
    WindowPlacement initial_placement(Options const&, Placement);
    void track_placement();
    void update_size();

    SurfacePtr m_target; // headless frame
    WindowPtr m_window;
    RendererPtr m_renderer;
    std::unique_ptr<TextCache> m_text;
    std::unique_ptr<Renderer> m_draw;
    std::unique_ptr<Presenter> m_presenter;
    std::uint32_t m_window_id { 0 };

    // Empty when the window's placement is not remembered (headless, scripted or screenshot runs).
    std::filesystem::path m_placement_path;
    // The last windowed (not fullscreen, maximised or minimised) geometry.
    WindowPlacement m_windowed;

    int m_output_width { 0 };
    int m_output_height { 0 };
    int m_window_width { 0 };
    int m_window_height { 0 };

    // Redraws are skipped while the scene shows what was last drawn.
    bool m_force_draw { true };
    bool m_presented_once { false };
    std::uint64_t m_drawn_scene_load { 0 };
    std::uint64_t m_drawn_revision { 0 };
};

}

#pragma once

#include "backend/sdl/drawing/FrameComposer.h"

#include <SDL.h>

#include <vector>

namespace backend {

// Puts a drawn frame on the window.
//
// A present through SDL swaps the back buffer, whose contents are undefined afterwards, so every
// frame must be drawn whole. Where the window is an X11 one drawn with GLX and the driver has
// GLX_MESA_copy_sub_buffer (Mesa's drivers do, its software renderer included), the presenter
// copies only the changed areas of the back buffer onto the window instead of swapping. The back
// buffer then keeps what was drawn, the next frame need only draw where it changes, and the copy
// onto the window is as small as the change. Anywhere else it presents through SDL.
//
// The driver sizes its back buffer to the window only after a swap, and a copy from outside the
// back buffer is an X error that ends the program. So the presenter swaps once whenever the
// window's size differs from the size at its last swap, before the frame is drawn, and presents
// through SDL for as long as the window and the renderer disagree on the size (a bare X server
// that grants no fullscreen).
class Presenter {
public:
    // Without a window (headless) nothing is presented.
    Presenter(SDL_Window*, SDL_Renderer*);

    // Kept when the presenter can keep the back buffer from frame to frame at all.
    FrameComposer::Output output() const { return m_copy ? FrameComposer::Output::Kept : FrameComposer::Output::Undefined; }

    // Before a frame is drawn: Kept when the back buffer holds the last frame presented, so that
    // the frame may be drawn only where it changes; Undefined when it must be drawn whole.
    FrameComposer::Output before_draw();
    // Shows the frame drawn since the last present, which changed the back buffer only inside
    // `damage` (output pixels, top-left origin); all of it after whole_next().
    void present(std::vector<SDL_Rect> const& damage);
    // The window lost what it showed (it was covered or hidden): the next present copies the whole
    // back buffer.
    void whole_next() { m_whole_next = true; }

private:
    struct Size {
        int width { 0 };
        int height { 0 };
        bool operator==(Size const&) const = default;
    };
    using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
    using Finish = void (*)();

    Size output_size() const;
    Size window_size() const;
    void swap();

    SDL_Window* m_window;
    SDL_Renderer* m_renderer;
    CopySubBuffer m_copy { nullptr };
    Finish m_finish { nullptr };
    void* m_display { nullptr };
    unsigned long m_drawable { 0 };
    // The back buffer's size since the last swap; zero while frames go through SDL.
    Size m_buffer;
    // This frame is copied, not swapped; the back buffer holds the last frame presented.
    bool m_copying { false };
    bool m_kept { false };
    bool m_whole_next { true };
};

}

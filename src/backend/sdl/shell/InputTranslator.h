#pragma once

#include "backend/sdl/scripts/ScriptHost.h"

#include <SDL.h>

namespace rt {
class Runtime;
}

namespace backend {

class Output;

// SDL's input events as the runtime's input: one pointer (the left mouse button, or the first
// finger down until it lifts), Escape held, and the keys and text of the field being edited. The
// shell hands it each input event with the output whose window it names; a script's pointer and
// Escape take the same way.
//
// Escape is held for at least one frame: a press and release that both come before a frame runs
// leave it held for that frame, and after_frame() lets it go.
class InputTranslator {
public:
    explicit InputTranslator(rt::Runtime& runtime)
        : m_runtime(runtime)
    {
    }

    // A pointer, touch, key or text event of `output`'s window. True when a frame should run at
    // once for it (a press, a release, a key, typed text); a hover move waits for the next frame.
    bool take(SDL_Event const&, Output&);
    // The pointer left the window: hovering ends, unless a button is held (the press goes on).
    void pointer_left();
    // After each frame has run.
    void after_frame();

    void pointer_down(WindowPoint, Output const&);
    void pointer_move(WindowPoint, Output const&);
    void pointer_up(WindowPoint, Output const&);
    void set_escape_held(bool);

private:
    enum class Pointer { None, Mouse, Finger };
    enum class Kind { Down, Move, Up };

    bool take_key(SDL_KeyboardEvent const&, Output&);
    void queue(SDL_FPoint output_point, Kind, Output const&);
    void queue_finger(SDL_TouchFingerEvent const&, Kind, Output const&);

    rt::Runtime& m_runtime;
    Pointer m_pointer { Pointer::None };
    SDL_FingerID m_finger { 0 };
    // Frames run so far, and the one in which Escape went down.
    unsigned long m_frames { 0 };
    unsigned long m_escape_down_frame { 0 };
    bool m_escape_release_pending { false };
};

}

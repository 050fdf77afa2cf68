#pragma once

#include "backend/sdl/scripts/ScriptHost.h"

#include <SDL.h>

#include <string>

namespace backend {

// Something that drives the shell in place of a person: a script, the demo, a screenshot. In each
// frame the shell calls it twice: before_frame() once the frame's events are taken and its running
// time is known, before the runtime ticks, to queue the frame's input through the host; and, when
// reads_frame() says so, take_frame() once the frame is drawn, before it is presented. A frame that
// is read is drawn even if nothing in it changed; one that no scene drew is all black.
class ShellDriver {
public:
    enum class Step { RunFrame, Finished, Failed };

    virtual ~ShellDriver() = default;
    // Finished or Failed ends the run before the frame runs.
    virtual Step before_frame(double now, ScriptHost&) = 0;
    // Whether the frame about to run is to be read.
    virtual bool reads_frame() const = 0;
    // The frame's pixels (RGB, the output's size), or null with `read_error` when they could not be
    // read back. Failed ends the run after this frame, which is not presented.
    virtual Step take_frame(SDL_Surface const* frame, std::string const& read_error) = 0;
    // One line saying why, after Failed.
    virtual std::string const& error() const = 0;
};

}

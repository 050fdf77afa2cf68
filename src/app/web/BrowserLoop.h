#pragma once

#include "backend/sdl/shell/Options.h"
#include "backend/sdl/shell/Shell.h"

#include <string>

namespace app {

// The program in a browser: the page's frame callback (requestAnimationFrame, through
// emscripten's main loop) runs the shell a frame at a time. Between the frames the shell asks for,
// each callback only hands the shell the events that came and returns, so at a low frame rate the
// page does next to nothing; an event that needs a frame at once (a touch, a resize) has the next
// callback run one. Nothing blocks: the browser's own loop is the program's.
//
// Opens the shell and returns at once, leaving the loop to the browser; false with `error` set when
// the program cannot run. The shell lives as long as the page, or until the app quits.
bool start_browser_loop(backend::Options, backend::SceneList, std::string& error);

}

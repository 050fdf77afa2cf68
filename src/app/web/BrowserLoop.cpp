#include "app/web/BrowserLoop.h"

#include <SDL.h>
#include <emscripten.h>

#include <cstdio>
#include <memory>

namespace app {

namespace {

struct Loop {
    std::unique_ptr<backend::Shell> shell;
    // When the next frame is due, on emscripten_get_now()'s clock (milliseconds).
    double due_ms { 0 };
};

// One browser frame: a shell frame when one is due or an event asks for it now, else the events
// that came, handed over.
void frame(void* arg)
{
    auto& loop = *static_cast<Loop*>(arg);
    bool now = emscripten_get_now() >= loop.due_ms;
    if (!now) {
        SDL_Event e;
        while (!now && SDL_PollEvent(&e))
            now = loop.shell->take_event(e);
        if (!now)
            return;
    }
    backend::Shell::Next next = loop.shell->iterate();
    if (next.stop) {
        emscripten_cancel_main_loop();
        loop.shell.reset();
        std::printf("scoreboard: ended with status %d\n", next.status);
        return;
    }
    loop.due_ms = emscripten_get_now() + next.sleep_seconds * 1000.0;
}

}

bool start_browser_loop(backend::Options options, backend::SceneList scenes, std::string& error)
{
    static Loop loop;
    loop.shell = std::make_unique<backend::Shell>(std::move(options), nullptr, scenes);
    if (!loop.shell->start(error)) {
        loop.shell.reset();
        return false;
    }
    // Frame rate 0: the browser's own frames (requestAnimationFrame); main returns at once.
    emscripten_set_main_loop_arg(frame, &loop, 0, false);
    return true;
}

}

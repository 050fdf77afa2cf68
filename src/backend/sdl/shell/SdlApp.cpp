#include "backend/sdl/shell/SdlApp.h"

#include "backend/sdl/services/AppIdentity.h"
#include "backend/sdl/scripts/ScriptDriver.h"
#include "backend/sdl/shell/Shell.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace backend {

namespace {

// Sleeps up to `seconds`, handing the shell each event that comes meanwhile, until one needs a
// frame at once.
void sleep_for_frame(Shell& shell, double seconds)
{
    using Clock = std::chrono::steady_clock;
    auto due = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    for (;;) {
        double remaining = std::chrono::duration<double>(due - Clock::now()).count();
        if (remaining <= 0)
            return;
        // Blocks in the video driver until an event comes or the frame is due.
        int ms = std::max(1, static_cast<int>(std::ceil(remaining * 1000.0)));
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, ms) && shell.take_event(e))
            return;
    }
}

}

SdlApp::SdlApp(Options options, SceneList scenes)
    : m_options(std::move(options))
    , m_scenes(scenes)
{
}

SdlApp::~SdlApp() = default;

bool SdlApp::close_store() { return !m_shell || m_shell->close_store(); }

int SdlApp::run()
{
    if (m_options.help) {
        std::fputs(usage_text(), stdout);
        return 0;
    }
    if (m_options.version) {
        std::printf("scoreboard %s\n", identity::kVersion);
        return 0;
    }
    std::string error;
    m_driver = ScriptDriver::from_options(m_options, error);
    if (!error.empty()) {
        // Already "<file>:<line>: <reason>", or a script that cannot be read.
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    m_shell = std::make_unique<Shell>(m_options, m_driver.get(), m_scenes);
    if (!m_shell->start(error)) {
        std::fprintf(stderr, "scoreboard: %s\n", error.c_str());
        return 1;
    }
    if (m_options.report_frames)
        FrameReport::install();
    for (;;) {
        Shell::Next next = m_shell->iterate();
        if (next.stop) {
            if (next.status != 0 && m_driver)
                std::fprintf(stderr, "%s\n", m_driver->error().c_str());
            if (next.status == 0)
                m_shell->finish();
            return next.status;
        }
        sleep_for_frame(*m_shell, next.sleep_seconds);
    }
}

}

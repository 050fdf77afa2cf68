#pragma once

#include "backend/sdl/shell/Options.h"
#include "backend/sdl/shell/Shell.h"

#include <memory>

namespace backend {

class ScriptDriver;

// The program on a desktop: the options' own answers (--help, --version), the driver the options
// ask for (a script, the demo, a screenshot), and the loop that runs the shell a frame at a time.
// Between frames the loop sleeps in SDL_WaitEventTimeout for as long as the shell says, handing it
// each event that comes meanwhile, and wakes early when one needs a frame at once: the loop blocks
// in the video driver, it never polls.
class SdlApp final {
public:
    // `scenes` registers the scenes the program offers (see Shell).
    SdlApp(Options, SceneList scenes);
    ~SdlApp();
    SdlApp(SdlApp const&) = delete;
    SdlApp& operator=(SdlApp const&) = delete;

    // Runs until the app quits, the window closes or the script ends; returns the exit status.
    int run();
    // Ends the store's saving after run(): false when changes it could not save are lost (the log
    // says so).
    bool close_store();

private:
    Options m_options;
    SceneList m_scenes;
    // Declared before the shell, which drives by it until it goes.
    std::unique_ptr<ScriptDriver> m_driver;
    std::unique_ptr<Shell> m_shell;
};

}

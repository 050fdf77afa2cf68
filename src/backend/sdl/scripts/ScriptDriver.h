#pragma once

#include "backend/sdl/scripts/ScriptRunner.h"
#include "backend/sdl/scripts/ShellDriver.h"

#include <memory>
#include <string>

namespace backend {

struct Options;

// Drives the shell with a script: the one --script names, the built-in demo (--demo, whose
// screenshots go to its folder and whose written paths are printed, one a line) or a single
// screenshot (--screenshot PATH --at SECONDS: a wait, the screenshot, quit). Its screenshots are
// the frames it reads, written as PNG files (their folders made when missing).
class ScriptDriver final : public ShellDriver {
public:
    // Null, with `error` empty, when the options ask for no script; null with `error` set to
    // "<file>:<line>: <reason>" (or why the script cannot be read) when the script is bad.
    static std::unique_ptr<ScriptDriver> from_options(Options const&, std::string& error);

    enum class PrintCaptures { No, Yes };
    ScriptDriver(ScriptRunner, PrintCaptures);

    Step before_frame(double now, ScriptHost&) override;
    bool reads_frame() const override { return m_runner.capture().has_value(); }
    Step take_frame(SDL_Surface const* frame, std::string const& read_error) override;
    std::string const& error() const override { return m_error; }

private:
    ScriptRunner m_runner;
    PrintCaptures m_print_captures;
    std::string m_error;
};

}

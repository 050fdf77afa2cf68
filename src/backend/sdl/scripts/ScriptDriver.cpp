/*
 * Builds a script run from the command line options and carries its screenshots to disk.
 * from_options turns the first source it finds into one command list, so the rest of the class has
 * a single case to handle. For each frame, before_frame advances the runner and copies its error
 * on failure. When that leaves a capture path, take_frame has to come before the next
 * before_frame, which clears the path.
 */
#include "backend/sdl/scripts/ScriptDriver.h"

#include "backend/sdl/shell/Options.h"
#include "backend/sdl/drawing/PngWriter.h"
#include "backend/sdl/scripts/ScriptParser.h"
#include "content/devtools/DemoScript.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace backend {

std::unique_ptr<ScriptDriver> ScriptDriver::from_options(Options const& options, std::string& error)
{
    // Cleared first, because a null result with an empty error means that no script was asked for.
    error.clear();
    std::vector<ScriptCommand> commands;
    std::string label;
    std::filesystem::path base;
    PrintCaptures print = PrintCaptures::No;
    // The first option present wins: with both a script and a demo folder given, the script runs
    // and the folder goes unused.
    if (options.script_path) {
        label = *options.script_path;
        auto parsed = read_script(label);
        if (!parsed.error.empty()) {
            error = parsed.error;
            return nullptr;
        }
        commands = std::move(parsed.commands);
    } else if (options.demo_dir) {
        label = "demo";
        base = *options.demo_dir;
        auto parsed = parse_script(content::demo_script(), label);
        if (!parsed.error.empty()) {
            error = parsed.error;
            return nullptr;
        }
        commands = std::move(parsed.commands);
        print = PrintCaptures::Yes;
    } else if (options.screenshot_path) {
        label = "--screenshot";
        ScriptCommand wait;
        wait.op = ScriptOp::Wait;
        wait.seconds = *options.screenshot_at;
        ScriptCommand shot;
        shot.op = ScriptOp::Screenshot;
        shot.name = *options.screenshot_path;
        ScriptCommand quit;
        quit.op = ScriptOp::Quit;
        commands = { wait, shot, quit };
    } else {
        return nullptr;
    }
    return std::make_unique<ScriptDriver>(ScriptRunner(std::move(commands), std::move(label), std::move(base)), print);
}

ScriptDriver::ScriptDriver(ScriptRunner runner, PrintCaptures print)
    : m_runner(std::move(runner))
    , m_print_captures(print)
{
}

ShellDriver::Step ScriptDriver::before_frame(double now, ScriptHost& host)
{
    switch (m_runner.before_frame(now, host)) {
    case ScriptRunner::Step::RunFrame:
        return Step::RunFrame;
    case ScriptRunner::Step::Finished:
        return Step::Finished;
    case ScriptRunner::Step::Failed:
        m_error = m_runner.error();
        return Step::Failed;
    }
    return Step::Failed;
}

ShellDriver::Step ScriptDriver::take_frame(SDL_Surface const* frame, std::string const& read_error)
{
    // Dereferenced without a test, so this may be called only while reads_frame() is true.
    auto const& path = *m_runner.capture();
    std::string error = read_error;
    if (frame) {
        std::error_code ec;
        // The result in `ec` is not looked at; a folder that could not be made is left to show up
        // as a failed write below.
        if (path.has_parent_path())
            std::filesystem::create_directories(path.parent_path(), ec);
        std::string why;
        if (!write_png_file(*frame, path, why))
            error = "cannot write " + path.string() + " (" + why + ")";
    }
    // A frame that arrives together with a read error is still written, but the run fails all the
    // same.
    if (!frame || !error.empty()) {
        // A screenshot asked for on the command line has no script line to point at.
        m_error = m_runner.capture_line() > 0 ? m_runner.message_for_line(m_runner.capture_line(), error) : "scoreboard: " + error;
        return Step::Failed;
    }
    if (m_print_captures == PrintCaptures::Yes)
        std::printf("%s\n", path.c_str());
    return Step::RunFrame;
}

}

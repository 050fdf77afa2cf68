#pragma once

#include "backend/sdl/scripts/ScriptCommand.h"
#include "backend/sdl/scripts/ScriptHost.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace backend {

// Plays a parsed script frame by frame. Before each frame its driver (ScriptDriver, called by the
// shell) calls before_frame() with that frame's running time; the runner queues the frame's input
// and says whether to go on.
// Commands take frames as follows:
// - wait S: the frames until the running time has moved S seconds past the frame it began in;
// - tap and click: a frame with the press, then one with the release;
// - down, move, up, key escape (held for that frame only), key enter (ends the edit of the field
//   being edited, as Enter does), keys (typed into that field, as the keyboard does, without
//   ending the edit), compose (shown as the input method's composition there) and screenshot:
//   one frame each;
// - swipe: a press, a move in every frame until the duration has passed, then the release;
// - type: no frame of its own (the edit begins, takes the text and ends between two frames);
// - quit and the end of the script: the run ends before the next frame.
class ScriptRunner {
public:
    enum class Step { RunFrame, Finished, Failed };

    // `label` names the script in messages; relative screenshot paths are taken from `base_dir`.
    ScriptRunner(std::vector<ScriptCommand>, std::string label, std::filesystem::path base_dir = {});

    Step before_frame(double now, ScriptHost&);

    // The PNG that the frame about to run must be written to, if any.
    std::optional<std::filesystem::path> const& capture() const { return m_capture; }
    int capture_line() const { return m_capture_line; }
    // "<label>:<line>: <reason>" after Failed.
    std::string const& error() const { return m_error; }
    std::string message_for_line(int line, std::string const& reason) const;

private:
    void next();
    Step fail(std::string const& reason);

    std::vector<ScriptCommand> m_commands;
    std::string m_label;
    std::filesystem::path m_base_dir;
    std::size_t m_index { 0 };
    bool m_started { false };
    int m_phase { 0 };
    double m_started_at { 0 };
    WindowPoint m_point {};
    bool m_release_escape { false };
    std::optional<std::filesystem::path> m_capture;
    int m_capture_line { 0 };
    std::string m_error;
};

}

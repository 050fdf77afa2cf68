#pragma once

#include "backend/sdl/scripts/ScriptCommand.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace backend {

// Reads a whole input script before anything runs, so a bad line fails the run up front.
// Every line must be printable UTF-8 text (a line that is not is quoted escaped, never raw); waits
// and swipes last at most a day. One command a line; blank lines are ignored, and so is a comment:
// a line whose first character after any blanks is '#'. Elsewhere a '#' is text like any other
// ("type HexField #00FF00" types "#00FF00"), and a word more than a command takes is an error
// naming the line, never dropped.
//
//   wait SECONDS                     tap X Y        down X Y      move X Y      up X Y
//   swipe X1 Y1 X2 Y2 [SECONDS]      click NAME     type NAME TEXT...
//   key escape                       screenshot PATH               quit
//   coordinates window|canvas        X Y of the lines after it: window pixels (the default), or
//                                    pixels of the 1280x720 layout, wherever it sits in the window
//   expect active NAME               expect inactive NAME          expect store KEY N
//                                    fail the run unless an active object NAME exists (or none
//                                    does), or the store holds the integer N under KEY
struct ScriptParseResult {
    std::vector<ScriptCommand> commands;
    // "<file>:<line>: <reason>" for the first bad line; empty when the script is good.
    std::string error;
};

inline constexpr double kDefaultSwipeSeconds = 0.15;

ScriptParseResult parse_script(std::string_view text, std::string_view file_label);
// Reads and parses the script at `path`, which must be a regular file of at most 1 MB: a folder,
// a device such as /dev/zero or a pipe is refused with the reason, before anything is read.
ScriptParseResult read_script(std::filesystem::path const& path);

}

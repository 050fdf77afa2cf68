#pragma once

#include <optional>
#include <span>
#include <string>

namespace backend {

// The largest --size on each side, whatever the renderer allows: a frame of 8192x8192 is 256 MB.
inline constexpr int kLargestFrame = 8192;
// The longest --at, script wait or swipe: a day. Longer is a typing mistake, and would never end.
inline constexpr double kLongestRunSeconds = 86400;

// What the command line asks of the program. Parsing is pure so it can be tested without SDL.
struct Options {
    int width { 1280 };
    int height { 720 };
    bool size_given { false };
    bool fullscreen { false };
    bool headless { false };
    bool report_first_frame { false };
    // Print a line as each step of the store begins and commits (see CommitTrace).
    bool trace_commits { false };
    // Frame counts on SIGUSR1, for the whole-process benchmark (see FrameReport).
    bool report_frames { false };
    std::optional<std::string> store_path;
    std::optional<std::string> font_path;
    std::optional<std::string> script_path;
    std::optional<std::string> screenshot_path;
    std::optional<double> screenshot_at;
    std::optional<std::string> demo_dir;
    std::optional<std::string> scene;
    std::optional<int> fps;
    // Show this board's view (1..5) on the main scene at once, without the splash.
    std::optional<int> board;
    // Open the main scene at once with the colour panel over this board (1..4), until the settings
    // panel can open it.
    std::optional<int> colours;
    bool help { false };
    bool version { false };
};

struct OptionsResult {
    std::optional<Options> options;
    // Set when the command line cannot be used: one line saying what is wrong.
    std::string error;
};

OptionsResult parse_options(std::span<char const* const> args);
// Once the renderer exists: why a --size it cannot draw is refused (a largest side of 0 means
// the renderer states no limit), or nullopt.
std::optional<std::string> size_problem(Options const&, int largest_texture_width, int largest_texture_height);
char const* usage_text();

}

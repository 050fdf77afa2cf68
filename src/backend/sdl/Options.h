#pragma once

#include <optional>
#include <span>
#include <string>

namespace backend {

// What the command line asks of the program. Parsing is pure so it can be tested without SDL.
struct Options {
    int width { 1280 };
    int height { 720 };
    bool size_given { false };
    bool fullscreen { false };
    bool headless { false };
    bool report_first_frame { false };
    std::optional<std::string> store_path;
    std::optional<std::string> font_path;
    std::optional<std::string> script_path;
    std::optional<std::string> screenshot_path;
    std::optional<double> screenshot_at;
    std::optional<std::string> demo_dir;
    std::optional<std::string> scene;
    std::optional<int> fps;
    bool help { false };
    bool version { false };
};

struct OptionsResult {
    std::optional<Options> options;
    // Set when the command line cannot be used: one line saying what is wrong.
    std::string error;
};

OptionsResult parse_options(std::span<char const* const> args);
char const* usage_text();

}

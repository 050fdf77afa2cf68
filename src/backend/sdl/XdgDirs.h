#pragma once

#include <filesystem>

namespace backend {

// A base directory of the XDG rules: the absolute path in the environment variable `variable`
// (XDG_CONFIG_HOME, XDG_CACHE_HOME), or else $HOME/`home_relative` (".config", ".cache"). A
// relative value is ignored, as the rules say. Empty when neither gives a path.
std::filesystem::path xdg_base_dir(char const* variable, char const* home_relative);

}

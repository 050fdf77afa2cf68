#pragma once

#include <filesystem>

namespace backend {

// A base directory of the XDG rules: the absolute path in the environment variable `variable`
// (XDG_CONFIG_HOME, XDG_CACHE_HOME), or else $HOME/`home_relative` (".config", ".cache"). A
// relative value is ignored, as the rules say. Empty when neither gives a path.
std::filesystem::path xdg_base_dir(char const* variable, char const* home_relative);

}

namespace backend {

// The user's store for the app `app_id`: <data home>/<app id>/prefs.sqlite, where the data home is
// $XDG_DATA_HOME or else $HOME/.local/share, the folder made if missing. Empty when there is no
// data home or the folder cannot be made.
//
// Earlier versions kept the store in <data home>/Scoreboard/Scoreboard/. While the new folder has
// no store and the old one has, the old store is moved over once, with its -wal and -shm side
// files (the last writes may still be in the -wal): the side files first and the store last, so
// that a move cut short is finished by the next start. If a step fails, what was moved goes back
// and the old path is returned: the store is used where it is rather than lost. Logs what it
// moved and any failure.
std::filesystem::path user_store_path(char const* app_id);

}

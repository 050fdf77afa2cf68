/*
 * Looks up a base directory in the environment, treating an empty variable like an unset one
 * before turning to HOME.
 */
#include "backend/sdl/XdgDirs.h"

#include <cstdlib>

namespace backend {

std::filesystem::path xdg_base_dir(char const* variable, char const* home_relative)
{
    char const* value = std::getenv(variable);
    if (value && *value && std::filesystem::path(value).is_absolute())
        return value;
    char const* home = std::getenv("HOME");
    if (!home || !*home)
        return {};
    return std::filesystem::path(home) / home_relative;
}

}

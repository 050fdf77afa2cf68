#pragma once

#include "content/artwork/Artwork.h"

struct SDL_Window;

namespace backend {

// Rasterises text in the bold face the program draws digits with (TextCache::kDefaultBold), the
// whole line box, for the emblem painter. Throws std::runtime_error when the font cannot be opened
// or the text rendered. Needs SDL_ttf started.
content::CoverageMask rasterise_bold(std::string const& text, int pixel_size);

// The size the window's icon is painted at: the desktop scales it for its task bar and switcher.
inline constexpr int kWindowIconSize = 64;

// Gives the window the app's icon, painted by the same code as the icon files the build installs.
// Logs and leaves the window as it is when the icon cannot be painted.
void set_window_icon(SDL_Window* window);

}

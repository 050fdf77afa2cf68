#pragma once

#include <string_view>

namespace content {

// The built-in demo as an input script for a window of any size (positions are in the layout's
// pixels, buttons clicked by name): through the splash onto the board,
// a few points for each side, one taken back, the sides swapped, then the settings panel opened
// with the gear and each board chosen in its carousel, with one picture of the open panel and one of
// each of the five boards. Screenshot paths are relative; the demo writes them into the folder it is given.
std::string_view demo_script();

}

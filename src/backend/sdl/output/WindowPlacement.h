#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace backend {

// Where the window was, how big, and whether it was fullscreen, when the app last closed. It lives
// in the user's config folder ($XDG_CONFIG_HOME/<app id>/window.ini, ~/.config when unset), apart
// from the score store: it describes this desktop, not the user's scores, and a damaged or
// missing file costs only the window's place.
//
// The text form is one "key=value" line each for x, y, width, height (window units) and
// fullscreen (0 or 1). A file with a missing or unreadable key is ignored as a whole, so a
// half-written file never places the window oddly.
struct WindowPlacement {
    // The windowed geometry, also while fullscreen: what leaving fullscreen returns to.
    int x { 0 };
    int y { 0 };
    int width { 0 };
    int height { 0 };
    bool fullscreen { false };

    bool operator==(WindowPlacement const&) const = default;

    static std::optional<WindowPlacement> parse(std::string_view text);
    std::string format() const;
};

// A display's usable area, in the same units as the placement.
struct DisplayArea {
    int x { 0 };
    int y { 0 };
    int width { 0 };
    int height { 0 };
};

// The placement as it can be used today. The size shrinks to the largest display if it has to, and
// never below `min_width` x `min_height`. A window whose top strip (where a title bar is grabbed)
// no longer shows on any display, as after unplugging a monitor, loses its position: `centred`
// says to centre it on the primary display instead.
struct FittedPlacement {
    WindowPlacement placement;
    bool centred { false };
};
FittedPlacement fit_to_displays(WindowPlacement, std::span<DisplayArea const> displays, int min_width, int min_height);

// $XDG_CONFIG_HOME/<app_id>/window.ini, or ~/.config/<app_id>/window.ini when XDG_CONFIG_HOME is
// unset or not absolute; empty when neither it nor HOME is set.
std::filesystem::path window_placement_path(std::string_view app_id);

// nullopt when the file is missing or does not hold a whole placement.
std::optional<WindowPlacement> load_window_placement(std::filesystem::path const&);
// Writes the file whole (a temporary beside it, then a rename), making its folder when needed.
// False with `error` set to one line when it cannot.
bool save_window_placement(std::filesystem::path const&, WindowPlacement const&, std::string& error);

}

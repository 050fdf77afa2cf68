/*
 * Turns a window's geometry into a small text file and back, and adapts a stored geometry to the
 * displays present now. Loading hands the whole file to the parser, which yields either a complete
 * placement or nothing. Fitting is a separate step that touches no file, so a loaded placement may
 * still lie off every display until it is fitted.
 */
#include "backend/sdl/output/WindowPlacement.h"

#include "backend/sdl/services/XdgDirs.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace backend {

namespace {

// The keys of the text form, in the order they are written.
constexpr std::array<std::string_view, 5> kKeys { "x", "y", "width", "height", "fullscreen" };

// Far outside any desktop: a value beyond it is damage, not a place.
constexpr int kLargest = 1 << 20;

std::string_view trimmed(std::string_view s)
{
    auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// The number must fill the whole text: "12px" fails because parsing stops at the "p", and empty
// text fails too. The bound of 1048576 either way also keeps later sums such as x + width well
// inside an int.
bool parse_int(std::string_view text, int& out)
{
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc {} && end == text.data() + text.size() && out >= -kLargest && out <= kLargest;
}

}

std::optional<WindowPlacement> WindowPlacement::parse(std::string_view text)
{
    std::array<std::optional<int>, kKeys.size()> values;
    while (!text.empty()) {
        auto end = text.find('\n');
        std::string_view line = trimmed(text.substr(0, end));
        // A last line without a newline leaves `text` empty, which ends the loop.
        text = end == std::string_view::npos ? std::string_view {} : text.substr(end + 1);
        if (line.empty() || line.front() == '#' || line.front() == '[')
            continue;
        auto eq = line.find('=');
        if (eq == std::string_view::npos)
            return std::nullopt;
        std::string_view key = trimmed(line.substr(0, eq));
        auto known = std::find(kKeys.begin(), kKeys.end(), key);
        if (known == kKeys.end())
            continue; // a key of a later version
        int value = 0;
        if (!parse_int(trimmed(line.substr(eq + 1)), value))
            return std::nullopt;
        // A key given twice keeps its last value.
        values[static_cast<std::size_t>(known - kKeys.begin())] = value;
    }
    if (!std::all_of(values.begin(), values.end(), [](auto const& v) { return v.has_value(); }))
        return std::nullopt;
    // The indices follow the order of kKeys, so reordering the keys means changing this line and
    // format() as well.
    WindowPlacement p { *values[0], *values[1], *values[2], *values[3], *values[4] != 0 };
    if (p.width <= 0 || p.height <= 0 || (*values[4] != 0 && *values[4] != 1))
        return std::nullopt;
    return p;
}

std::string WindowPlacement::format() const
{
    std::array<int, kKeys.size()> values { x, y, width, height, fullscreen ? 1 : 0 };
    std::string text = "[window]\n";
    for (std::size_t i = 0; i < kKeys.size(); ++i)
        text += std::string(kKeys[i]) + "=" + std::to_string(values[i]) + "\n";
    return text;
}

FittedPlacement fit_to_displays(WindowPlacement p, std::span<DisplayArea const> displays, int min_width, int min_height)
{
    int widest = 0, tallest = 0;
    for (auto const& d : displays) {
        widest = std::max(widest, d.width);
        tallest = std::max(tallest, d.height);
    }
    // Width and height are limited separately: displays of 1920x1080 and 1080x1920 together allow
    // 1920x1920. With no displays listed the size is not shrunk.
    if (widest > 0) {
        p.width = std::min(p.width, widest);
        p.height = std::min(p.height, tallest);
    }
    // Applied after the shrinking, so the minimum wins even on a display smaller than it.
    p.width = std::max(p.width, min_width);
    p.height = std::max(p.height, min_height);

    // The top strip must show on a display by a grabbable amount: 48 units across, 8 down.
    constexpr int kGrabWidth = 48, kGrabHeight = 8;
    // With no displays this is false, and the window is centred.
    bool reachable = std::any_of(displays.begin(), displays.end(), [&](DisplayArea const& d) {
        // The overlap is negative when the two lie apart. On a display spanning 0 to 1920, a
        // window at x 1900 and 800 wide shows min(2700, 1920) - 1900 = 20 units, short of 48, so
        // it loses its position. A window narrower than 48 must show its full width.
        int across = std::min(p.x + p.width, d.x + d.width) - std::max(p.x, d.x);
        int down = std::min(p.y + kGrabHeight, d.y + d.height) - std::max(p.y, d.y);
        return across >= std::min(kGrabWidth, p.width) && down >= kGrabHeight;
    });
    return { p, !reachable };
}

std::filesystem::path window_placement_path(std::string_view app_id)
{
    std::filesystem::path base = xdg_base_dir("XDG_CONFIG_HOME", ".config");
    // An empty base stays empty; appending to it would give a path relative to the working
    // directory.
    return base.empty() ? base : base / std::filesystem::path(app_id) / "window.ini";
}

std::optional<WindowPlacement> load_window_placement(std::filesystem::path const& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return WindowPlacement::parse(text.str());
}

bool save_window_placement(std::filesystem::path const& path, WindowPlacement const& placement, std::string& error)
{
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) {
        error = "cannot make the folder " + path.parent_path().string() + " (" + ec.message() + ")";
        return false;
    }
    // Kept in the same folder so that the rename stays within one file system and the old file
    // remains intact until it is replaced.
    std::filesystem::path temporary = path;
    temporary += ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << placement.format();
        // Closing flushes the buffer, so a full disk shows up in the check below and not after the
        // rename.
        out.close();
        if (!out) {
            error = "cannot write " + temporary.string();
            std::filesystem::remove(temporary, ec);
            return false;
        }
    }
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        // The message is built before the clean-up, which overwrites `ec`.
        error = "cannot replace " + path.string() + " (" + ec.message() + ")";
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

}

/*
 * Turns the command line into an Options value or a one-line reason why it cannot be used.
 * parse_options() first reads the arguments from left to right, checking each value on its own
 * through the small parsers, and then checks which options may stand together. size_problem() is a
 * later, separate check, because the renderer's limits are not known while the arguments are read.
 */
#include "backend/sdl/shell/Options.h"

#include "backend/sdl/scripts/Printable.h"
#include "core/Names.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace backend {

namespace {

// The whole text must be one decimal number that fits an int. from_chars stops at the first
// character it cannot use, so "12px" leaves `end` short of the text's end and fails; empty text, a
// leading "+" or space, and an overflowing number fail too.
bool parse_int(std::string_view text, int& out)
{
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc {} && end == text.data() + text.size();
}

bool parse_size(std::string_view text, int& width, int& height)
{
    // Splits at the first x only: "1600x900" gives 1600 and 900, while "1x2x3" fails because "2x3"
    // is not a whole number. `width` may already be written when the height fails, so the outputs
    // count only on true.
    auto x = text.find_first_of("xX");
    if (x == std::string_view::npos)
        return false;
    if (!parse_int(text.substr(0, x), width) || !parse_int(text.substr(x + 1), height))
        return false;
    return width > 0 && height > 0 && width <= kLargestFrame && height <= kLargestFrame;
}

bool parse_seconds(std::string const& text, double& out)
{
    // With empty text strtod stops where it began, which is also the text's end, so the test below
    // would accept it as 0.
    if (text.empty())
        return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    // strtod also reads "inf" and "nan", which isfinite refuses; comparing `end` refuses trailing
    // text such as "2.5s".
    return end == text.c_str() + text.size() && std::isfinite(out) && out >= 0 && out <= kLongestRunSeconds;
}

}

char const* usage_text()
{
    // The limits are written out as plain text here, so a change to kLargestFrame,
    // kLongestRunSeconds or the board ranges has to be repeated in these lines.
    return "usage: scoreboard [options]\n"
           "  --size WxH            window (or headless frame) size, 1280x720 by default, at most 8192x8192\n"
           "                        and the renderer's largest texture\n"
           "  --fullscreen          start in desktop fullscreen (F11 toggles)\n"
           "  --store PATH          the preference store file to use\n"
           "  --font PATH           the TrueType font for all text\n"
           "  --scene NAME          start on this scene instead of the splash scene\n"
           "  --fps N               pin the target frame rate\n"
           "  --board N             open on the main scene showing board N (1..5) at once\n"
           "  --colours N           open on the main scene with the colour panel over board N (1..4)\n"
           "  --headless            no window: virtual clock, software drawing, no sound\n"
           "  --trace-commits       print \"begin N\" as step N of the store starts writing and\n"
           "                        \"commit N KEY=VALUE...\" once it is saved, one flushed line each\n"
           "  --script FILE         replay input from FILE, then exit\n"
           "  --screenshot PATH     write the frame at --at SECONDS as PNG, then exit\n"
           "  --at SECONDS          running time of the --screenshot frame, at most 86400 (a day)\n"
           "  --demo DIR            run the built-in demo, writing one PNG per board into DIR; exits 1\n"
           "                        when a step of it does not take effect\n"
           "  --report-first-frame  print the milliseconds from process start to the first frame\n"
           "  --report-frames       print the frame counts on SIGUSR1 (for bench/process/measure)\n"
           "  --version             print the program's version\n";
}

// The first problem found ends the parsing and no options are returned with it. An option given
// twice keeps its last value.
OptionsResult parse_options(std::span<char const* const> args)
{
    Options o;
    auto fail = [](std::string why) { return OptionsResult { std::nullopt, std::move(why) }; };
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Stepping `i` here keeps the loop from reading the value as an option. The value is taken
        // whatever it looks like: "--store --headless" names a store file called "--headless".
        std::string_view arg = args[i];
        // Options that take a value read the next argument.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size())
                return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--fullscreen") {
            o.fullscreen = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--report-first-frame") {
            o.report_first_frame = true;
        } else if (arg == "--trace-commits") {
            o.trace_commits = true;
        } else if (arg == "--report-frames") {
            o.report_frames = true;
        } else if (arg == "--size") {
            // parse_size writes straight into `o`; a half-written size does no harm, since fail()
            // returns without `o`.
            if (!value(v) || !parse_size(v, o.width, o.height))
                return fail("--size needs WIDTHxHEIGHT in pixels, each from 1 to " + std::to_string(kLargestFrame)
                    + ", e.g. --size 1600x900");
            o.size_given = true;
        } else if (arg == "--fps") {
            int fps = 0;
            if (!value(v) || !parse_int(v, fps) || fps < 1 || fps > 1000)
                return fail("--fps needs a whole number of frames per second from 1 to 1000");
            o.fps = fps;
        } else if (arg == "--board") {
            int board = 0;
            if (!value(v) || !parse_int(v, board) || board < 1 || board > 5)
                return fail("--board needs the number of a board, 1 to 5");
            o.board = board;
        } else if (arg == "--colours") {
            int board = 0;
            if (!value(v) || !parse_int(v, board) || board < 1 || board > 4)
                return fail("--colours needs the number of a board with colours, 1 to 4");
            o.colours = board;
        } else if (arg == "--at") {
            double at = 0;
            if (!value(v) || !parse_seconds(v, at))
                return fail("--at needs a running time in seconds from 0 to 86400 (a day), e.g. --at 2.5");
            o.screenshot_at = at;
        } else if (arg == "--store" || arg == "--font" || arg == "--script" || arg == "--screenshot" || arg == "--demo"
            || arg == "--scene") {
            if (!value(v) || v.empty())
                return fail(std::string(arg) + " needs a value");
            // The chain yields a reference only because all six members have the same type. Its
            // last branch catches whatever is left, so a name added to the condition above needs
            // its own branch or it would set the scene.
            auto& slot = arg == "--store" ? o.store_path
                : arg == "--font"         ? o.font_path
                : arg == "--script"       ? o.script_path
                : arg == "--screenshot"   ? o.screenshot_path
                : arg == "--demo"         ? o.demo_dir
                                          : o.scene;
            slot = v;
        } else {
            return fail("unknown option \"" + escaped(arg) + "\" (--help lists the options)");
        }
    }
    // Help and version skip the checks on combinations, so "--headless --help" works, but an
    // unknown option or bad value anywhere on the line has already failed.
    if (o.help || o.version)
        return { o, {} };
    // Compares presence, not value, so "--at 0" counts as given.
    if (o.screenshot_path.has_value() != o.screenshot_at.has_value())
        return fail("--screenshot PATH and --at SECONDS go together");
    // Each of these three decides by itself when the run ends, so at most one may be set. Past the
    // next check `runs` is 0 or 1, and --headless needs it to be 1.
    int runs = (o.script_path ? 1 : 0) + (o.screenshot_path ? 1 : 0) + (o.demo_dir ? 1 : 0);
    if (runs > 1)
        return fail("choose one of --script, --screenshot and --demo");
    if (o.headless && runs == 0)
        return fail("--headless needs --script, --screenshot or --demo: nothing else would end the run");
    // Naming the main scene outright is allowed, as it is where --board opens anyway.
    if (o.board && o.scene && *o.scene != scenes::myscene)
        return fail("--board shows a board of the main scene; it does not go with --scene " + *o.scene);
    if (o.colours && o.board)
        return fail("--colours shows its own board; it does not go with --board");
    if (o.colours && o.scene && *o.scene != scenes::myscene)
        return fail("--colours opens the colour panel of the main scene; it does not go with --scene " + *o.scene);
    if (o.headless && o.fullscreen)
        return fail("--fullscreen has no meaning with --headless");
    return { o, {} };
}

std::optional<std::string> size_problem(Options const& options, int largest_texture_width, int largest_texture_height)
{
    // A limit of 0 or less never makes a side too large. With limits of 4096x4096, a --size of
    // 5000x900 is too wide and is refused, while the default size passes under any limit because
    // size_given is false.
    bool too_wide = largest_texture_width > 0 && options.width > largest_texture_width;
    bool too_tall = largest_texture_height > 0 && options.height > largest_texture_height;
    if (!options.size_given || (!too_wide && !too_tall))
        return std::nullopt;
    return "--size " + std::to_string(options.width) + "x" + std::to_string(options.height) + " is larger than this renderer can draw ("
        + std::to_string(largest_texture_width) + "x" + std::to_string(largest_texture_height) + " at most)";
}

}

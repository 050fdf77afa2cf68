/*
 * Turns the text of an input script into a list of commands, or into one error naming the first
 * bad line. read_script vets the file by type and size, loads it whole and hands it to
 * parse_script, which goes line by line: check that it is printable, skip blanks and comments,
 * split off the command word, then match the arguments to that command. The helpers report a bad
 * argument as an empty result, and the branch that asked words the message. Besides the line
 * count, the coordinate mode is what carries over from one line to the next.
 */
#include "backend/sdl/scripts/ScriptParser.h"

#include "backend/sdl/shell/EditKeys.h"
#include "backend/sdl/shell/Options.h"
#include "backend/sdl/scripts/Printable.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace backend {

namespace {

// A script is typed by a person: a few thousand lines at most. A larger file is not a script.
constexpr std::uintmax_t kLargestScript = 1u << 20;

// A carriage return counts as a blank, so the one that ends each line of a CRLF file is trimmed
// away and never becomes part of an argument.
bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The result still points into the caller's characters and lives no longer than they do. Text made
// of blanks alone comes back empty.
std::string_view trim(std::string_view s)
{
    while (!s.empty() && is_space(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && is_space(s.back()))
        s.remove_suffix(1);
    return s;
}

// Splits off the first word; `rest` keeps what follows it, leading spaces removed.
std::string_view next_word(std::string_view& rest)
{
    // Trimming before the scan means an empty word comes back only when nothing but blanks was
    // left; callers use that to spot a missing argument.
    rest = trim(rest);
    std::size_t end = 0;
    while (end < rest.size() && !is_space(rest[end]))
        ++end;
    std::string_view word = rest.substr(0, end);
    rest = trim(rest.substr(end));
    return word;
}

// A finite number of at least 0 that takes up the whole word. "1.5s" is refused because strtod
// stops at the "s", "1e400" because it overflows to infinity, and "nan" by the same finite test.
std::optional<double> number(std::string_view word)
{
    if (word.empty())
        return std::nullopt;
    // strtod needs a terminating null, which a view into the middle of a line does not have.
    std::string s(word);
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    if (end != s.c_str() + s.size() || !std::isfinite(v) || v < 0)
        return std::nullopt;
    return v;
}

// The words of `rest`, split at blanks.
std::vector<std::string_view> words(std::string_view rest)
{
    // `rest` is a copy here, so the caller's view is not used up by the splitting.
    std::vector<std::string_view> out;
    while (!trim(rest).empty())
        out.push_back(next_word(rest));
    return out;
}

// The reason a line's arguments are refused: the command's usage, and when there are more of them
// than it takes, how many more, from which word on. An argument is never dropped silently.
std::string mismatch(std::string_view usage, std::vector<std::string_view> const& args, std::size_t most)
{
    // For "wait 1 2 3" with `most` at 1, two arguments are extra and the usage gains: 2 arguments
    // too many, from "2". With too few arguments, or a bad one, the usage stands alone.
    std::string reason(usage);
    if (args.size() > most) {
        std::size_t extra = args.size() - most;
        reason += ": " + std::to_string(extra) + (extra == 1 ? " argument" : " arguments") + " too many, from \""
            + std::string(args[most]) + "\"";
    }
    return reason;
}

// Reads `fewest` to `most` non-negative numbers from `args`; nullopt on anything else.
std::optional<std::vector<double>> numbers(std::vector<std::string_view> const& args, std::size_t fewest, std::size_t most)
{
    // The count is settled before any word is read, so callers may index up to `fewest` values
    // without testing the size again.
    if (args.size() < fewest || args.size() > most)
        return std::nullopt;
    std::vector<double> out;
    for (auto word : args) {
        auto v = number(word);
        if (!v)
            return std::nullopt;
        out.push_back(*v);
    }
    return out;
}

// `v` as an int when it is a whole number in low..high. The range is checked on the double first:
// a double past the ends of an int has no int to compare with, and casting it is undefined.
std::optional<int> whole_number(double v, int low, int high)
{
    // Written as a negated range so that a NaN, which fails both comparisons, is refused as well.
    // 2.5 is in range for 1..5 but differs from its floor, 2, and is refused too.
    if (!(v >= low && v <= high) || v != std::floor(v))
        return std::nullopt;
    return static_cast<int>(v);
}

// Whether the first `count` values fit a float: coordinates are kept as floats, and a number past
// the largest float would turn into infinity.
bool fit_in_float(std::vector<double> const& values, std::size_t count)
{
    // `count` must not exceed the number of values. A swipe passes 4 even when it has five, as its
    // duration stays a double.
    return std::all_of(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(count),
        [](double v) { return v <= std::numeric_limits<float>::max(); });
}

}

ScriptParseResult parse_script(std::string_view text, std::string_view file_label)
{
    ScriptParseResult result;
    int line_number = 0;
    Coordinates coordinates = Coordinates::Window;
    // The views taken from `text` all point into the caller's buffer; what a command keeps is
    // copied into its own strings.
    while (!text.empty()) {
        auto nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        // The last line may lack a newline: find then gives npos, the line is all that is left,
        // and the loop ends. A newline at the very end does not produce an extra empty line.
        text = nl == std::string_view::npos ? std::string_view {} : text.substr(nl + 1);
        ++line_number;

        // Drops the commands read so far, so a caller that overlooks the error has no half script
        // to run. It captures by reference and so reports the line being read at the time of the
        // call.
        auto fail = [&](std::string reason) {
            result.commands.clear();
            result.error = std::string(file_label) + ":" + std::to_string(line_number) + ": " + reason;
            return result;
        };
        // One carriage return at the end is a line ending and is left out of the check. Anywhere
        // else in the line it is a control character and fails it.
        std::string_view printed = line.ends_with('\r') ? line.substr(0, line.size() - 1) : line;
        if (!is_printable(printed))
            return fail("not printable text: \"" + escaped(printed) + "\" (a script holds commands in UTF-8 text)");
        // A comment is a line whose first character after any blanks is '#'. Anywhere else a '#'
        // is part of an argument ("type HexField #00FF00" types "#00FF00").
        std::string_view rest = trim(line);
        if (rest.empty() || rest.front() == '#')
            continue;

        ScriptCommand c;
        c.line = line_number;
        c.coordinates = coordinates;
        std::string_view word = next_word(rest);
        // Splitting works on a copy, so `rest` still holds the raw remainder. The commands that
        // take free text read it from there and keep the spaces inside it.
        auto const args = words(rest);
        if (word == "coordinates") {
            if (args.size() != 1 || (args[0] != "window" && args[0] != "canvas" && args[0] != "relative"))
                return fail(mismatch(
                    "coordinates takes window, canvas or relative (window pixels, canvas units, or fractions of the window)", args, 1));
            // Changes the mode for later lines and adds no command of its own; commands already
            // read keep the mode they were given.
            coordinates = args[0] == "canvas" ? Coordinates::Canvas : args[0] == "relative" ? Coordinates::Relative : Coordinates::Window;
            continue;
        } else if (word == "expect") {
            std::string_view what = args.empty() ? std::string_view {} : args[0];
            c.name = args.size() > 1 ? std::string(args[1]) : std::string();
            if (what == "active" || what == "inactive") {
                c.op = what == "active" ? ScriptOp::ExpectActive : ScriptOp::ExpectInactive;
                if (args.size() != 2)
                    return fail(mismatch("expect " + std::string(what) + " takes NAME (the name of one scene object, without spaces)", args, 2));
            } else if (what == "store") {
                c.op = ScriptOp::ExpectStore;
                std::string value = args.size() > 2 ? std::string(args[2]) : std::string();
                char* end = nullptr;
                // strtol rather than number(), because a stored integer may be negative. `end` has
                // to reach the end of the word, so "5x" is refused; it stays null for an empty
                // value, which the test below rules out before comparing it.
                long v = value.empty() ? 0 : std::strtol(value.c_str(), &end, 10);
                if (args.size() != 3 || value.empty() || end != value.c_str() + value.size() || v < std::numeric_limits<int>::min()
                    || v > std::numeric_limits<int>::max())
                    return fail(mismatch("expect store takes KEY N (a stored key and the integer it must hold)", args, 3));
                c.value = static_cast<int>(v);
            } else {
                return fail("expect takes active NAME, inactive NAME or store KEY N");
            }
        } else if (word == "wait") {
            auto v = numbers(args, 1, 1);
            // The empty result is tested first, so the value is read only when there is one. 0 is
            // accepted, and such a wait passes without taking a frame.
            if (!v || (*v)[0] > kLongestRunSeconds)
                return fail(mismatch("wait takes SECONDS (a number of seconds from 0 to 86400, a day)", args, 1));
            c.op = ScriptOp::Wait;
            c.seconds = (*v)[0];
        } else if (word == "tap" || word == "down" || word == "move" || word == "up") {
            // numbers() refuses a minus sign before a nonzero value, so a script cannot name a
            // point left of or above the origin. There is no check against the window's far edges
            // here.
            auto v = numbers(args, 2, 2);
            if (!v || !fit_in_float(*v, 2))
                return fail(mismatch(std::string(word) + " takes X Y (window pixels from the top left)", args, 2));
            c.op = word == "tap" ? ScriptOp::Tap : word == "down" ? ScriptOp::Down : word == "move" ? ScriptOp::Move : ScriptOp::Up;
            c.x1 = static_cast<float>((*v)[0]);
            c.y1 = static_cast<float>((*v)[1]);
        } else if (word == "swipe") {
            auto v = numbers(args, 4, 5);
            if (!v || !fit_in_float(*v, 4))
                return fail(mismatch("swipe takes X1 Y1 X2 Y2 [SECONDS] (window pixels from the top left)", args, 5));
            c.op = ScriptOp::Swipe;
            c.x1 = static_cast<float>((*v)[0]);
            c.y1 = static_cast<float>((*v)[1]);
            c.x2 = static_cast<float>((*v)[2]);
            c.y2 = static_cast<float>((*v)[3]);
            // The fifth number is optional; with four, the default duration is filled in so the
            // runner always finds one.
            c.seconds = v->size() == 5 ? (*v)[4] : kDefaultSwipeSeconds;
            // Zero has to be refused here because the runner divides by the duration to find how
            // far along the swipe is.
            if (c.seconds <= 0 || c.seconds > kLongestRunSeconds)
                return fail("a swipe needs a duration above 0 seconds and at most 86400 (a day)");
        } else if (word == "click") {
            c.op = ScriptOp::Click;
            if (args.size() != 1)
                return fail(mismatch("click takes NAME (the name of one scene object, without spaces)", args, 1));
            c.name = std::string(args[0]);
        } else if (word == "type") {
            c.op = ScriptOp::Type;
            // Takes the name off `rest` itself, leaving the new text with its inner spaces. A name
            // with nothing after it is accepted and sets an empty text.
            c.name = std::string(next_word(rest));
            if (c.name.empty())
                return fail("type takes NAME TEXT... (the object with the text field, then its new text)");
            c.text = std::string(rest);
        } else if (word == "keys" || word == "compose") {
            c.op = word == "keys" ? ScriptOp::Keys : ScriptOp::Compose;
            c.text = std::string(rest);
            // An empty composition is let through, while empty typing is refused.
            if (c.op == ScriptOp::Keys && c.text.empty())
                return fail("keys takes TEXT (typed into the field being edited)");
        } else if (word == "key") {
            c.op = ScriptOp::Key;
            c.name = args.empty() ? std::string() : std::string(args[0]);
            // The runner makes the same lookup again, so a misspelt key is caught here, before
            // anything has run.
            if (!key_named(c.name) || args.size() != 1)
                return fail(mismatch("key takes escape or enter, or an editing key: left, right, home, end, backspace, delete (each also "
                                     "with shift+), ctrl+a, ctrl+c, ctrl+x, ctrl+v",
                    args, 1));
        } else if (word == "screenshot") {
            c.op = ScriptOp::Screenshot;
            // The whole remainder is the path, so it may contain spaces; blanks at its two ends
            // are already gone.
            c.name = std::string(rest);
            if (c.name.empty())
                return fail("screenshot takes PATH (where to write the PNG)");
        } else if (word == "board") {
            auto v = numbers(args, 1, 1);
            // The words are read as doubles first, so "3.0" is accepted as board 3, while "2.5",
            // "0" and "6" are refused.
            auto n = v ? whole_number((*v)[0], 1, 5) : std::nullopt;
            if (!n)
                return fail(mismatch("board takes N (the board to show, 1 to 5)", args, 1));
            c.op = ScriptOp::Board;
            c.board = *n;
        } else if (word == "colours") {
            auto v = numbers(args, 1, 1);
            // The upper limit is 4 here, one less than for showing a board.
            auto n = v ? whole_number((*v)[0], 1, 4) : std::nullopt;
            if (!n)
                return fail(mismatch("colours takes N (the board whose colour panel to open, 1 to 4)", args, 1));
            c.op = ScriptOp::Colours;
            c.board = *n;
        } else if (word == "resize") {
            auto v = numbers(args, 2, 2);
            auto w = v ? whole_number((*v)[0], 1, kLargestFrame) : std::nullopt;
            auto h = v ? whole_number((*v)[1], 1, kLargestFrame) : std::nullopt;
            // Width and height are judged together, so one bad value refuses the line and neither
            // is stored.
            if (!w || !h)
                return fail(mismatch("resize takes W H (the new window size, 1 to " + std::to_string(kLargestFrame) + " each)", args, 2));
            c.op = ScriptOp::Resize;
            c.width = *w;
            c.height = *h;
        } else if (word == "press") {
            if (args.size() != 1 || (args[0] != "undo" && args[0] != "redo"))
                return fail(mismatch("press takes ACTION (undo or redo, on the board shown)", args, 1));
            c.op = ScriptOp::Press;
            c.name = std::string(args[0]);
        } else if (word == "quit") {
            if (!args.empty())
                return fail(mismatch("quit takes nothing", args, 0));
            c.op = ScriptOp::Quit;
        } else {
            return fail("unknown command \"" + std::string(word)
                + "\" (known: wait, tap, down, move, up, swipe, click, type, keys, compose, key, screenshot, board, colours, expect, coordinates, "
                  "resize, press, quit)");
        }
        // Reached only by a branch that has filled in `c`; the lines that add no command have left
        // through `continue`.
        result.commands.push_back(std::move(c));
    }
    return result;
}

ScriptParseResult read_script(std::filesystem::path const& path)
{
    auto label = path.string();
    // The path may itself hold control characters, so it is escaped before it goes into a message.
    auto refuse = [&](std::string reason) { return ScriptParseResult { {}, "cannot read the script " + escaped(label) + ": " + reason }; };
    std::error_code error;
    // status follows symbolic links, so a link is judged by what it points to.
    auto status = std::filesystem::status(path, error);
    if (error)
        return refuse(error.message());
    if (status.type() == std::filesystem::file_type::directory)
        return refuse("it is a folder");
    // Checked before opening, since reading from a pipe can block and a device may have no end.
    if (status.type() != std::filesystem::file_type::regular)
        return refuse("it is not a regular file (a device, a pipe or a socket)");
    auto size = std::filesystem::file_size(path, error);
    if (error)
        return refuse(error.message());
    // Exactly 1 << 20 bytes still passes. The shift by 20 in the message turns the limit back into
    // 1 MB.
    if (size > kLargestScript)
        return refuse("it is larger than " + std::to_string(kLargestScript >> 20) + " MB");
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    if (!in || !(text << in.rdbuf()) || in.bad())
        return refuse("it cannot be read");
    // The label is passed on escaped, so an error in a line shows the path in the same form as the
    // refusals above.
    return parse_script(text.str(), escaped(label));
}

}

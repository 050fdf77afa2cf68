/*
 * Turns the text of a script, one command to a line, into a list of commands, or into one error
 * that names the file and the line. A file is checked for kind and size before it is opened, then
 * its text is walked line by line: the comment is cut off, the first word picks the command and
 * the remaining words are checked by that command's own rules. The first bad line ends the parse
 * and empties the list, so a caller gets the whole script or nothing to run. Besides the line
 * count, the coordinate mode is what one line passes on to the next.
 */
#include "backend/sdl/ScriptParser.h"

#include "backend/sdl/EditKeys.h"
#include "backend/sdl/Options.h"
#include "backend/sdl/Printable.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <system_error>

namespace backend {

namespace {

// A script is typed by a person: a few thousand lines at most. A larger file is not a script.
constexpr std::uintmax_t kLargestScript = 1u << 20;

// The carriage return counts as a space, so trim() also takes off the end of a CRLF line.
bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// A "#" starts a comment at the start of the line or after a space, and stays text inside a word:
// "type name a#b" keeps "a#b", while "type name a #b" keeps "a ". This holds for free text and
// paths too, as the cut is made before the command is known.
std::string_view strip_comment(std::string_view line)
{
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '#' && (i == 0 || is_space(line[i - 1])))
            return line.substr(0, i);
    }
    return line;
}

// The result is a view into the caller's text, so it must not outlive it; what a command keeps is
// copied into its own string.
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
    // Empty input gives an empty word, which is how the callers notice a missing argument.
    rest = trim(rest);
    std::size_t end = 0;
    while (end < rest.size() && !is_space(rest[end]))
        ++end;
    std::string_view word = rest.substr(0, end);
    rest = trim(rest.substr(end));
    return word;
}

// The end pointer must reach the end of the word, so "12px" is refused; "inf" and "nan", which
// strtod accepts, fail the finite check. "1e3" passes as 1000.
std::optional<double> number(std::string_view word)
{
    if (word.empty())
        return std::nullopt;
    std::string s(word);
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    if (end != s.c_str() + s.size() || !std::isfinite(v) || v < 0)
        return std::nullopt;
    return v;
}

// Reads exactly `count` non-negative numbers from `rest`; nullopt on anything else.
std::optional<std::vector<double>> numbers(std::string_view rest, std::size_t count)
{
    std::vector<double> out;
    while (!trim(rest).empty()) {
        auto v = number(next_word(rest));
        if (!v)
            return std::nullopt;
        out.push_back(*v);
    }
    // The count is compared after every word has been read, so a surplus number is refused just
    // like a missing one.
    if (out.size() != count)
        return std::nullopt;
    return out;
}

// Whether the first `count` values fit a float: coordinates are kept as floats, and a number past
// the largest float would turn into infinity.
bool fit_in_float(std::vector<double> const& values, std::size_t count)
{
    return std::all_of(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(count),
        [](double v) { return v <= std::numeric_limits<float>::max(); });
}

}

ScriptParseResult parse_script(std::string_view text, std::string_view file_label)
{
    ScriptParseResult result;
    // Blank and comment lines are counted too, so the number in an error matches what an editor
    // shows.
    int line_number = 0;
    bool canvas = false;
    while (!text.empty()) {
        auto nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        // A last line without a newline is taken whole and leaves the text empty, which ends the
        // loop.
        text = nl == std::string_view::npos ? std::string_view {} : text.substr(nl + 1);
        ++line_number;

        auto fail = [&](std::string reason) {
            // Commands already parsed are dropped, so an error never comes with half a script.
            result.commands.clear();
            result.error = std::string(file_label) + ":" + std::to_string(line_number) + ": " + reason;
            return result;
        };
        // The carriage return of a CRLF line is left out of the printable check. The check covers
        // comments as well, since it runs before they are cut.
        std::string_view printed = line.ends_with('\r') ? line.substr(0, line.size() - 1) : line;
        if (!is_printable(printed))
            return fail("not printable text: \"" + escaped(printed) + "\" (a script holds commands in UTF-8 text)");
        std::string_view rest = trim(strip_comment(line));
        if (rest.empty())
            continue;

        ScriptCommand c;
        c.line = line_number;
        // Each command carries the mode in force at its own line, so a later "coordinates" line
        // leaves earlier commands as they were.
        c.canvas = canvas;
        std::string_view word = next_word(rest);
        if (word == "coordinates") {
            std::string_view mode = next_word(rest);
            if ((mode != "window" && mode != "canvas") || !rest.empty())
                return fail("coordinates takes window or canvas (window pixels, or pixels of the 1280x720 layout)");
            // The mode lasts until the next "coordinates" line, and the line itself adds no
            // command.
            canvas = mode == "canvas";
            continue;
        } else if (word == "expect") {
            std::string_view what = next_word(rest);
            c.name = std::string(next_word(rest));
            if (what == "active" || what == "inactive") {
                c.op = what == "active" ? ScriptOp::ExpectActive : ScriptOp::ExpectInactive;
                if (c.name.empty() || !rest.empty())
                    return fail("expect " + std::string(what) + " takes NAME (the name of one scene object, without spaces)");
            } else if (what == "store") {
                c.op = ScriptOp::ExpectStore;
                std::string value(next_word(rest));
                char* end = nullptr;
                long v = value.empty() ? 0 : std::strtol(value.c_str(), &end, 10);
                // An empty value leaves `end` null, so it has to be tested before `end` is
                // compared. Negative integers are accepted here, unlike in number().
                if (c.name.empty() || value.empty() || end != value.c_str() + value.size() || v < std::numeric_limits<int>::min()
                    || v > std::numeric_limits<int>::max() || !rest.empty())
                    return fail("expect store takes KEY N (a stored key and the integer it must hold)");
                c.value = static_cast<int>(v);
            } else {
                return fail("expect takes active NAME, inactive NAME or store KEY N");
            }
        } else if (word == "wait") {
            auto v = numbers(rest, 1);
            if (!v || (*v)[0] > kLongestRunSeconds)
                return fail("wait takes SECONDS (a number of seconds from 0 to 86400, a day)");
            c.op = ScriptOp::Wait;
            c.seconds = (*v)[0];
        } else if (word == "tap" || word == "down" || word == "move" || word == "up") {
            auto v = numbers(rest, 2);
            if (!v || !fit_in_float(*v, 2))
                return fail(std::string(word) + " takes X Y (window pixels from the top left)");
            c.op = word == "tap" ? ScriptOp::Tap : word == "down" ? ScriptOp::Down : word == "move" ? ScriptOp::Move : ScriptOp::Up;
            c.x1 = static_cast<float>((*v)[0]);
            c.y1 = static_cast<float>((*v)[1]);
        } else if (word == "swipe") {
            // numbers() works on its own copy of `rest`, so the second try, without a duration,
            // starts from the same text.
            auto v = numbers(rest, 5);
            if (!v)
                v = numbers(rest, 4);
            // The duration is left out of the float check because it stays a double and has its
            // own limits below.
            if (!v || !fit_in_float(*v, 4))
                return fail("swipe takes X1 Y1 X2 Y2 [SECONDS] (window pixels from the top left)");
            c.op = ScriptOp::Swipe;
            c.x1 = static_cast<float>((*v)[0]);
            c.y1 = static_cast<float>((*v)[1]);
            c.x2 = static_cast<float>((*v)[2]);
            c.y2 = static_cast<float>((*v)[3]);
            c.seconds = v->size() == 5 ? (*v)[4] : kDefaultSwipeSeconds;
            // Zero is refused here, though "wait 0" is allowed.
            if (c.seconds <= 0 || c.seconds > kLongestRunSeconds)
                return fail("a swipe needs a duration above 0 seconds and at most 86400 (a day)");
        } else if (word == "click") {
            c.op = ScriptOp::Click;
            c.name = std::string(next_word(rest));
            if (c.name.empty() || !rest.empty())
                return fail("click takes NAME (the name of one scene object, without spaces)");
        } else if (word == "type") {
            c.op = ScriptOp::Type;
            c.name = std::string(next_word(rest));
            if (c.name.empty())
                return fail("type takes NAME TEXT... (the object with the text field, then its new text)");
            // The text may be empty, and spaces between its words are kept.
            c.text = std::string(rest);
        } else if (word == "keys" || word == "compose") {
            c.op = word == "keys" ? ScriptOp::Keys : ScriptOp::Compose;
            c.text = std::string(rest);
            if (c.op == ScriptOp::Keys && c.text.empty())
                return fail("keys takes TEXT (typed into the field being edited)");
        } else if (word == "key") {
            c.op = ScriptOp::Key;
            c.name = std::string(next_word(rest));
            if (!key_named(c.name) || !rest.empty())
                return fail("key takes escape or enter, or an editing key: left, right, home, end, backspace, delete (each also "
                            "with shift+), ctrl+a, ctrl+c, ctrl+x, ctrl+v");
        } else if (word == "screenshot") {
            c.op = ScriptOp::Screenshot;
            c.name = std::string(rest);
            if (c.name.empty())
                return fail("screenshot takes PATH (where to write the PNG)");
        } else if (word == "board") {
            auto v = numbers(rest, 1);
            // Comparing with the truncated value refuses fractions: 2.5 becomes 2, which differs.
            if (!v || (*v)[0] != static_cast<int>((*v)[0]) || (*v)[0] < 1 || (*v)[0] > 5)
                return fail("board takes N (the board to show, 1 to 5)");
            c.op = ScriptOp::Board;
            c.board = static_cast<int>((*v)[0]);
        } else if (word == "colours") {
            auto v = numbers(rest, 1);
            if (!v || (*v)[0] != static_cast<int>((*v)[0]) || (*v)[0] < 1 || (*v)[0] > 4)
                return fail("colours takes N (the board whose colour panel to open, 1 to 4)");
            c.op = ScriptOp::Colours;
            c.board = static_cast<int>((*v)[0]);
        } else if (word == "quit") {
            if (!rest.empty())
                return fail("quit takes nothing");
            c.op = ScriptOp::Quit;
        } else {
            return fail("unknown command \"" + std::string(word)
                + "\" (known: wait, tap, down, move, up, swipe, click, type, keys, compose, key, screenshot, board, colours, expect, coordinates, "
                  "quit)");
        }
        result.commands.push_back(std::move(c));
    }
    return result;
}

ScriptParseResult read_script(std::filesystem::path const& path)
{
    auto label = path.string();
    auto refuse = [&](std::string reason) { return ScriptParseResult { {}, "cannot read the script " + escaped(label) + ": " + reason }; };
    std::error_code error;
    auto status = std::filesystem::status(path, error);
    if (error)
        return refuse(error.message());
    if (status.type() == std::filesystem::file_type::directory)
        return refuse("it is a folder");
    // Checked before the file is opened, since opening a pipe could block until something writes
    // to it.
    if (status.type() != std::filesystem::file_type::regular)
        return refuse("it is not a regular file (a device, a pipe or a socket)");
    auto size = std::filesystem::file_size(path, error);
    if (error)
        return refuse(error.message());
    if (size > kLargestScript)
        return refuse("it is larger than " + std::to_string(kLargestScript >> 20) + " MB");
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    if (!in || !(text << in.rdbuf()) || in.bad())
        return refuse("it cannot be read");
    // Control characters in the path are escaped for the label, which opens every parse error.
    return parse_script(text.str(), escaped(label));
}

}

#include "backend/sdl/ScriptParser.h"

#include <cmath>
#include <cstdlib>
#include <optional>

namespace backend {

namespace {

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view strip_comment(std::string_view line)
{
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '#' && (i == 0 || is_space(line[i - 1])))
            return line.substr(0, i);
    }
    return line;
}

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
    rest = trim(rest);
    std::size_t end = 0;
    while (end < rest.size() && !is_space(rest[end]))
        ++end;
    std::string_view word = rest.substr(0, end);
    rest = trim(rest.substr(end));
    return word;
}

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
    if (out.size() != count)
        return std::nullopt;
    return out;
}

}

ScriptParseResult parse_script(std::string_view text, std::string_view file_label)
{
    ScriptParseResult result;
    int line_number = 0;
    while (!text.empty()) {
        auto nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view {} : text.substr(nl + 1);
        ++line_number;

        std::string_view rest = trim(strip_comment(line));
        if (rest.empty())
            continue;
        auto fail = [&](std::string reason) {
            result.commands.clear();
            result.error = std::string(file_label) + ":" + std::to_string(line_number) + ": " + reason;
            return result;
        };

        ScriptCommand c;
        c.line = line_number;
        std::string_view word = next_word(rest);
        if (word == "wait") {
            auto v = numbers(rest, 1);
            if (!v)
                return fail("wait takes SECONDS (a number of seconds, 0 or more)");
            c.op = ScriptOp::Wait;
            c.seconds = (*v)[0];
        } else if (word == "tap" || word == "down" || word == "move" || word == "up") {
            auto v = numbers(rest, 2);
            if (!v)
                return fail(std::string(word) + " takes X Y (window pixels from the top left)");
            c.op = word == "tap" ? ScriptOp::Tap : word == "down" ? ScriptOp::Down : word == "move" ? ScriptOp::Move : ScriptOp::Up;
            c.x1 = static_cast<float>((*v)[0]);
            c.y1 = static_cast<float>((*v)[1]);
        } else if (word == "swipe") {
            auto v = numbers(rest, 5);
            if (!v)
                v = numbers(rest, 4);
            if (!v)
                return fail("swipe takes X1 Y1 X2 Y2 [SECONDS] (window pixels from the top left)");
            c.op = ScriptOp::Swipe;
            c.x1 = static_cast<float>((*v)[0]);
            c.y1 = static_cast<float>((*v)[1]);
            c.x2 = static_cast<float>((*v)[2]);
            c.y2 = static_cast<float>((*v)[3]);
            c.seconds = v->size() == 5 ? (*v)[4] : kDefaultSwipeSeconds;
            if (c.seconds <= 0)
                return fail("a swipe needs a duration above 0 seconds");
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
            c.text = std::string(rest);
        } else if (word == "keys" || word == "compose") {
            c.op = word == "keys" ? ScriptOp::Keys : ScriptOp::Compose;
            c.text = std::string(rest);
            if (c.op == ScriptOp::Keys && c.text.empty())
                return fail("keys takes TEXT (typed into the field being edited)");
        } else if (word == "key") {
            c.op = ScriptOp::Key;
            c.name = std::string(next_word(rest));
            if ((c.name != "escape" && c.name != "enter") || !rest.empty())
                return fail("key takes escape or enter (the only keys a script can press)");
        } else if (word == "screenshot") {
            c.op = ScriptOp::Screenshot;
            c.name = std::string(rest);
            if (c.name.empty())
                return fail("screenshot takes PATH (where to write the PNG)");
        } else if (word == "board") {
            auto v = numbers(rest, 1);
            if (!v || (*v)[0] != static_cast<int>((*v)[0]) || (*v)[0] < 1 || (*v)[0] > 5)
                return fail("board takes N (the board to show, 1 to 5)");
            c.op = ScriptOp::Board;
            c.board = static_cast<int>((*v)[0]);
        } else if (word == "quit") {
            if (!rest.empty())
                return fail("quit takes nothing");
            c.op = ScriptOp::Quit;
        } else {
            return fail("unknown command \"" + std::string(word)
                + "\" (known: wait, tap, down, move, up, swipe, click, type, keys, compose, key, screenshot, board, quit)");
        }
        result.commands.push_back(std::move(c));
    }
    return result;
}

}

// Any bytes as an input script: the parser either accepts every line or names the first bad one,
// and what it accepts is what the runner can carry out (finite, non-negative times and positions,
// a swipe that takes time, names without spaces where a name is one word).

#include "FuzzCheck.h"

#include "backend/sdl/scripts/ScriptParser.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

bool usable_coordinate(float v) { return std::isfinite(v) && v >= 0; }

bool one_word(std::string const& s) { return !s.empty() && s.find_first_of(" \t\r\n") == std::string::npos; }

}

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size)
{
    std::string_view text(reinterpret_cast<char const*>(data), size);
    auto result = backend::parse_script(text, "fuzz.txt");

    if (!result.error.empty()) {
        FUZZ_CHECK(result.commands.empty(), "a failed parse keeps %zu commands", result.commands.size());
        FUZZ_CHECK(result.error.starts_with("fuzz.txt:"), "the error does not name the file: %s", result.error.c_str());
        return 0;
    }

    int previous_line = 0;
    for (auto const& c : result.commands) {
        FUZZ_CHECK(c.line > previous_line, "line %d after line %d", c.line, previous_line);
        previous_line = c.line;
        FUZZ_CHECK(std::isfinite(c.seconds) && c.seconds >= 0, "line %d: %g seconds", c.line, c.seconds);
        for (float v : { c.x1, c.y1, c.x2, c.y2 })
            FUZZ_CHECK(usable_coordinate(v), "line %d: coordinate %g", c.line, static_cast<double>(v));
        switch (c.op) {
        case backend::ScriptOp::Swipe:
            FUZZ_CHECK(c.seconds > 0, "line %d: a swipe of %g seconds", c.line, c.seconds);
            break;
        case backend::ScriptOp::Click:
        case backend::ScriptOp::Type:
            FUZZ_CHECK(one_word(c.name), "line %d: object name \"%s\"", c.line, c.name.c_str());
            break;
        case backend::ScriptOp::Key:
            FUZZ_CHECK(c.name == "escape" || c.name == "enter", "line %d: key \"%s\"", c.line, c.name.c_str());
            break;
        case backend::ScriptOp::Screenshot:
            FUZZ_CHECK(!c.name.empty(), "line %d: a screenshot without a path", c.line);
            break;
        default:
            break;
        }
    }
    return 0;
}

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rt {

// The UTF-16 units of a UTF-8 text, or nullopt when the text is not well-formed UTF-8 (a stray or
// truncated byte, an overlong form, an encoded surrogate, a code point above U+10FFFF).
std::optional<std::u16string> utf8_to_utf16(std::string_view utf8);

// The UTF-8 form of UTF-16 units. A lone surrogate, which no valid UTF-8 text produces, becomes
// U+FFFD.
std::string utf16_to_utf8(std::u16string_view utf16);

}

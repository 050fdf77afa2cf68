/*
 * Measures and rewrites text for messages. Both public functions walk a shrinking view and let one
 * decoder size the character at its front. A length of 0 ends the check with false; in the escaper
 * it turns a single byte into an escape, and decoding starts afresh at the byte after it.
 */
#include "backend/sdl/scripts/Printable.h"

#include <cstdint>

namespace backend {

namespace {

// The length of the printable character at the start of `text`, or 0 when it is a control
// character or not well-formed UTF-8.
std::size_t printable_length(std::string_view text)
{
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // Needs a non-empty `text`; both callers loop only while bytes remain.
    unsigned char lead = byte(0);
    if (lead < 0x80)
        return (lead >= 0x20 && lead != 0x7f) || lead == '\t' ? 1 : 0;
    std::size_t length = lead >= 0xc2 && lead <= 0xdf ? 2 : lead >= 0xe0 && lead <= 0xef ? 3 : lead >= 0xf0 && lead <= 0xf4 ? 4 : 0;
    if (length == 0 || text.size() < length)
        return 0;
    // Strips the length marker from the lead: for 0xe2 the mask is 0x7f >> 3 = 0x0f, which leaves
    // 0x02.
    std::uint32_t code = lead & (0x7f >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0) != 0x80)
            return 0;
        code = (code << 6) | (byte(i) & 0x3f);
    }
    // Indexed by length. A code below its entry was spelt with more bytes than it needs, such as
    // e0 80 80 for 0, and is refused.
    static constexpr std::uint32_t smallest[] = { 0, 0, 0x80, 0x800, 0x10000 };
    bool well_formed = code >= smallest[length] && code <= 0x10ffff && (code < 0xd800 || code > 0xdfff);
    bool control = code >= 0x80 && code <= 0x9f;
    return well_formed && !control ? length : 0;
}

}

bool is_printable(std::string_view text)
{
    while (!text.empty()) {
        auto length = printable_length(text);
        if (length == 0)
            return false;
        text.remove_prefix(length);
    }
    return true;
}

std::string escaped(std::string_view text)
{
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    while (!text.empty()) {
        auto length = printable_length(text);
        if (length > 0 && text[0] != '\\') {
            out.append(text.substr(0, length));
            text.remove_prefix(length);
            continue;
        }
        auto c = static_cast<unsigned char>(text[0]);
        // Doubled so that a backslash already in the text cannot be mistaken for the start of an
        // escape.
        if (c == '\\')
            out += "\\\\";
        else
            out += { '\\', 'x', hex[c >> 4], hex[c & 0xf] };
        text.remove_prefix(1);
    }
    return out;
}

}

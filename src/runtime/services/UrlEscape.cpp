#include "runtime/services/SystemServices.h"

namespace rt {

// The printable ASCII bytes that are written as "%xx" too. "(", ")", "*", "-", ".", "_" and "~"
// are left out on purpose: query parsers take them literally, so they stay readable in the address.
static constexpr std::string_view s_reserved = "@&;:<=>?\"'/\\!#%+$,{}|^[]`";

static bool needs_percent(unsigned char byte)
{
    return byte < 0x20 || byte > 0x7E || s_reserved.find(static_cast<char>(byte)) != std::string_view::npos;
}

std::string url_escape(std::string_view text)
{
    static constexpr char hex_digits[] = "0123456789abcdef";
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        if (byte == ' ') {
            escaped += '+';
        } else if (needs_percent(byte)) {
            escaped += '%';
            escaped += hex_digits[byte >> 4];
            escaped += hex_digits[byte & 0x0F];
        } else {
            escaped += c;
        }
    }
    return escaped;
}

}

// Any bytes as a query value: the escaped text is made of unreserved printable ASCII, "+" and
// "%xx" with lowercase hex only, and decoding it gives back the bytes exactly.

#include "FuzzCheck.h"

#include "runtime/services/SystemServices.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

int hex_value(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

}

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size)
{
    std::string_view text(reinterpret_cast<char const*>(data), size);
    std::string escaped = rt::url_escape(text);

    // Characters that a query parser might read as structure never appear raw.
    static constexpr std::string_view never_raw = " @&;:<=>?\"'/\\!#$,{}|^[]`";
    std::string decoded;
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        char c = escaped[i];
        auto byte = static_cast<unsigned char>(c);
        FUZZ_CHECK(byte >= 0x21 && byte <= 0x7E, "byte 0x%02x left raw at %zu", byte, i);
        FUZZ_CHECK(never_raw.find(c) == std::string_view::npos, "'%c' left raw at %zu", c, i);
        if (c == '+') {
            decoded += ' ';
        } else if (c == '%') {
            FUZZ_CHECK(i + 2 < escaped.size(), "a cut \"%%\" escape at %zu", i);
            int high = hex_value(escaped[i + 1]);
            int low = hex_value(escaped[i + 2]);
            FUZZ_CHECK(high >= 0 && low >= 0, "\"%%%c%c\" at %zu is not lowercase hex", escaped[i + 1], escaped[i + 2], i);
            decoded += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            decoded += c;
        }
    }
    FUZZ_CHECK(decoded == text, "decoding gives %zu bytes for %zu", decoded.size(), text.size());
    return 0;
}

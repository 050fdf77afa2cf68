// Any bytes as a typed team name. The first byte picks the language (English or Turkish, whose
// i rises to a dotted capital) and the space count carried over from earlier edits; the rest is the
// text. Tidying never moves, splits or removes a unit: a well-formed name comes back with as many
// 16-bit units, each one either as it was or raised to its own capital, surrogates untouched and
// nothing lowered; a name that is not well-formed UTF-8 comes back byte for byte with the count
// left alone.

#include "FuzzCheck.h"

#include "chooser/NameSide.h"
#include "platform/text/TextCaseIcu.h"
#include "runtime/text/Utf16.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size)
{
    if (size == 0)
        return 0;
    static rt::TextCaseIcu const english { "en_US" };
    static rt::TextCaseIcu const turkish { "tr_TR" };
    rt::TextCase const& text_case = (data[0] & 0x80) ? static_cast<rt::TextCase const&>(turkish) : english;
    std::int32_t const carried = data[0] & 0x07;
    std::string_view text(reinterpret_cast<char const*>(data + 1), size - 1);

    std::int32_t spaces = carried;
    std::string tidied = team_names::tidy(text, spaces, text_case);
    FUZZ_CHECK(spaces >= 0, "space count %d", spaces);

    auto before = rt::utf8_to_utf16(text);
    if (!before) {
        FUZZ_CHECK(tidied == text, "a name that is not UTF-8 changed (%zu bytes in, %zu out)", text.size(), tidied.size());
        FUZZ_CHECK(spaces == carried, "a name that is not UTF-8 moved the count from %d to %d", carried, spaces);
        return 0;
    }
    auto after = rt::utf8_to_utf16(tidied);
    FUZZ_CHECK(after.has_value(), "a well-formed name came back as malformed UTF-8");
    FUZZ_CHECK(after->size() == before->size(), "%zu units in, %zu out", before->size(), after->size());
    for (std::size_t i = 0; i < before->size(); ++i) {
        char16_t was = (*before)[i];
        char16_t now = (*after)[i];
        if (was == now)
            continue;
        FUZZ_CHECK(was < 0xD800 || was > 0xDFFF, "surrogate 0x%04x at %zu changed", static_cast<unsigned>(was), i);
        FUZZ_CHECK(now == text_case.upper_unit(was), "unit 0x%04x at %zu became 0x%04x, not its capital",
            static_cast<unsigned>(was), i, static_cast<unsigned>(now));
    }
    return 0;
}

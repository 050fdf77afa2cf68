#include "runtime/text/Utf16.h"

#include <unicode/ustring.h>

#include <climits>

namespace rt {

std::optional<std::u16string> utf8_to_utf16(std::string_view utf8)
{
    if (utf8.empty())
        return std::u16string {};
    if (utf8.size() > static_cast<std::size_t>(INT32_MAX))
        return std::nullopt;
    auto length = static_cast<int32_t>(utf8.size());
    // A UTF-8 text never has more UTF-16 units than bytes.
    std::u16string out(utf8.size(), u'\0');
    int32_t written = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8(out.data(), length, &written, utf8.data(), length, &status);
    if (U_FAILURE(status))
        return std::nullopt;
    out.resize(static_cast<std::size_t>(written));
    return out;
}

std::string utf16_to_utf8(std::u16string_view utf16)
{
    if (utf16.empty())
        return {};
    auto length = static_cast<int32_t>(utf16.size());
    // Three bytes per unit at most (a pair takes four bytes for two units).
    std::string out(utf16.size() * 3, '\0');
    int32_t written = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strToUTF8WithSub(out.data(), static_cast<int32_t>(out.size()), &written, utf16.data(), length, 0xFFFD, nullptr, &status);
    if (U_FAILURE(status))
        return {};
    out.resize(static_cast<std::size_t>(written));
    return out;
}

}

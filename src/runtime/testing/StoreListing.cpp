/*
 * Turns store entries into lines of text, spelling each value type differently so that look-alikes
 * stay distinct: the integer 3 gives 3, the float 3 gives 3f and the string 3 gives "3".
 */
#include "runtime/testing/StoreListing.h"

#include <cstdio>
#include <variant>

namespace rt {

namespace {

std::string value_text(PrefStoreMemory::Value const& value)
{
    if (auto const* number = std::get_if<std::int32_t>(&value))
        return std::to_string(*number);
    if (auto const* real = std::get_if<float>(&value)) {
        // Nine significant digits tell any two floats apart.
        char text[32];
        // For example, 0.1f comes out as 0.100000001f.
        std::snprintf(text, sizeof text, "%.9gf", static_cast<double>(*real));
        return text;
    }
    return "\"" + std::get<std::string>(value) + "\"";
}

}

std::vector<std::string> listing(PrefStoreMemory::Entries const& entries)
{
    std::vector<std::string> lines;
    lines.reserve(entries.size());
    for (auto const& [key, value] : entries)
        lines.push_back(key + " = " + value_text(value));
    return lines;
}

}

/*
 * Builds the outgoing score texts and reads a board number back from an object name. tweet_text
 * extends score_text, whose closing line feed puts the heading on its own line.
 */
#include "settings/ShareTexts.h"

#include <charconv>

namespace sharing {

std::string score_text(std::string_view blue_name, std::int32_t blue, std::string_view red_name, std::int32_t red)
{
    std::string text;
    text.append(blue_name).append(" - ").append(std::to_string(blue)).append("\n");
    text.append(red_name).append(" - ").append(std::to_string(red)).append("\n");
    return text;
}

std::string tweet_text(std::string_view blue_name, std::int32_t blue, std::string_view red_name, std::int32_t red,
    std::string_view ios_link, std::string_view playstore_link)
{
    std::string text = score_text(blue_name, blue, red_name, red);
    // A link the build does not have is left out with its line; without either, so is the heading.
    if (ios_link.empty() && playstore_link.empty())
        return text;
    text.append("Get the App:");
    if (!ios_link.empty())
        text.append("\niOS: ").append(ios_link);
    if (!playstore_link.empty())
        text.append("\nGoogle play: ").append(playstore_link);
    return text;
}

std::int32_t board_number(std::string_view name)
{
    std::int32_t n = 0;
    // from_chars skips no spaces and stops at the first character that doesn't fit: "4" gives 4,
    // while "4a" parses 4 but ends early and gives 0. A number too large for 32 bits sets `error`
    // and also gives 0.
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), n);
    if (error != std::errc {} || end != name.data() + name.size() || name.empty())
        return 0;
    return n;
}

}

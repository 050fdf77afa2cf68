#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The texts that sharing sends out, built from one board's names and scores.
namespace sharing {

// Two lines, blue first: "name - score", each ending in a line feed. Scores are written in
// decimal with a leading "-" when negative.
std::string score_text(std::string_view blue_name, std::int32_t blue, std::string_view red_name, std::int32_t red);

// The score text followed by the download links:
// "...Get the App:\niOS: <ios_link>\nGoogle play: <playstore_link>" (no line feed at the end). An
// empty link is left out with its line, and with both empty so is "Get the App:".
std::string tweet_text(std::string_view blue_name, std::int32_t blue, std::string_view red_name, std::int32_t red,
    std::string_view ios_link, std::string_view playstore_link);

// The board number that the live button's object name holds ("1".."5"), or 0 for anything that is
// not a plain decimal number.
std::int32_t board_number(std::string_view name);

}

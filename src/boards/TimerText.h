#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The texts of board 4's timer labels.
namespace timer_text {

inline constexpr char kZero[] = "00";
// The tick label counts from this down to 0 within each second, one tick every 0.05 s.
inline constexpr float kTicksPerSecond = 20;
// What the minutes label shows for a moment at the end of the time: the leading "0" of the
// two-digit text before "-1". The steps replace it by "00".
inline constexpr char kMinusOneMinute[] = "0-1";

// A value below 10 gets a leading "0" ("07", and "0-1" for -1); others are plain decimal.
inline std::string two_digits(std::int32_t value)
{
    return value < 10 ? "0" + std::to_string(value) : std::to_string(value);
}

// The label's value when the whole text is a decimal integer (an optional "-" and digits, within
// 32 bits), or nothing: "0-1", " 5", "5s", "+5" and "" are not numbers.
inline std::optional<std::int32_t> parse_whole(std::string_view text)
{
    std::int32_t value = 0;
    auto const* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

}

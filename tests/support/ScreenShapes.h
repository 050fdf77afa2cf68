#pragma once

#include <string>

namespace support {

// A screen of this many pixels.
struct ScreenShape {
    int width, height;
};

// Phones held both ways (20:9 and 19.5:9, and one at 3x seen at its point size), the reference,
// a tablet both ways, a 4K desktop, and the ends of the range: 21:9 both ways and the smallest
// window.
inline constexpr ScreenShape kScreenShapes[] = {
    { 2400, 1080 }, { 1080, 2400 }, { 1280, 720 }, { 720, 1280 }, { 1024, 768 }, { 768, 1024 }, { 390, 844 }, { 3840, 2160 },
    { 2520, 1080 }, { 1080, 2520 }, { 320, 480 },
};

inline std::string shape_name(ScreenShape s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

}

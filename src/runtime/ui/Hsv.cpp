/*
 * Converts colours between RGB and HSV by splitting the hue circle into six sectors, each with a
 * fixed order of channels. Orange (1, 0.5, 0) has sector 0.5 and hue 0.083; from_hsv() turns that
 * back into sector 0 with t = 0.5.
 */
#include "runtime/ui/Hsv.h"

#include <algorithm>

namespace rt {

Hsv to_hsv(Color c)
{
    float max = std::max({ c.r, c.g, c.b });
    float min = std::min({ c.r, c.g, c.b });
    float delta = max - min;
    Hsv out { 0, max > 0 ? delta / max : 0, max };
    // Greys and black stop here, before the divisions by delta.
    if (delta <= 0)
        return out;
    float sector;
    if (max == c.r)
        sector = (c.g - c.b) / delta;
    else if (max == c.g)
        sector = 2 + (c.b - c.r) / delta;
    else
        sector = 4 + (c.r - c.g) / delta;
    float h = sector / 6;
    // Hues between magenta and red come out negative: (1, 0, 0.5) gives -0.083, which becomes
    // 0.917.
    out.h = h < 0 ? h + 1 : h;
    return out;
}

Color from_hsv(Hsv hsv, float alpha)
{
    float h = std::clamp(hsv.h, 0.0f, 1.0f), s = std::clamp(hsv.s, 0.0f, 1.0f), v = std::clamp(hsv.v, 0.0f, 1.0f);
    float h6 = h >= 1 ? 0 : h * 6;
    // The cap keeps a hue just below 1 in the last sector should the product round up to 6.
    int sector = std::min(5, static_cast<int>(h6)); // h6 >= 0, so truncation is the floor
    float f = h6 - static_cast<float>(sector);
    float p = v * (1 - s);
    float q = v * (1 - s * f);
    float t = v * (1 - s * (1 - f));
    switch (sector) {
    case 0:
        return { v, t, p, alpha };
    case 1:
        return { q, v, p, alpha };
    case 2:
        return { p, v, t, alpha };
    case 3:
        return { p, q, v, alpha };
    case 4:
        return { t, p, v, alpha };
    default:
        return { v, p, q, alpha };
    }
}

}

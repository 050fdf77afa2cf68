#include "runtime/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace rt {

void Canvas::set_screen_size(int width, int height, float density)
{
    if (width <= 0 || height <= 0)
        return;
    auto w = static_cast<float>(width), h = static_cast<float>(height);
    bool upright = h > w;
    float reference_w = upright ? kReferenceShort : kReferenceLong;
    float reference_h = upright ? kReferenceLong : kReferenceShort;
    m_scale = std::min(w / reference_w, h / reference_h);
    m_density = density > 0 ? density : 1;
    // The reference side that fits is kept exactly, so that a screen of the reference's own shape
    // gets the reference canvas and not one a rounding step larger.
    Vec2 size { w / m_scale, h / m_scale };
    if (w / reference_w <= h / reference_h)
        size.x = reference_w;
    else
        size.y = reference_h;
    m_shape = { size, kTouchPoints * m_density / m_scale, m_scale };
}

int Shape::picture_side(float units, int most) const
{
    return std::clamp(static_cast<int>(std::lround(units * pixels)), 1, std::max(most, 1));
}

}

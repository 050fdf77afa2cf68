/*
 * Fits the reference canvas into the screen: 1920x1200 gives a scale of 1.5 and an offset of (0,
 * 60).
 */
#include "runtime/ui/Canvas.h"

#include <algorithm>

namespace rt {

void Canvas::set_screen_size(int width, int height)
{
    // A size without area keeps the previous fit, so the scale that screen_to_canvas() divides by
    // stays above zero.
    if (width <= 0 || height <= 0)
        return;
    m_scale = std::min(width / kWidth, height / kHeight);
    m_offset = { (width - kWidth * m_scale) / 2.0f, (height - kHeight * m_scale) / 2.0f };
}

}

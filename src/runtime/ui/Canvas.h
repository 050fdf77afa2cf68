#pragma once

#include "runtime/math/Math.h"

namespace rt {

// The 1280x720 reference canvas that scenes are laid out on, scaled uniformly into the screen and
// centred (letterboxed). Both spaces have the origin at the bottom left and y up.
class Canvas {
public:
    static constexpr float kWidth = 1280;
    static constexpr float kHeight = 720;

    void set_screen_size(int width, int height);
    float scale() const { return m_scale; }
    Vec2 offset() const { return m_offset; }

    Vec2 screen_to_canvas(Vec2 screen) const { return { (screen.x - m_offset.x) / m_scale, (screen.y - m_offset.y) / m_scale }; }
    Vec2 canvas_to_screen(Vec2 canvas) const { return { canvas.x * m_scale + m_offset.x, canvas.y * m_scale + m_offset.y }; }

private:
    float m_scale { 1 };
    Vec2 m_offset {};
};

}

#pragma once

#include "runtime/math/Math.h"

namespace rt {

// The shape of the canvas that scenes lay themselves out on, handed to every layout rule (see
// rt::Layout): its size in canvas units, the smallest side a control may have to be easy to
// touch there, and how many screen pixels a canvas unit covers (so a picture painted at its size
// times `pixels` is sharp on a 4K desktop or a 3x phone instead of scaled up).
struct Shape {
    Vec2 size { 1280, 720 };
    float touch { 44 };
    float pixels { 1 };

    // A picture side for `units` canvas units at this shape's pixel density: whole pixels, at least
    // one, and never past `most` (what one texture of the renderer surely holds).
    int picture_side(float units, int most = 4096) const;

    float width() const { return size.x; }
    float height() const { return size.y; }
    Vec2 centre() const { return { size.x / 2, size.y / 2 }; }
    // Taller than wide: a phone held upright, a tablet in portrait.
    bool upright() const { return size.y > size.x; }
    bool operator==(Shape const&) const = default;
};

// The canvas that scenes are laid out on, filling the whole screen. It is the 1280x720 reference
// (720x1280 on an upright screen) scaled uniformly until it fits, then stretched along the
// screen's longer way to fill it: 1280 units wide and 720 or more high on a landscape screen
// narrower than 16:9, 720 high and 1280 or more wide on a wider one, 720 or more wide and 1280 or
// more high upright. So a thing laid out in reference units never gets smaller than on the
// reference screen of the same short side, and nothing is ever letterboxed.
//
// Both spaces have the origin at the bottom left and y up; a canvas unit is scale() screen pixels.
class Canvas {
public:
    static constexpr float kReferenceLong = 1280;
    static constexpr float kReferenceShort = 720;
    // The smallest side of a control that a finger hits reliably, in points (a point is one
    // screen pixel at a pixel density of 1).
    static constexpr float kTouchPoints = 44;

    // `density` is screen pixels per point: 1 on an ordinary desktop, 2 on a high-DPI one, the
    // browser's device pixel ratio on a phone.
    void set_screen_size(int width, int height, float density = 1);

    float scale() const { return m_scale; }
    float density() const { return m_density; }
    Vec2 size() const { return m_shape.size; }
    float width() const { return m_shape.size.x; }
    float height() const { return m_shape.size.y; }
    Vec2 centre() const { return m_shape.centre(); }
    Shape const& shape() const { return m_shape; }

    Vec2 screen_to_canvas(Vec2 screen) const { return { screen.x / m_scale, screen.y / m_scale }; }
    Vec2 canvas_to_screen(Vec2 canvas) const { return { canvas.x * m_scale, canvas.y * m_scale }; }

private:
    float m_scale { 1 };
    float m_density { 1 };
    Shape m_shape {};
};

}

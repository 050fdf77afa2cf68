#pragma once

#include "runtime/math/Math.h"
#include "runtime/scene/SceneObject.h"

#include <algorithm>
#include <ostream>
#include <string>

namespace support {

// A rectangle of the canvas (y up), as the layout tests compare them: half a canvas unit either
// way counts as the same place, so a shared edge is no overlap and an edge on the screen's border
// is inside it.
struct CanvasBox {
    static constexpr float kSlack = 0.5f;

    float x0 { 0 }, y0 { 0 }, x1 { 0 }, y1 { 0 };
    float width() const { return x1 - x0; }
    float height() const { return y1 - y0; }
    rt::Vec2 centre() const { return { (x0 + x1) / 2, (y0 + y1) / 2 }; }
    // Whether `o` lies inside, `margin` in from every edge.
    bool contains(CanvasBox const& o, float margin = 0) const
    {
        return o.x0 >= x0 + margin - kSlack && o.y0 >= y0 + margin - kSlack && o.x1 <= x1 - margin + kSlack && o.y1 <= y1 - margin + kSlack;
    }
    bool inside(CanvasBox const& o, float margin = 0) const { return o.contains(*this, margin); }
    bool overlaps(CanvasBox const& o) const { return x0 < o.x1 - kSlack && o.x0 < x1 - kSlack && y0 < o.y1 - kSlack && o.y0 < y1 - kSlack; }
    CanvasBox joined(CanvasBox const& o) const { return { std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1) }; }
};

inline std::ostream& operator<<(std::ostream& out, CanvasBox const& b)
{
    return out << "[" << b.x0 << "," << b.y0 << " .. " << b.x1 << "," << b.y1 << "]";
}

// The canvas rectangle an object covers, as its transforms place it (flat on the screen).
inline CanvasBox box_of(rt::SceneObject const& o)
{
    auto const& r = o.rect();
    auto m = o.transform().world_matrix();
    float x0 = -r.pivot.x * r.width, y0 = -r.pivot.y * r.height;
    rt::Vec3 a = m.apply({ x0, y0, 0 }), b = m.apply({ x0 + r.width, y0 + r.height, 0 });
    return { std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y) };
}

// "Canvas/ScoreBoards/ScoreBoard1/Blue": the object's names from its root down.
inline std::string path_of(rt::SceneObject const& o)
{
    std::string path = o.name();
    for (auto* p = o.parent(); p; p = p->parent())
        path = p->name() + "/" + path;
    return path;
}

}

#pragma once

#include "runtime/math/Math.h"
#include "runtime/ui/Picture.h"

#include <functional>
#include <initializer_list>
#include <vector>

namespace rt {
class Image;
class SceneObject;
class Text;
}

namespace content {

// A score display built at its size on the reference canvas, placed again at any size: every
// object of the parts' subtrees keeps its proportions, its position, rectangle, text size and
// corner radius all scaled alike, and each picture given a painter is painted again for the size
// it then has, so the display looks as it does on the reference, only larger or smaller, and
// never a picture stretched. The roots lie in one parent's space and keep their places around a
// centre, which a layout moves.
//
// It records the geometry when made, so make it once the parts are built. Geometry a clip keys
// (a tile's position in its holder, an animated scale) is the clip's to place: place() writes
// positions and sizes, never a scale or a rotation, and a clip that moves things is rebuilt for
// the same scale by whoever owns it.
class ScaledParts {
public:
    // Paints a picture `width` x `height` canvas units at `pixels_per_unit` pixels to the unit.
    using Paint = std::function<rt::PictureRef(int width, int height, float pixels_per_unit)>;

    ScaledParts(std::initializer_list<rt::SceneObject*> roots, rt::Vec2 centre);

    // `image` (one of the parts) shows the picture `paint` paints for a size.
    void repaint(rt::Image& image, Paint paint);

    // The parts at `scale` times their built size, their centre at `centre`, their pictures
    // painted for the screen's `pixels_per_unit` (rt::Shape::pixels).
    void place(rt::Vec2 centre, float scale, float pixels_per_unit);

private:
    struct Part {
        rt::SceneObject* object;
        bool root;
        rt::Vec3 at;
        rt::Vec2 size;
        rt::Text* text;
        float font;
        rt::Image* image;
        float radius;
    };
    struct Painted {
        rt::Image* image;
        Paint paint;
    };

    void record(rt::SceneObject&, bool root);

    rt::Vec2 m_centre;
    std::vector<Part> m_parts;
    std::vector<Painted> m_painted;
};

}

#pragma once

#include "runtime/math/Math.h"
#include "runtime/ui/Canvas.h"

#include <SDL_render.h>

#include <optional>
#include <vector>

namespace backend {

// A local rectangle of a scene object to draw: its corners in the object's space (y up), the
// texture coordinates of its top-left and bottom-right corners, and the vertex colours at its top
// and bottom edge (tint and alpha; a vertical gradient when they differ).
struct Quad {
    float x0 { 0 }, y0 { 0 }, x1 { 0 }, y1 { 0 };
    float u0 { 0 }, v0 { 0 }, u1 { 1 }, v1 { 1 };
    SDL_Color top { 255, 255, 255, 255 };
    SDL_Color bottom { 255, 255, 255, 255 };
    // Round the position to whole pixels when the quad lands flat and unrotated, so text rendered
    // at its real pixel size maps texel to pixel.
    bool snap { false };
    // The larger side of the texture in texels (0 without a texture); see kSoftwareTriangleLimit.
    int texture_extent { 0 };
    // The part of the quad that is drawn, in fractions of its width and height from its top-left
    // corner, texture coordinates and colours following: a text's ink without the empty texels
    // around it. Snapping and strips are worked out for the whole quad, so the part lands exactly
    // where it lies in the whole.
    SDL_FRect part { 0, 0, 1, 1 };
};

struct Mesh {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    void clear()
    {
        vertices.clear();
        indices.clear();
    }
};

// Maps canvas space to renderer pixels: the canvas is seen by a camera at a fixed distance (1.6
// reference canvas widths), so anything rotated out of the screen plane is drawn in perspective, then scaled
// into the output with y flipped to SDL's top-left origin. The camera looks straight
// at the vanishing point, the canvas centre unless set: the renderer puts it on the pivot of the
// object that tilts, so a card turning anywhere on the canvas turns as a symmetric trapezoid rather
// than a slanted one. Points in the screen plane (z = 0) land exactly where the canvas mapping puts
// them.
class Projection {
public:
    static constexpr float kCameraDistance = 1.6f * rt::Canvas::kReferenceLong;
    // SDL 2.26's software triangle filler overflows its fixed-point sums when a textured triangle's
    // area in pixels times its texture's height passes about 2^28, and then reads outside the
    // texture. Cutting quads so that area times texture extent stays under this keeps a 4x margin.
    static constexpr double kSoftwareTriangleLimit = 67108864.0; // 2^26

    enum class Triangles { Any, SoftwareSafe };

    Projection(rt::Canvas const& canvas, int output_height, Triangles = Triangles::Any);

    void set_vanishing_point(rt::Vec2 canvas_point) { m_vanishing = canvas_point; }
    rt::Vec2 vanishing_point() const { return m_vanishing; }

    // Renderer pixels of a canvas point, or nullopt when it is at or behind the camera.
    std::optional<SDL_FPoint> to_pixels(rt::Vec3 canvas_point) const;

    // Appends the triangles of `quad` as placed by `world`. Appends nothing and returns false when
    // there is nothing to see: a zero size or scale, a quad seen edge-on, or one reaching behind
    // the camera. A quad that is not parallel to the screen is cut into strips so that textures
    // and gradients follow the perspective instead of bending along the triangle diagonal.
    // `outline`, when given, is set to the quad's rectangle in pixels when it lands flat and
    // axis-aligned on the screen (however it was cut), and cleared otherwise.
    bool append(rt::Affine const& world, Quad const& quad, Mesh& out, std::optional<SDL_FRect>* outline = nullptr) const;

private:
    rt::Canvas m_canvas;
    rt::Vec2 m_vanishing;
    float m_output_height;
    Triangles m_triangles;
};

}

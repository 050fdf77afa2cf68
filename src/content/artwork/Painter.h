#pragma once

#include "runtime/math/Math.h"
#include "runtime/ui/Picture.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace content {

// How much of each pixel a shape covers, 0 to 255, row-major from the top: what a font
// rasteriser gives for a line of text.
struct CoverageMask {
    int width { 0 };
    int height { 0 };
    std::vector<std::uint8_t> coverage;
};

// An axis-aligned box in picture pixels: x to the right, y downwards from the top row.
struct Box {
    float x { 0 };
    float y { 0 };
    float w { 0 };
    float h { 0 };

    rt::Vec2 centre() const { return { x + w / 2, y + h / 2 }; }
    Box inset(float d) const { return { x + d, y + d, w - 2 * d, h - 2 * d }; }
    Box moved(float dx, float dy) const { return { x + dx, y + dy, w, h }; }
};

// A tiny software painter for the pictures the scenes draw in code: fills, gradients, soft glows
// and shadows, and anti-aliased circles, rounded rectangles and gears. Coordinates are picture
// units with row 0 at the top, as rt::Picture stores them: a unit is a pixel unless set_unit()
// says otherwise, so that a picture painted for a dense screen (more pixels to each canvas unit)
// keeps the same drawing and only gains detail; edges stay anti-aliased over one pixel. Shapes are composited "over" what is
// already there, in the order they are painted; the edge of every shape is anti-aliased by its
// distance to the outline, so pictures stay smooth when the back end scales them.
class Painter {
public:
    Painter(int width, int height);
    // A painter over rows [first_row, first_row + rows) of a picture of width x height: shapes
    // are given in the whole picture's pixels as ever, and only what falls in the band is kept.
    // Every pixel comes out as the whole picture's painter would paint it.
    Painter(int width, int height, int first_row, int rows);

    // The whole picture's size in pixels.
    int width() const { return m_width; }
    int height() const { return m_height; }
    // Pixels to a unit of every length given to the painter (1 unless set).
    void set_unit(float pixels) { m_unit = pixels > 0 ? pixels : 1; }
    float unit() const { return m_unit; }
    // The whole picture's size in units.
    rt::Vec2 size() const { return { static_cast<float>(m_width) / m_unit, static_cast<float>(m_height) / m_unit }; }

    // Replaces every pixel (no compositing).
    void clear(rt::Color);
    // Over the whole picture: `top` at row 0 to `bottom` at the last row.
    void vertical_gradient(rt::Color top, rt::Color bottom);
    // A soft light: `colour` at the centre fading smoothly to nothing at `radius`.
    void glow(rt::Vec2 centre, float radius, rt::Color colour);
    // Darkens towards the edges: `strength` is the added black at the corners (0..1).
    void vignette(float strength);
    // Thin diagonal stripes over the whole picture, for texture.
    void diagonal_stripes(float spacing, float thickness, rt::Color);

    void fill_rect(Box, rt::Color);
    void fill_rounded_rect(Box, float radius, rt::Color);
    // Top colour at the box's top edge, bottom colour at its bottom edge.
    void fill_rounded_rect(Box, float radius, rt::Color top, rt::Color bottom);
    // A rounded rectangle's outline band of `thickness` pixels just inside the edge.
    void stroke_rounded_rect(Box, float radius, float thickness, rt::Color);
    // A rounded rectangle whose edge is blurred over `blur` pixels (a drop shadow).
    void soft_rounded_rect(Box, float radius, float blur, rt::Color);
    void fill_circle(rt::Vec2 centre, float radius, rt::Color);
    // A gear: a body of radius `body`, `teeth` rounded teeth reaching `outer`, and a hole.
    void fill_gear(rt::Vec2 centre, float body, float outer, int teeth, float hole, rt::Color);
    // `colour` wherever the mask covers, with the mask's top left pixel at pixel (x, y) (a mask is
    // pixels, whatever the unit); the parts of the mask outside the picture are left out.
    void fill_mask(CoverageMask const&, int x, int y, rt::Color);

    // The finished picture, converted to straight-alpha RGBA bytes (a whole picture's painter).
    rt::PictureRef finish() const;
    // The band's rows, converted to straight-alpha RGBA bytes, into the whole picture's `rgba`.
    void write_rows(std::span<std::uint8_t> rgba) const;

private:
    // Composites paint(px, py) scaled by coverage(px, py) into every pixel of `bounds`; px and py
    // are the pixel's centre.
    template<typename Paint, typename Coverage>
    void shade(Box bounds, Paint const&, Coverage const&);
    void blend(int x, int y, rt::Color, float coverage);

    int m_width;
    int m_height;
    int m_first_row;
    int m_rows;
    float m_unit { 1 };
    std::vector<float> m_pixels; // premultiplied RGBA of the band's rows, row-major from the top
};

// The version of every picture painted here (see rt::PictureName): raised whenever a painting or
// the painter's arithmetic changes, so that no run shows pixels an older build cached.
inline constexpr std::uint32_t kPaintingVersion = 1;

// How a painted picture is painted: every shape of the whole picture, into a Painter that may
// cover only a band of its rows.
using Painting = std::function<void(Painter&)>;

// A painted picture (see rt::Picture): nothing is painted until the pixels are first needed, and
// they are painted again if asked for after the back end has taken them. `paint` is called once
// for each band of rows, several bands at once on worker threads for a large picture, so it must
// paint the same every time and write nothing but the painter.
rt::PictureRef painted(rt::PictureName, int width, int height, Painting paint);
// A painted picture `units` wide and high (canvas units, as the scene shows it) at
// `pixels_per_unit` pixels to the unit, whole pixels and at most kLargestPictureSide a side:
// `paint` paints in units into a painter whose unit is set so. At a density other than 1 the name
// gets the density, so each density is its own picture in the store of painted pixels.
inline constexpr int kLargestPictureSide = 4096;
rt::PictureRef painted_at(rt::PictureName, rt::Vec2 units, float pixels_per_unit, Painting paint);
// The pixels `paint` gives, painted in bands as painted() paints them, into `rgba`.
void paint_in_bands(Painting const& paint, std::span<std::uint8_t> rgba, int width, int height, float unit = 1);

}

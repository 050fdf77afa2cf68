/*
 * Paints pictures in software: each shape is a formula that gives a pixel its coverage, composited
 * in call order into premultiplied float RGBA. Most drawing goes through shade(), which clips to
 * the painter's band of rows and hands covered pixels to blend(); fill_mask() calls blend() itself
 * and clear() writes the buffer directly. paint_in_bands() runs the whole painting once per band,
 * each on a painter of its own, and write_rows() puts the band in its place in the shared bytes.
 * painted() and painted_at() wrap this in a function that the picture keeps for when its pixels
 * are needed.
 */
#include "content/artwork/Painter.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <thread>
#include <utility>

namespace content {

namespace {

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Eases from 0 at edge0 to 1 at edge1 with no slope at either end, so a fade shows no line where
// it starts or stops. The edges must differ, since their difference is the divisor.
float smoothstep(float edge0, float edge1, float x)
{
    float t = clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

// Coverage of a pixel whose centre lies at signed distance d from an outline (negative inside):
// a one-pixel ramp across the edge.
float edge_coverage(float d) { return clamp01(0.5f - d); }

// Signed distance from p to a rounded rectangle.
float rounded_rect_distance(rt::Vec2 p, Box box, float radius)
{
    // The box is symmetric, so the point is folded into one quadrant and q is its offset from the
    // corner arc's centre. For a 100 x 40 box with radius 10, a point 50 right of the centre has q
    // = (10, -10), which gives 10 + 0 - 10 = 0, on the edge; the centre has q = (-40, -10), which
    // gives -20, the depth below the nearest edge.
    float hw = box.w / 2, hh = box.h / 2;
    // A radius above half the shorter side would push the arc centres past the middle, so it stops
    // there and the short sides become half circles.
    radius = std::min({ radius, hw, hh });
    rt::Vec2 c = box.centre();
    float qx = std::abs(p.x - c.x) - (hw - radius);
    float qy = std::abs(p.y - c.y) - (hh - radius);
    float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    float inside = std::min(std::max(qx, qy), 0.0f);
    return outside + inside - radius;
}

Box grown(Box b, float d) { return { b.x - d, b.y - d, b.w + 2 * d, b.h + 2 * d }; }

// A band's working pixels: 16 rows of a full-screen picture, about 330 KB.
constexpr std::size_t kBandPixels = 1280 * 16;
// Threads that paint one picture, and the pixels that make another thread worth starting.
constexpr std::size_t kMostPaintThreads = 6;
constexpr std::size_t kPixelsPerThread = 64 * 1024;

}

Painter::Painter(int width, int height)
    : Painter(width, height, 0, height)
{
}

// The buffer is sized from m_rows, and m_rows from m_first_row, so the members must stay declared
// in this order. A band that runs past the bottom is shortened: 16 rows from row 96 of a 100-row
// picture keep 4. The pixels start fully transparent.
Painter::Painter(int width, int height, int first_row, int rows)
    : m_width(width)
    , m_height(height)
    , m_first_row(std::clamp(first_row, 0, std::max(height, 0)))
    , m_rows(std::clamp(rows, 0, std::max(height, 0) - m_first_row))
    , m_pixels(static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(m_rows) * 4, 0.0f)
{
}

// Source-over on premultiplied values. The caller must have clipped x and y to the picture and the
// band, because the index isn't checked here.
void Painter::blend(int x, int y, rt::Color c, float coverage)
{
    float a = c.a * coverage;
    if (a <= 0)
        return;
    float* px = &m_pixels[(static_cast<std::size_t>(y - m_first_row) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)) * 4];
    // White at half coverage over opaque black gives 0.5 in each colour channel and 0.5 + 1 * 0.5
    // = 1 in alpha.
    float keep = 1 - a;
    px[0] = c.r * a + px[0] * keep;
    px[1] = c.g * a + px[1] * keep;
    px[2] = c.b * a + px[2] * keep;
    px[3] = a + px[3] * keep;
}

template<typename Paint, typename Coverage>
void Painter::shade(Box bounds, Paint const& paint, Coverage const& coverage)
{
    // Bounds are in whole-picture pixels and are rounded outwards, then cut to the band. Coverage
    // and paint see the same pixel centres whichever band is being painted, which is what makes
    // neighbouring bands join without a seam.
    int x0 = std::max(0, static_cast<int>(std::floor(bounds.x)));
    int y0 = std::max(m_first_row, static_cast<int>(std::floor(bounds.y)));
    int x1 = std::min(m_width, static_cast<int>(std::ceil(bounds.x + bounds.w)));
    int y1 = std::min(m_first_row + m_rows, static_cast<int>(std::ceil(bounds.y + bounds.h)));
    for (int y = y0; y < y1; ++y) {
        float py = static_cast<float>(y) + 0.5f;
        for (int x = x0; x < x1; ++x) {
            float px = static_cast<float>(x) + 0.5f;
            float cov = coverage(px, py);
            // Skips the paint function for pixels the shape doesn't touch.
            if (cov > 0)
                blend(x, y, paint(px, py), cov);
        }
    }
}

void Painter::clear(rt::Color c)
{
    for (std::size_t i = 0; i < m_pixels.size(); i += 4) {
        // Colours are stored multiplied by alpha, as blend() expects to find them.
        m_pixels[i] = c.r * c.a;
        m_pixels[i + 1] = c.g * c.a;
        m_pixels[i + 2] = c.b * c.a;
        m_pixels[i + 3] = c.a;
    }
}

void Painter::vertical_gradient(rt::Color top, rt::Color bottom)
{
    // The height of the whole picture, not of the band, or the gradient would start again in each
    // band. It is already in pixels, so m_unit plays no part.
    float h = static_cast<float>(m_height);
    shade(
        { 0, 0, static_cast<float>(m_width), h }, [&](float, float py) { return rt::lerp(top, bottom, py / h); },
        [](float, float) { return 1.0f; });
}

namespace {

Box scaled(Box b, float k) { return { b.x * k, b.y * k, b.w * k, b.h * k }; }

}

void Painter::glow(rt::Vec2 centre, float radius, rt::Color colour)
{
    centre = { centre.x * m_unit, centre.y * m_unit };
    radius *= m_unit;
    shade(
        { centre.x - radius, centre.y - radius, 2 * radius, 2 * radius }, [&](float, float) { return colour; },
        [&](float px, float py) {
            float t = std::hypot(px - centre.x, py - centre.y) / radius;
            if (t >= 1)
                return 0.0f;
            // The squared falloff reaches the radius with no slope, so the light has no visible
            // rim. Halfway out it is (1 - 0.25)² = 0.5625.
            float falloff = 1 - t * t;
            return falloff * falloff;
        });
}

void Painter::vignette(float strength)
{
    float w = static_cast<float>(m_width), h = static_cast<float>(m_height);
    shade(
        { 0, 0, w, h }, [](float, float) { return rt::Color { 0, 0, 0, 1 }; },
        [&](float px, float py) {
            float nx = (px / w - 0.5f) * 2, ny = (py / h - 0.5f) * 2;
            // Scaled so that a corner is at 1 and the middle of a side at about 0.71. Up to 0.35
            // nothing is darkened, and the middle of a side gets about 0.57 of the strength.
            float r = std::sqrt((nx * nx + ny * ny) / 2);
            return strength * smoothstep(0.35f, 1.0f, r);
        });
}

void Painter::diagonal_stripes(float spacing, float thickness, rt::Color colour)
{
    spacing *= m_unit;
    thickness *= m_unit;
    float w = static_cast<float>(m_width), h = static_cast<float>(m_height);
    shade(
        { 0, 0, w, h }, [&](float, float) { return colour; },
        [&](float px, float py) {
            // px + py is constant along a diagonal, so its remainder places the pixel within one
            // period. The stripe sits in the middle of the period, away from the jump where the
            // remainder wraps.
            float along = std::fmod(px + py, spacing);
            // The sum grows by the square root of 2 for each pixel moved straight across a stripe,
            // so dividing turns it into a true distance. A spacing of 20 therefore puts stripes
            // about 14.1 pixels apart.
            float d = std::abs(along - spacing / 2) / std::numbers::sqrt2_v<float> - thickness / 2;
            return edge_coverage(d);
        });
}

void Painter::fill_rect(Box box, rt::Color colour) { fill_rounded_rect(box, 0, colour); }

void Painter::fill_rounded_rect(Box box, float radius, rt::Color colour)
{
    // The box and radius go on unscaled; the gradient overload applies m_unit, so scaling here as
    // well would apply it twice.
    fill_rounded_rect(box, radius, colour, colour);
}

void Painter::fill_rounded_rect(Box box, float radius, rt::Color top, rt::Color bottom)
{
    box = scaled(box, m_unit);
    radius *= m_unit;
    // The extra pixel around the box holds the outer half of the anti-aliased edge. Rows there lie
    // beyond the gradient's ends, hence the clamp.
    shade(
        grown(box, 1), [&](float, float py) { return rt::lerp(top, bottom, clamp01((py - box.y) / box.h)); },
        [&](float px, float py) { return edge_coverage(rounded_rect_distance({ px, py }, box, radius)); });
}

void Painter::stroke_rounded_rect(Box box, float radius, float thickness, rt::Color colour)
{
    box = scaled(box, m_unit);
    radius *= m_unit;
    thickness *= m_unit;
    shade(
        grown(box, 1), [&](float, float) { return colour; },
        [&](float px, float py) {
            // With a thickness of 2, a pixel at d = -1 is fully covered, one at -2 is half
            // covered, and one at -3 is left out by the second term.
            float d = rounded_rect_distance({ px, py }, box, radius);
            // Inside the outline and no deeper than the band.
            return std::min(edge_coverage(d), edge_coverage(-d - thickness));
        });
}

void Painter::soft_rounded_rect(Box box, float radius, float blur, rt::Color colour)
{
    box = scaled(box, m_unit);
    radius *= m_unit;
    blur *= m_unit;
    shade(
        grown(box, blur), [&](float, float) { return colour; },
        [&](float px, float py) {
            float d = rounded_rect_distance({ px, py }, box, radius);
            // The fade runs from half a blur inside the outline to a whole blur outside, where the
            // grown bounds end, so the shadow isn't cut off. On the outline itself about 0.74 of
            // the colour remains.
            return 1 - smoothstep(-blur * 0.5f, blur, d);
        });
}

void Painter::fill_circle(rt::Vec2 centre, float radius, rt::Color colour)
{
    centre = { centre.x * m_unit, centre.y * m_unit };
    radius *= m_unit;
    shade(
        { centre.x - radius - 1, centre.y - radius - 1, 2 * radius + 2, 2 * radius + 2 }, [&](float, float) { return colour; },
        [&](float px, float py) { return edge_coverage(std::hypot(px - centre.x, py - centre.y) - radius); });
}

void Painter::fill_gear(rt::Vec2 centre, float body, float outer, int teeth, float hole, rt::Color colour)
{
    centre = { centre.x * m_unit, centre.y * m_unit };
    body *= m_unit;
    outer *= m_unit;
    hole *= m_unit;
    float pi = std::numbers::pi_v<float>;
    // A tooth takes half of its share of the body's circumference, and the gap the other half: a
    // body of 40 with 8 teeth gives about 15.7. The tooth's box begins two pixels inside the body
    // so that the two overlap.
    float tooth_width = 2 * pi * body / static_cast<float>(teeth) * 0.5f;
    // Each tooth is a rounded box in its own frame: u along the tooth's radius, v across it.
    Box tooth { body - 2, -tooth_width / 2, outer - body + 2, tooth_width };
    float tooth_radius = tooth_width * 0.3f;
    shade(
        { centre.x - outer - 1, centre.y - outer - 1, 2 * outer + 2, 2 * outer + 2 }, [&](float, float) { return colour; },
        [&](float px, float py) {
            float dx = px - centre.x, dy = py - centre.y;
            float rho = std::hypot(dx, dy);
            float d = rho - body;
            for (int i = 0; i < teeth; ++i) {
                float a = 2 * pi * static_cast<float>(i) / static_cast<float>(teeth);
                // Turns the pixel by the tooth's angle into the tooth's own frame, so one box
                // serves for each of them. The smallest distance is the union of body and teeth.
                float u = dx * std::cos(a) + dy * std::sin(a);
                float v = -dx * std::sin(a) + dy * std::cos(a);
                d = std::min(d, rounded_rect_distance({ u, v }, tooth, tooth_radius));
            }
            // The hole is cut after the union: inside it hole - rho is positive, and the maximum
            // puts the pixel outside the gear.
            d = std::max(d, hole - rho);
            return edge_coverage(d);
        });
}

void Painter::fill_mask(CoverageMask const& mask, int x, int y, rt::Color colour)
{
    for (int my = 0; my < mask.height; ++my) {
        int py = y + my;
        // blend() doesn't check its coordinates, so rows outside the band and columns outside the
        // picture are dropped here.
        if (py < m_first_row || py >= m_first_row + m_rows)
            continue;
        for (int mx = 0; mx < mask.width; ++mx) {
            int px = x + mx;
            if (px < 0 || px >= m_width)
                continue;
            auto cov = mask.coverage[static_cast<std::size_t>(my) * static_cast<std::size_t>(mask.width) + static_cast<std::size_t>(mx)];
            if (cov > 0)
                blend(px, py, colour, static_cast<float>(cov) / 255.0f);
        }
    }
}

void Painter::write_rows(std::span<std::uint8_t> rgba) const
{
    auto to_byte = [](float v) { return static_cast<std::uint8_t>(std::lround(clamp01(v) * 255.0f)); };
    // `rgba` is the whole picture, and each band writes from its own first row, so painters of
    // separate bands can write at the same time. A buffer too short for the band is left
    // untouched.
    std::size_t from = static_cast<std::size_t>(m_first_row) * static_cast<std::size_t>(m_width) * 4;
    if (rgba.size() < from + m_pixels.size())
        return;
    std::uint8_t* out = rgba.data() + from;
    for (std::size_t i = 0; i < m_pixels.size(); i += 4) {
        float a = m_pixels[i + 3];
        // Undoes the premultiplication; a fully transparent pixel becomes zeros instead of a
        // division by zero. White stored as 0.5 at alpha 0.5 comes out as 255 with alpha 128.
        float un = a > 0 ? 1 / a : 0;
        out[i] = to_byte(m_pixels[i] * un);
        out[i + 1] = to_byte(m_pixels[i + 1] * un);
        out[i + 2] = to_byte(m_pixels[i + 2] * un);
        out[i + 3] = to_byte(a);
    }
}

rt::PictureRef Painter::finish() const
{
    auto picture = std::make_shared<rt::Picture>(m_width, m_height);
    write_rows(picture->rgba());
    return picture;
}

void paint_in_bands(Painting const& paint, std::span<std::uint8_t> rgba, int width, int height, float unit)
{
    // The buffer must match the size exactly, otherwise nothing is painted.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        return;
    // Bands of a few rows keep the painter's working pixels (16 bytes each) small; the bands are
    // shared out among a few threads, each painting every n-th band, so a full-screen picture is
    // painted in a fraction of the time one thread takes.
    int rows = std::max(1, std::min(height, static_cast<int>(kBandPixels / static_cast<std::size_t>(width))));
    // Rounded up so that a short last band is counted; the Painter trims it to the rows left. A
    // 1280 x 720 picture has 16 rows to a band and 45 bands.
    int bands = (height + rows - 1) / rows;
    std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // The smallest limit wins. hardware_concurrency() may return 0, hence the floor of 1. A 1280 x
    // 720 picture would merit 15 threads by its pixels, so the cap of 6 or the machine's own count
    // decides.
    int threads = static_cast<int>(std::min<std::size_t>({ static_cast<std::size_t>(bands), kMostPaintThreads,
        std::max<std::size_t>(1, std::thread::hardware_concurrency()), 1 + pixels / kPixelsPerThread }));
    auto paint_from = [&](int first) {
        // With 4 threads, the one starting at 1 paints bands 1, 5, 9 and so on. Each band has its
        // own painter, so the threads share only the painting and separate rows of the output.
        for (int band = first; band < bands; band += threads) {
            Painter p(width, height, band * rows, rows);
            p.set_unit(unit);
            paint(p);
            p.write_rows(rgba);
        }
    };
    std::vector<std::thread> workers;
    // Starts at 1 because the calling thread paints share 0 itself.
    for (int t = 1; t < threads; ++t)
        workers.emplace_back(paint_from, t);
    paint_from(0);
    // The workers use this call's locals and the caller's buffer by reference, so they must finish
    // before it returns.
    for (auto& worker : workers)
        worker.join();
}

rt::PictureRef painted(rt::PictureName name, int width, int height, Painting paint)
{
    // The function owns the painting, since it can run long after this call and more than once.
    return rt::make_painted_picture(width, height, std::move(name),
        [paint = std::move(paint)](std::span<std::uint8_t> rgba, int w, int h) { paint_in_bands(paint, rgba, w, h); });
}

rt::PictureRef painted_at(rt::PictureName name, rt::Vec2 units, float pixels_per_unit, Painting paint)
{
    // Written as a negation so that NaN falls back to 1 as well as zero and negative densities.
    if (!(pixels_per_unit > 0))
        pixels_per_unit = 1;
    auto side = [&](float u) { return std::clamp(static_cast<int>(std::lround(u * pixels_per_unit)), 1, kLargestPictureSide); };
    // 33 units at 1.5 pixels each round from 49.5 to 50 pixels, so the unit below becomes about
    // 1.515.
    int width = side(units.x), height = side(units.y);
    // The unit the pixels were rounded to, so the painting spans the picture exactly.
    float unit = units.x > 0 ? static_cast<float>(width) / units.x : 1;
    // A density of 2 adds "@200" to the name. One that rounds to 100 hundredths adds nothing, and
    // an unnamed picture stays unnamed.
    int hundredths = static_cast<int>(std::lround(pixels_per_unit * 100));
    if (hundredths != 100 && !name.name.empty())
        name.name += "@" + std::to_string(hundredths);
    return rt::make_painted_picture(width, height, std::move(name),
        [paint = std::move(paint), unit](std::span<std::uint8_t> rgba, int w, int h) { paint_in_bands(paint, rgba, w, h, unit); });
}

}

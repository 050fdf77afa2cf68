#include "content/startup/PageCurl.h"

#include "content/Builders.h"
#include "content/artwork/Painter.h"
#include "content/artwork/WeakPictures.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectClip.h"
#include "settings/CurlEf2.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <utility>

namespace content {

namespace {

// The mask is a window over the fold's far side: at least this large, and wide and tall enough to
// cover the whole page at any angle (see mask_size).
constexpr rt::Vec2 kMaskSize { 4000, 2000 };
// The units of the mask's height a row of its shading picture covers.
constexpr float kShadeRowUnits = 5;
// The shadow strip: long along the fold, its dark edge at the pivot, spreading towards the corner;
// at least this long, and longer than the fold can be across the page.
constexpr rt::Vec2 kShadowSize { 130, 3000 };

// The fold runs through the midpoint of the corner and the handle, and every point of the page
// still flat lies within the page's diagonal of the corner: so the part of the fold over the
// page lies within a diagonal of that midpoint along the fold, and within a diagonal of it across.
// The mask reaches further than that each way (its pivot is the middle of its lower edge, on the
// fold), and the shadow along the fold as far.
rt::Vec2 mask_size(rt::Vec2 page)
{
    float diagonal = std::hypot(page.x, page.y);
    return { std::max(kMaskSize.x, 2.7f * diagonal), std::max(kMaskSize.y, 1.36f * diagonal) };
}
rt::Vec2 shadow_size(rt::Vec2 page) { return { kShadowSize.x, std::max(kShadowSize.y, 2.05f * std::hypot(page.x, page.y)) }; }
// How far the shadow's dark edge reaches past its pivot, under the turned part.
constexpr float kShadowOverlap = 30;

float smooth(float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

void set_rect(rt::SceneObject& o, rt::Vec2 size, rt::Vec2 pivot)
{
    o.set_rect({ size.x, size.y, pivot });
}

rt::Image& picture_on(rt::SceneObject& o, rt::PictureRef picture)
{
    auto& image = o.add_component<rt::Image>();
    image.set_shape(rt::ImageShape::Picture);
    image.set_picture(std::move(picture));
    image.set_raycast_target(false);
    return image;
}

}

namespace {

// Pixel (x, y) of a plain picture of width w in `rgba`.
std::uint8_t* at(std::span<std::uint8_t> rgba, int w, int x, int y)
{
    return &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4];
}

void paint_back(std::span<std::uint8_t> rgba, int bw, int bh, std::vector<std::uint8_t> const& print_rgba, int w, int h, rt::Color paper,
    int margin)
{
    // The back's texels cover the page's pixels kBackScale to a side: the page part of the back is
    // pw x ph texels over w x h page pixels (a hair under kBackScale to a texel where w or h is odd),
    // and the margin is margin / kBackScale texels. Distances are measured in page pixels, so the
    // shadow and the darkened edges keep their reach whatever the back's resolution.
    int mt = back_texels(margin);
    int pw = bw - mt, ph = bh - mt;
    float sx = static_cast<float>(w) / static_cast<float>(pw), sy = static_cast<float>(h) / static_cast<float>(ph);
    auto soft = [](float d, float reach) { return 1 - smooth(d / reach); };
    auto ink = [&](int x, int y, int channel) {
        return static_cast<float>(print_rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4 + static_cast<std::size_t>(channel)]) / 255.0f;
    };
    for (int y = 0; y < bh; ++y) {
        for (int x = 0; x < bw; ++x) {
            std::uint8_t* out = at(rgba, bw, x, y);
            int tx = x - mt, ty = y - mt;
            if (tx < 0 || ty < 0) {
                // The drop shadow of the free edges, left and top, soft and strongest in the corner.
                // A texel's distance is that of the middle of its page pixels.
                constexpr float middle = static_cast<float>(kBackScale - 1) / 2;
                float dx = std::max(0.0f, static_cast<float>(-tx * kBackScale) - middle);
                float dy = std::max(0.0f, static_cast<float>(-ty * kBackScale) - middle);
                float a = 0.42f * soft(std::hypot(dx, dy), static_cast<float>(margin));
                out[0] = out[1] = out[2] = 0;
                out[3] = static_cast<std::uint8_t>(std::lround(a * 255));
                continue;
            }
            // The page pixels under the texel: two by two (the last row or column shared where the
            // page's height or width is odd).
            static_assert(kBackScale == 2, "the print under a texel is the average of two by two page pixels");
            int x0 = std::min(w - 1, static_cast<int>(static_cast<float>(tx) * sx)), x1 = std::min(w - 1, x0 + 1);
            int y0 = std::min(h - 1, static_cast<int>(static_cast<float>(ty) * sy)), y1 = std::min(h - 1, y0 + 1);
            // Page row y of the back shows row h - 1 - y of the front: a turned page reads mirrored.
            int r0 = h - 1 - y0, r1 = h - 1 - y1;
            float through = 0.2f;
            // The paper darkens a little towards the free edges, as a sheet lit from the front.
            float px = (static_cast<float>(tx) + 0.5f) * sx, py = (static_cast<float>(ty) + 0.5f) * sy;
            float edge = 1 - 0.08f * soft(std::max(0.0f, std::min(px, py) - 0.5f), 60.0f);
            rt::Color c { paper.r, paper.g, paper.b, 1 };
            auto mix = [&](float p, int channel) {
                float print = (ink(x0, r0, channel) + ink(x1, r0, channel) + ink(x0, r1, channel) + ink(x1, r1, channel)) / 4;
                return std::clamp((p * (1 - through) + print * through) * edge, 0.0f, 1.0f);
            };
            out[0] = static_cast<std::uint8_t>(std::lround(mix(c.r, 0) * 255));
            out[1] = static_cast<std::uint8_t>(std::lround(mix(c.g, 1) * 255));
            out[2] = static_cast<std::uint8_t>(std::lround(mix(c.b, 2) * 255));
            out[3] = 255;
        }
    }
}

// The back's name in the disk cache: the front's, with the paper and margin it is printed on.
rt::PictureName back_name(rt::PictureRef const& front, rt::Color paper, int margin)
{
    auto const& name = front->name();
    if (name.name.empty())
        return {};
    auto byte = [](float v) { return std::to_string(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return { name.name + "-back-" + byte(paper.r) + "-" + byte(paper.g) + "-" + byte(paper.b) + "-" + std::to_string(margin) + "-1of" + std::to_string(kBackScale),
        name.version };
}

}

rt::PictureRef page_back(rt::PictureRef const& front, rt::Color paper, int margin)
{
    // The back holds the front picture, not its pixels: it reads them when it is painted (the
    // front's texture is usually made first, so the front's own pixels are gone by then and
    // painted again, or read from the disk cache).
    auto name = back_name(front, paper, margin);
    auto make = [&] {
        int mt = back_texels(margin);
        int bw = back_texels(front->width) + mt, bh = back_texels(front->height) + mt;
        return rt::make_painted_picture(bw, bh, name, [front, paper, margin](std::span<std::uint8_t> rgba, int w, int h) {
            paint_back(rgba, w, h, *front->pixels(), front->width, front->height, paper, margin);
        });
    };
    // A named back is shared while held, as the fronts are: the one started ahead of the first
    // frame is the one the page shows. Names tell pictures apart, so one name is one set of pixels.
    static WeakPictures<std::string> s_held;
    if (name.name.empty())
        return make();
    return s_held.get(name.name + "-" + std::to_string(front->width) + "x" + std::to_string(front->height), make);
}

rt::PictureRef fold_shadow()
{
    static WeakPictures<int> s_held;
    return s_held.get(0, [] {
        return rt::make_painted_picture(64, 8, {}, [](std::span<std::uint8_t> rgba, int w, int h) {
            float dark_from = static_cast<float>(w) * (1 - kShadowOverlap / kShadowSize.x);
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    float fx = static_cast<float>(x) + 0.5f;
                    float a = fx >= dark_from ? 1.0f : std::pow(fx / dark_from, 1.6f);
                    std::uint8_t* out = at(rgba, w, x, y);
                    out[0] = out[1] = out[2] = 0;
                    out[3] = static_cast<std::uint8_t>(std::lround(0.62f * a * 255));
                }
            }
        });
    });
}

rt::PictureRef fold_shade(int rows)
{
    rows = std::max(rows, 16);
    static WeakPictures<int> s_held;
    return s_held.get(rows, [rows] {
        // A row is 5 canvas units of the mask (see kShadeRowUnits), the band about 60.
        return rt::make_painted_picture(4, rows, {}, [](std::span<std::uint8_t> rgba, int w, int h) {
            for (int y = 0; y < h; ++y) {
                float from_fold = static_cast<float>(h - 1 - y) + 0.5f;
                // A dark crease at the fold, a faint highlight where the paper bends over, then clear.
                float dark = 0.30f * (1 - smooth(from_fold / 5.0f));
                float light = 0.16f * std::exp(-std::pow((from_fold - 7.0f) / 3.0f, 2.0f));
                for (int x = 0; x < w; ++x) {
                    std::uint8_t* out = at(rgba, w, x, y);
                    float a = dark + light;
                    float white = a > 0 ? light / a : 0;
                    out[0] = out[1] = out[2] = static_cast<std::uint8_t>(std::lround(white * 255));
                    out[3] = static_cast<std::uint8_t>(std::lround(std::min(a, 1.0f) * 255));
                }
            }
        });
    });
}

PageCurlParts build_page_curl(rt::SceneObject& parent, std::string name, rt::Vec2 corner, rt::Vec2 size, rt::PictureRef back)
{
    PageCurlParts parts;
    auto& root = make_object(parent, std::move(name), corner, size);
    parts.root = &root;

    parts.page = &make_object(root, "Page");
    parts.shadow = &make_object(root, "Shadow");
    parts.corner = &make_object(root, "Corner");
    parts.front = &make_object(*parts.corner, "Front");
    parts.mask = &make_object(root, "Mask");

    // The mask starts as a window over the whole page: its edge through the corner at -45 degrees.
    parts.mask->transform().set_local_euler_angles({ 0, 0, -45 });
    picture_on(*parts.mask, nullptr);
    parts.page->add_component<rt::RectClip>().region = *parts.mask;

    picture_on(*parts.front, nullptr);
    parts.front->add_component<rt::RectClip>().region = *parts.mask;
    // The turned part itself, without the drop shadow's margin: the fold's shading stays on it.
    parts.flap = &make_object(*parts.front, "Flap");
    parts.mask->add_component<rt::RectClip>().region = *parts.flap;

    picture_on(*parts.shadow, fold_shadow());
    // Nothing is turned yet: the shadow waits out of sight below the corner.
    parts.shadow->transform().set_local_position({ 0, -2 * kShadowSize.y, 0 });

    parts.handle = &make_object(*parts.corner, "Handle");
    auto& curl = parts.corner->add_component<CurlEf2>();
    curl._Front = *parts.front;
    curl._Mask = *parts.mask;
    curl._GradOutter = *parts.shadow;
    curl._mypoint = *parts.handle;
    curl._Pos = {};
    parts.curl = &curl;
    size_page_curl(parts, size, std::move(back));
    return parts;
}

void size_page_curl(PageCurlParts const& parts, rt::Vec2 size, rt::PictureRef back)
{
    parts.root->set_rect({ size.x, size.y, { 0, 0 } });
    parts.page->transform().set_local_position({ size.x / 2, size.y / 2, 0 });
    set_rect(*parts.page, size, { 0.5f, 0.5f });

    rt::Vec2 mask = mask_size(size);
    set_rect(*parts.mask, mask, { 0.5f, 0 });
    parts.mask->get_component<rt::Image>()->set_picture(fold_shade(static_cast<int>(std::ceil(mask.y / kShadeRowUnits))));

    // The back hangs from its pivot at the page corner's image, top left, with the margin beyond:
    // the margin's share of the back's texels, of the page's size each way (the back may have
    // been painted for the page at another density).
    constexpr int margin_texels = back_texels(kBackMargin);
    auto texels = [](int side) { return static_cast<float>(std::max(side - margin_texels, 1)); };
    rt::Vec2 margin { static_cast<float>(margin_texels) * size.x / texels(back->width),
        static_cast<float>(margin_texels) * size.y / texels(back->height) };
    rt::Vec2 back_size = size + margin;
    set_rect(*parts.front, back_size, { margin.x / back_size.x, 1 - margin.y / back_size.y });
    parts.front->get_component<rt::Image>()->set_picture(std::move(back));
    set_rect(*parts.flap, size, { 0, 1 });

    rt::Vec2 shadow = shadow_size(size);
    set_rect(*parts.shadow, shadow, { 1 - kShadowOverlap / shadow.x, 0.5f });
}

}

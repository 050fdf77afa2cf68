#include "content/artwork/Painter.h"
#include "content/artwork/WeakPictures.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace {

// A painting that crosses many bands: shapes that start and end mid-band, a mask straddling band
// edges, a clear, gradients and the whole-picture effects.
void paint_test_picture(content::Painter& p)
{
    p.clear({ 0.1f, 0.2f, 0.3f, 0.5f });
    p.vertical_gradient({ 1, 1, 1, 0.4f }, { 0, 0, 0, 0.9f });
    p.glow({ 150, 90 }, 120, { 1, 0.5f, 0, 0.6f });
    p.diagonal_stripes(9, 1.3f, { 1, 1, 1, 0.1f });
    p.soft_rounded_rect({ 20, 17, 200, 101 }, 14, 9, { 0, 0, 0, 0.5f });
    p.fill_rounded_rect({ 33, 29, 170, 77 }, 11, { 0.2f, 0.4f, 0.9f, 1 }, { 0.9f, 0.1f, 0.2f, 1 });
    p.stroke_rounded_rect({ 33, 29, 170, 77 }, 11, 2.5f, { 1, 1, 1, 0.3f });
    p.fill_gear({ 250, 140 }, 20, 30, 7, 8, { 1, 1, 1, 0.9f });
    content::CoverageMask mask { 30, 41, {} };
    for (int i = 0; i < 30 * 41; ++i)
        mask.coverage.push_back(static_cast<std::uint8_t>((i * 37) % 256));
    p.fill_mask(mask, 280, 5, { 0, 1, 0, 1 });
    p.fill_mask(mask, -10, 150, { 0, 1, 1, 1 });
    p.vignette(0.5f);
}

}

// Painted in bands on several threads, a picture has every byte a whole-picture painter gives it.
TEST(PaintedPicture, BandsPaintTheSameBytesAsOnePainterOverTheWholePicture)
{
    for (auto [w, h] : { std::pair { 300, 181 }, { 1280, 720 }, { 1, 1 }, { 7, 1000 } }) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        content::Painter whole(w, h);
        paint_test_picture(whole);
        auto expected = whole.finish()->pixels();
        auto picture = content::painted({ "test", 1 }, w, h, paint_test_picture);
        EXPECT_FALSE(picture->holds_pixels());
        EXPECT_TRUE(*picture->pixels() == *expected);
    }
}

// A kind's pictures are shared while something holds them, and gone once nothing does.
TEST(PaintedPicture, WeakPicturesShareAPictureOnlyWhileItIsHeld)
{
    content::WeakPictures<int> pictures;
    int made = 0;
    auto make = [&] {
        ++made;
        return content::painted({}, 4, 4, [](content::Painter&) {});
    };
    auto first = pictures.get(1, make);
    EXPECT_EQ(pictures.get(1, make), first);
    EXPECT_NE(pictures.get(2, make), first) << "another key, another picture";
    EXPECT_EQ(made, 2);
    std::weak_ptr<rt::Picture const> watched = first;
    first.reset();
    EXPECT_TRUE(watched.expired()) << "the cache does not keep it";
    pictures.get(1, make);
    EXPECT_EQ(made, 3);
}

#include "content/artwork/Painter.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

std::array<int, 4> pixel(rt::PictureRef const& picture, int x, int y)
{
    auto pixels = picture->pixels();
    auto const* p = &(*pixels)[(static_cast<std::size_t>(y) * static_cast<std::size_t>(picture->width) + static_cast<std::size_t>(x)) * 4];
    return { p[0], p[1], p[2], p[3] };
}

}

TEST(Painter, RoundedRectIsSolidInsideClearOutsideAndSoftAtItsEdge)
{
    content::Painter p(40, 40);
    p.fill_rounded_rect({ 0, 0, 40, 40 }, 12, { 1, 0, 0, 1 });
    auto picture = p.finish();

    EXPECT_EQ(pixel(picture, 20, 20), (std::array { 255, 0, 0, 255 }));
    EXPECT_EQ(pixel(picture, 39, 20), (std::array { 255, 0, 0, 255 })) << "a straight edge is covered to the last pixel";
    EXPECT_EQ(pixel(picture, 0, 0)[3], 0) << "the rounded-off corner stays clear";
    // On the arc, 45 degrees out from the corner's centre (12, 12) at the radius: partly covered.
    int edge = pixel(picture, 3, 3)[3];
    EXPECT_GT(edge, 0);
    EXPECT_LT(edge, 255);
}

TEST(Painter, TranslucentPaintKeepsItsColourOverNothingAndMixesOverColour)
{
    content::Painter p(2, 1);
    p.fill_rect({ 1, 0, 1, 1 }, { 0, 0, 1, 1 });
    p.fill_rect({ 0, 0, 2, 1 }, { 1, 0, 0, 0.5f });
    auto picture = p.finish();

    // Over a clear pixel the colour stays pure red (straight alpha), only half opaque.
    EXPECT_EQ(pixel(picture, 0, 0), (std::array { 255, 0, 0, 128 }));
    // Over opaque blue it mixes half and half and stays opaque.
    EXPECT_EQ(pixel(picture, 1, 0), (std::array { 128, 0, 128, 255 }));
}

TEST(Painter, RowZeroIsTheTop)
{
    content::Painter p(1, 4);
    p.vertical_gradient({ 1, 1, 1, 1 }, { 0, 0, 0, 1 });
    auto picture = p.finish();
    EXPECT_GT(pixel(picture, 0, 0)[0], 200);
    EXPECT_LT(pixel(picture, 0, 3)[0], 50);
}

TEST(Painter, MaskPaintsItsCoverageAndDropsWhatFallsOutsideThePicture)
{
    content::Painter p(3, 2);
    // Three by two, placed one pixel left of and one below the top left: only its right two
    // columns of the top row land in the picture.
    content::CoverageMask mask { 3, 2, { 255, 128, 255, 255, 255, 255 } };
    p.fill_mask(mask, -1, 1, { 0, 1, 0, 1 });
    auto picture = p.finish();

    EXPECT_EQ(pixel(picture, 0, 1), (std::array { 0, 255, 0, 128 }));
    EXPECT_EQ(pixel(picture, 1, 1), (std::array { 0, 255, 0, 255 }));
    EXPECT_EQ(pixel(picture, 2, 1)[3], 0);
    for (int x = 0; x < 3; ++x)
        EXPECT_EQ(pixel(picture, x, 0)[3], 0) << x;
}

// The same painting for a screen with three pixels to each canvas unit: three times the pixels,
// the same drawing. Averaged back down to one pixel a unit, it matches the picture painted at
// one pixel a unit, except for a little at the anti-aliased edges; its name tells the densities
// apart.
TEST(Painter, APictureForADenseScreenKeepsItsDrawingWithMorePixels)
{
    content::Painting painting = [](content::Painter& p) {
        rt::Vec2 size = p.size();
        p.vertical_gradient({ 0.2f, 0.2f, 0.8f, 1 }, { 0.1f, 0.1f, 0.3f, 1 });
        p.glow({ size.x / 2, 10 }, 24, { 1, 1, 1, 0.5f });
        p.diagonal_stripes(8, 1, { 1, 1, 1, 0.2f });
        p.fill_rounded_rect({ 6, 6, 28, 14 }, 5, { 1, 0, 0, 1 });
        p.stroke_rounded_rect({ 6, 6, 28, 14 }, 5, 1.5f, { 1, 1, 0, 1 });
        p.soft_rounded_rect({ 4, 24, 20, 6 }, 3, 4, { 0, 0, 0, 0.6f });
        p.fill_circle({ 32, 28 }, 4, { 0, 1, 0, 1 });
    };
    auto plain = content::painted_at({ "test", 1 }, { 40, 36 }, 1, painting);
    auto dense = content::painted_at({ "test", 1 }, { 40, 36 }, 3, painting);
    ASSERT_EQ(plain->width, 40);
    ASSERT_EQ(plain->height, 36);
    ASSERT_EQ(dense->width, 120);
    ASSERT_EQ(dense->height, 108);
    EXPECT_EQ(plain->name().name, "test");
    EXPECT_EQ(dense->name().name, "test@300");

    int far_off = 0;
    for (int y = 0; y < 36; ++y) {
        for (int x = 0; x < 40; ++x) {
            std::array<int, 4> sum {};
            for (int dy = 0; dy < 3; ++dy)
                for (int dx = 0; dx < 3; ++dx)
                    for (int c = 0; c < 4; ++c)
                        sum[c] += pixel(dense, 3 * x + dx, 3 * y + dy)[c];
            auto one = pixel(plain, x, y);
            for (int c = 0; c < 4; ++c) {
                int d = std::abs(sum[c] / 9 - one[c]);
                EXPECT_LE(d, 90) << x << "," << y;
                far_off += d > 24 ? 1 : 0;
            }
        }
    }
    // Only edge pixels differ by more than a shade.
    EXPECT_LT(far_off, 40 * 36 / 10);
}

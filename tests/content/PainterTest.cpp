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

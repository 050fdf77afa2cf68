/*
 * Checks when a picture's pixels come into being and when they go, by counting paint calls. A
 * painted picture makes its bytes on the first read and again after a release, while one filled by
 * hand has to keep its bytes. The steps in each test build on one another, since the paint count
 * is cumulative.
 */
#include "runtime/ui/CountedPicture.h"
#include "runtime/ui/Picture.h"

#include <gtest/gtest.h>

#include <memory>

using namespace picture_test;

TEST(Picture, APaintedPictureIsPaintedWhenFirstAskedAndAgainOnlyAfterItGaveItsPixelsUp)
{
    Counted c(5, 3);
    EXPECT_TRUE(c.picture->painted());
    EXPECT_FALSE(c.picture->holds_pixels()) << "nothing is painted before it is needed";
    EXPECT_EQ(*c.paints, 0);

    auto first = c.picture->pixels();
    EXPECT_EQ(*first, expected_pixels(5, 3));
    EXPECT_TRUE(c.picture->holds_pixels());
    c.picture->pixels();
    EXPECT_EQ(*c.paints, 1) << "held pixels are not painted again";

    c.picture->release_pixels();
    EXPECT_FALSE(c.picture->holds_pixels());
    EXPECT_EQ(*first, expected_pixels(5, 3)) << "pixels held by a reader outlive the picture's own";
    EXPECT_EQ(*c.picture->pixels(), *first) << "painted again, to the same bytes";
    EXPECT_EQ(*c.paints, 2);
}

TEST(Picture, APlainPictureKeepsThePixelsItsMakerGaveIt)
{
    rt::Picture made(2, 2);
    made.pixel(1, 1)[0] = 9;
    auto picture = std::make_shared<rt::Picture const>(std::move(made));
    EXPECT_FALSE(picture->painted());
    // Neither call may touch a picture that has no painter, as nothing could bring its bytes back.
    picture->release_pixels();
    picture->paint_ahead();
    ASSERT_TRUE(picture->holds_pixels());
    // Four bytes per pixel, row by row: (1 * 2 + 1) * 4 = 12 is the first byte of pixel (1, 1).
    EXPECT_EQ((*picture->pixels())[12], 9);
}

TEST(Picture, WithoutThreadsPaintingAheadPaintsWhenFirstAskedAndOnlyOnce)
{
    // The runtime's own work is inline: the picture is painted by the first reader.
    Counted c(4, 2);
    c.picture->paint_ahead();
    EXPECT_FALSE(c.picture->holds_pixels());
    EXPECT_EQ(*c.paints, 0);
    EXPECT_EQ(*c.picture->pixels(), expected_pixels(4, 2));
    c.picture->pixels();
    EXPECT_EQ(*c.paints, 1);
    // Once given up, the pixels are painted again, not taken from the finished work.
    c.picture->release_pixels();
    // Asking ahead a second time must lead to a fresh paint, hence a count of 2.
    c.picture->paint_ahead();
    EXPECT_EQ(*c.picture->pixels(), expected_pixels(4, 2));
    EXPECT_EQ(*c.paints, 2);
}

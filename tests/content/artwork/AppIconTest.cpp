#include "content/artwork/Artwork.h"
#include "content/artwork/Palette.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using content::CoverageMask;
namespace artwork = content::artwork;

std::array<int, 4> pixel(rt::PictureRef const& picture, int x, int y)
{
    auto pixels = picture->pixels();
    auto const* p = &(*pixels)[(static_cast<std::size_t>(y) * static_cast<std::size_t>(picture->width) + static_cast<std::size_t>(x)) * 4];
    return { p[0], p[1], p[2], p[3] };
}

std::array<int, 3> bytes(rt::Color c)
{
    auto b = [](float v) { return static_cast<int>(std::lround(v * 255)); };
    return { b(c.r), b(c.g), b(c.b) };
}

// A rasteriser that records what it was asked for and covers a solid box of the pixel size.
struct RecordingDigits {
    std::vector<std::pair<std::string, int>> asked;
    artwork::DigitRasteriser function()
    {
        return [this](std::string const& text, int pixel_size) {
            asked.emplace_back(text, pixel_size);
            int side = pixel_size / 2;
            return CoverageMask { side, side, std::vector<std::uint8_t>(static_cast<std::size_t>(side * side), 255) };
        };
    }
};

}

TEST(AppIcon, IsTheRequestedSquareWithClearCornersAndABlueAndARedCard)
{
    for (int size : { 16, 22, 24, 32, 48, 64, 128, 256, 512 }) {
        SCOPED_TRACE(size);
        RecordingDigits digits;
        auto icon = artwork::app_icon(size, digits.function());
        ASSERT_EQ(icon->width, size);
        ASSERT_EQ(icon->height, size);
        for (auto [x, y] : { std::pair { 0, 0 }, { size - 1, 0 }, { 0, size - 1 }, { size - 1, size - 1 } })
            EXPECT_EQ(pixel(icon, x, y)[3], 0) << "corner " << x << "," << y << " is clear";
        // A quarter down each card, away from the digit, the split and the edges.
        auto blue = pixel(icon, size * 3 / 10, size * 3 / 10);
        auto red = pixel(icon, size * 7 / 10, size * 3 / 10);
        EXPECT_EQ(blue[3], 255);
        EXPECT_EQ(red[3], 255);
        EXPECT_GT(blue[2], blue[0] + 60) << "the left card is blue";
        EXPECT_GT(red[0], red[2] + 60) << "the right card is red";
    }
}

TEST(AppIcon, ShowsTheSplashDigitsFromTheDetailSizeUpAndPlainCardsBelow)
{
    RecordingDigits small;
    artwork::app_icon(artwork::kIconDetailFrom - 1, small.function());
    EXPECT_TRUE(small.asked.empty()) << "digits below a couple of pixels only blur the cards";

    RecordingDigits large;
    auto icon = artwork::app_icon(256, large.function());
    ASSERT_EQ(large.asked.size(), 2u);
    EXPECT_EQ(large.asked[0].first, artwork::kBlueDigit);
    EXPECT_EQ(large.asked[1].first, artwork::kRedDigit);
    EXPECT_EQ(large.asked[0].second, large.asked[1].second);
    // The two cards span 0.92 of the width at the splash's proportions (two cards of 150 and a gap
    // of 26), and the digit keeps its size relative to its card.
    float scale = 256 * 0.92f / 326;
    EXPECT_NEAR(large.asked[0].second, artwork::kDigitSize * scale, 1);

    // The digit's colour lands on the card, a little above its split line.
    auto digit = pixel(icon, 256 * 3 / 10, 256 / 2 - 10);
    auto want = bytes(content::palette::kCardDigits);
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(digit[static_cast<std::size_t>(c)], want[static_cast<std::size_t>(c)], 2);
}

TEST(AppIcon, PlainCardsHaveCrispEdgesAndADarkSplitRow)
{
    RecordingDigits digits;
    auto icon = artwork::app_icon(16, digits.function());
    // At 16 pixels the cards are 7 by 12 at whole pixels, a pixel apart: their straight edges
    // are fully covered or clear, never half, so they do not blur.
    for (int y = 4; y < 12; ++y) {
        EXPECT_EQ(pixel(icon, 0, y)[3], 255) << "left edge of the blue card, row " << y;
        EXPECT_EQ(pixel(icon, 7, y)[3], 0) << "the gap, row " << y;
        EXPECT_EQ(pixel(icon, 14, y)[3], 255) << "right edge of the red card, row " << y;
        EXPECT_EQ(pixel(icon, 15, y)[3], 0) << "right of the red card, row " << y;
    }
    for (int x = 2; x < 5; ++x) {
        EXPECT_EQ(pixel(icon, x, 1)[3], 0) << "above the blue card, column " << x;
        EXPECT_EQ(pixel(icon, x, 2)[3], 255) << "top edge of the blue card, column " << x;
        EXPECT_EQ(pixel(icon, x, 13)[3], 255) << "bottom edge of the blue card, column " << x;
        EXPECT_EQ(pixel(icon, x, 14)[3], 0) << "below the blue card, column " << x;
    }
    // Down the middle of the blue card, one row is much darker than its neighbours: the split.
    int darkest_row = -1, darkest = 1000;
    for (int y = 3; y < 13; ++y) {
        int sum = pixel(icon, 4, y)[0] + pixel(icon, 4, y)[1] + pixel(icon, 4, y)[2];
        if (sum < darkest)
            darkest = sum, darkest_row = y;
    }
    EXPECT_EQ(darkest_row, 7);
    int above = pixel(icon, 4, 6)[2], at = pixel(icon, 4, 7)[2];
    EXPECT_LT(at, above * 3 / 4);
}

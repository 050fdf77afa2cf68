#include "runtime/ui/BufferedColor.h"
#include "runtime/ui/Hsv.h"
#include "runtime/ui/MainPickingMode.h"
#include "runtime/ui/TintPickerCore.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

using rt::BufferedColor;
using rt::Color;
using rt::MainPickingMode;
using rt::PickerComponent;
using rt::TintPickerCore;

namespace {

using Rgba = std::array<int, 4>;

Rgba pixel(rt::Picture const& p, int x, int y)
{
    auto const* px = &(*p.pixels())[(static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width) + static_cast<std::size_t>(x)) * 4];
    return { px[0], px[1], px[2], px[3] };
}

void expect_color_near(Color a, Color b, float tolerance = 1e-6f)
{
    EXPECT_NEAR(a.r, b.r, tolerance);
    EXPECT_NEAR(a.g, b.g, tolerance);
    EXPECT_NEAR(a.b, b.b, tolerance);
    EXPECT_NEAR(a.a, b.a, tolerance);
}

constexpr Color kTeal { 0.2f, 0.6f, 0.4f, 1 }; // hue 5/12, saturation 2/3, value 0.6

TEST(TintPickerCore, EachModeMapsTheSquareAndTheMainSliderToItsComponents)
{
    for (auto const& axes : rt::kPickingAxes) {
        SCOPED_TRACE(static_cast<int>(axes.mode));
        TintPickerCore picker(kTeal, axes.mode);
        float slider_before = picker.main_slider();
        EXPECT_EQ(picker.axes().slider, axes.slider);

        picker.set_square_point({ 0.25f, 0.75f });
        EXPECT_EQ(picker.component(axes.horizontal), 0.25f);
        EXPECT_EQ(picker.component(axes.vertical), 0.75f);
        EXPECT_EQ(picker.main_slider(), slider_before);
        EXPECT_EQ(picker.square_point(), (rt::Vec2 { 0.25f, 0.75f }));

        picker.set_main_slider(0.4f);
        EXPECT_EQ(picker.component(axes.slider), 0.4f);
        EXPECT_EQ(picker.square_point(), (rt::Vec2 { 0.25f, 0.75f }));

        // The colour is the one those three components name.
        rt::Hsv expected;
        auto put = [&](PickerComponent c, float x) {
            (c == PickerComponent::Hue ? expected.h : c == PickerComponent::Saturation ? expected.s : expected.v) = x;
        };
        put(axes.horizontal, 0.25f);
        put(axes.vertical, 0.75f);
        put(axes.slider, 0.4f);
        expect_color_near(picker.color(), rt::from_hsv(expected));
        // Points off the square are taken to its edge.
        picker.set_square_point({ -1, 2 });
        EXPECT_EQ(picker.square_point(), (rt::Vec2 { 0, 1 }));
    }
}

TEST(TintPickerCore, SquarePictureCornersShowTheModesCorners)
{
    // Current colour pure green: hue 1/3, saturation 1, value 1. A 4x4 square: columns at 0, 1/3,
    // 2/3, 1 from the left, rows at 1, 2/3, 1/3, 0 from the top.
    Rgba const red { 255, 0, 0, 255 }, green { 0, 255, 0, 255 }, blue { 0, 0, 255, 255 }, white { 255, 255, 255, 255 },
        black { 0, 0, 0, 255 };
    struct Case {
        MainPickingMode mode;
        Rgba top_left, top_right, bottom_left, bottom_right;
    };
    Case const cases[] = {
        { MainPickingMode::HS, red, red, white, white },
        { MainPickingMode::HV, red, red, black, black },
        { MainPickingMode::SH, white, red, white, red },
        { MainPickingMode::SV, white, green, black, black },
        { MainPickingMode::VH, black, red, black, red },
        { MainPickingMode::VS, black, green, black, white },
    };
    for (auto const& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.mode));
        TintPickerCore picker({ 0, 1, 0, 1 }, k.mode);
        auto square = picker.square_picture(4, 4);
        ASSERT_EQ(square->width, 4);
        ASSERT_EQ(square->height, 4);
        EXPECT_EQ(pixel(*square, 0, 0), k.top_left);
        EXPECT_EQ(pixel(*square, 3, 0), k.top_right);
        EXPECT_EQ(pixel(*square, 0, 3), k.bottom_left);
        EXPECT_EQ(pixel(*square, 3, 3), k.bottom_right);
        // Hue upwards: a third of the way up is green, two thirds blue (at full S and V).
        if (picker.axes().vertical == PickerComponent::Hue) {
            EXPECT_EQ(pixel(*square, 3, 2), green);
            EXPECT_EQ(pixel(*square, 3, 1), blue);
        }
        // Hue to the right: likewise along the top row.
        if (picker.axes().horizontal == PickerComponent::Hue) {
            EXPECT_EQ(pixel(*square, 1, 0), green);
            EXPECT_EQ(pixel(*square, 2, 0), blue);
        }
    }
}

TEST(TintPickerCore, StandardLookDoesNotFollowTheColour)
{
    TintPickerCore picker(kTeal, MainPickingMode::SV);
    auto standard = picker.square_picture(8, 8, rt::PictureLook::Standard);
    picker.set_color({ 0, 0, 1, 1 });
    auto again = picker.square_picture(8, 8, rt::PictureLook::Standard);
    EXPECT_EQ(*standard->pixels(), *again->pixels());
    // Standard SV shows hue 0: red at full saturation and value.
    EXPECT_EQ(pixel(*standard, 7, 0), (Rgba { 255, 0, 0, 255 }));
    EXPECT_NE(*picker.square_picture(8, 8)->pixels(), *standard->pixels());
}

TEST(TintPickerCore, GradientsStepOneLevelAtATypicalSize)
{
    // A 256-pixel value ramp shows every level once, in order: no flat bands, no skipped steps.
    TintPickerCore picker({ 1, 0, 0, 1 }, MainPickingMode::HV);
    auto square = picker.square_picture(256, 256);
    auto slider = picker.slider_picture(PickerComponent::Value, 256, 12, rt::Orientation::Horizontal, rt::PictureLook::Standard);
    for (int i = 0; i < 256; ++i) {
        ASSERT_EQ(pixel(*square, 0, i)[0], 255 - i) << "row " << i;
        ASSERT_EQ(pixel(*slider, i, 5)[0], i) << "column " << i;
    }
    // Along the hue axis, neighbouring pixels differ by a few levels at most.
    for (int x = 1; x < 256; ++x) {
        for (int c = 0; c < 3; ++c)
            ASSERT_LE(std::abs(pixel(*square, x, 0)[c] - pixel(*square, x - 1, 0)[c]), 7) << "column " << x;
    }
}

TEST(TintPickerCore, SliderPicturesRunAlongTheirComponent)
{
    struct Case {
        PickerComponent component;
        rt::PictureLook look;
        rt::Orientation orientation;
        Rgba start, end;
    };
    using rt::Orientation;
    using rt::PictureLook;
    // Live sliders vary one component of kTeal (51, 153, 102); Standard ones a fixed base.
    Case const cases[] = {
        { PickerComponent::Red, PictureLook::Live, Orientation::Horizontal, { 0, 153, 102, 255 }, { 255, 153, 102, 255 } },
        { PickerComponent::Green, PictureLook::Live, Orientation::Vertical, { 51, 0, 102, 255 }, { 51, 255, 102, 255 } },
        { PickerComponent::Blue, PictureLook::Standard, Orientation::Horizontal, { 0, 0, 0, 255 }, { 0, 0, 255, 255 } },
        { PickerComponent::Hue, PictureLook::Standard, Orientation::Vertical, { 255, 0, 0, 255 }, { 255, 0, 0, 255 } },
        { PickerComponent::Saturation, PictureLook::Live, Orientation::Horizontal, { 153, 153, 153, 255 }, { 0, 153, 77, 255 } },
        { PickerComponent::Saturation, PictureLook::Standard, Orientation::Horizontal, { 255, 255, 255, 255 }, { 255, 0, 0, 255 } },
        { PickerComponent::Value, PictureLook::Live, Orientation::Vertical, { 0, 0, 0, 255 }, { 85, 255, 170, 255 } },
        // The alpha ramp over its checkerboard: the light square behind a transparent start.
        { PickerComponent::Alpha, PictureLook::Live, Orientation::Horizontal, { 255, 255, 255, 255 }, { 51, 153, 102, 255 } },
    };
    for (auto const& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.component));
        TintPickerCore picker(kTeal);
        bool horizontal = k.orientation == Orientation::Horizontal;
        auto p = picker.slider_picture(k.component, horizontal ? 64 : 10, horizontal ? 10 : 64, k.orientation, k.look);
        // Start is the left or bottom end, end the right or top end, the same across the slider.
        Rgba start = horizontal ? pixel(*p, 0, 0) : pixel(*p, 0, 63);
        Rgba end = horizontal ? pixel(*p, 63, 9) : pixel(*p, 9, 0);
        EXPECT_EQ(start, k.start);
        EXPECT_EQ(end, k.end);
        auto pixels = p->pixels();
        for (std::size_t i = 3; i < pixels->size(); i += 4)
            ASSERT_EQ((*pixels)[i], 255) << "every picture is opaque";
    }
    // The hue ramp passes through green and blue.
    TintPickerCore picker(kTeal);
    auto hue = picker.slider_picture(PickerComponent::Hue, 4, 1, rt::Orientation::Horizontal, rt::PictureLook::Standard);
    EXPECT_EQ(pixel(*hue, 1, 0), (Rgba { 0, 255, 0, 255 }));
    EXPECT_EQ(pixel(*hue, 2, 0), (Rgba { 0, 0, 255, 255 }));
    // The checkerboard alternates every half thickness at the transparent end.
    auto alpha = picker.slider_picture(PickerComponent::Alpha, 40, 10);
    EXPECT_EQ(pixel(*alpha, 0, 4), (Rgba { 255, 255, 255, 255 }));
    EXPECT_EQ(pixel(*alpha, 0, 5), (Rgba { 204, 204, 204, 255 }));
    auto upright = picker.slider_picture(PickerComponent::Alpha, 10, 40, rt::Orientation::Vertical);
    EXPECT_EQ(pixel(*upright, 4, 39), (Rgba { 204, 204, 204, 255 }));
    EXPECT_EQ(pixel(*upright, 5, 39), (Rgba { 255, 255, 255, 255 }));
}

TEST(BufferedColor, HueAndSaturationSurviveValueZero)
{
    BufferedColor c(kTeal);
    float hue = c.hue(), saturation = c.saturation();
    EXPECT_NEAR(hue, 5.0f / 12, 1e-6f);
    EXPECT_NEAR(saturation, 2.0f / 3, 1e-6f);

    c.set_value(0);
    EXPECT_EQ(c.color(), (Color { 0, 0, 0, 1 }));
    EXPECT_EQ(c.hue(), hue);
    EXPECT_EQ(c.saturation(), saturation);
    // Moving hue or saturation on black is remembered though the colour stays black.
    c.set_hue(0.5f);
    c.set_saturation(0.5f);
    EXPECT_EQ(c.color(), (Color { 0, 0, 0, 1 }));
    c.set_value(0.8f);
    expect_color_near(c.color(), rt::from_hsv({ 0.5f, 0.5f, 0.8f }));
    EXPECT_EQ(c.hue(), 0.5f);
    EXPECT_EQ(c.saturation(), 0.5f);

    // Black set as a colour (a hex text, a channel slider) keeps them too.
    BufferedColor d(kTeal);
    d.set_color({ 0, 0, 0, 0.5f });
    EXPECT_EQ(d.hue(), hue);
    EXPECT_EQ(d.saturation(), saturation);
    EXPECT_EQ(d.alpha(), 0.5f);
    BufferedColor e({ 0, 0, 0, 1 }, BufferedColor(kTeal));
    EXPECT_EQ(e.hue(), hue);
    EXPECT_EQ(e.saturation(), saturation);
}

TEST(BufferedColor, HueSurvivesSaturationZero)
{
    BufferedColor c(kTeal);
    float hue = c.hue();
    c.set_saturation(0);
    expect_color_near(c.color(), { 0.6f, 0.6f, 0.6f, 1 });
    EXPECT_EQ(c.hue(), hue);
    c.set_saturation(1);
    expect_color_near(c.color(), rt::from_hsv({ hue, 1, 0.6f }));

    // A grey set as a colour tells its saturation (0) but not its hue.
    BufferedColor d(kTeal);
    d.set_color({ 0.3f, 0.3f, 0.3f, 1 });
    EXPECT_EQ(d.hue(), hue);
    EXPECT_EQ(d.saturation(), 0);
    // A channel that makes it colourful again takes the colour's own hue.
    d.set_red(0.9f);
    EXPECT_EQ(d.hue(), 0);
    EXPECT_GT(d.saturation(), 0);
}

TEST(TintPickerCore, ValueDraggedToZeroAndBackKeepsTheMarker)
{
    // In VH the square's left edge is value 0: the marker keeps its height (the hue) there.
    TintPickerCore picker(kTeal, MainPickingMode::VH);
    rt::Vec2 marker = picker.square_point();
    picker.set_square_point({ 0, marker.y });
    EXPECT_EQ(picker.color(), (Color { 0, 0, 0, 1 }));
    EXPECT_EQ(picker.square_point().y, marker.y);
    EXPECT_EQ(picker.main_slider(), picker.buffered().saturation());
    picker.set_square_point(marker);
    expect_color_near(picker.color(), kTeal, 1e-6f);
    // Hex black keeps them as well.
    ASSERT_TRUE(picker.set_hex("#000000"));
    EXPECT_EQ(picker.square_point().y, marker.y);
}

TEST(TintPickerCore, HexTextGoodInputs)
{
    struct Case {
        char const* text;
        Color before;
        Color after;
    };
    Case const cases[] = {
        { "#FF0000", { 0, 0, 0, 1 }, { 1, 0, 0, 1 } },
        { "#00ff7f", { 0, 0, 0, 1 }, Color::rgba8(0, 255, 127) },
        { "#aBcDeF", { 0, 0, 0, 1 }, Color::rgba8(0xAB, 0xCD, 0xEF) },
        // Six digits keep the alpha; eight set it.
        { "#336699", { 1, 1, 1, 0.5f }, Color::rgba8(0x33, 0x66, 0x99).with_alpha(0.5f) },
        { "#12345678", { 1, 1, 1, 1 }, Color::rgba8(0x12, 0x34, 0x56, 0x78) },
        { "#FFFFFF00", { 0, 0, 0, 1 }, { 1, 1, 1, 0 } },
    };
    for (auto const& k : cases) {
        SCOPED_TRACE(k.text);
        TintPickerCore picker(k.before);
        EXPECT_TRUE(picker.set_hex(k.text));
        EXPECT_EQ(picker.color(), k.after);
    }
}

TEST(TintPickerCore, HexTextBadInputsLeaveTheColour)
{
    char const* const cases[] = { "", "#", "FF0000", "FF000000", "#FF000", "#FF00000", "#FF000000F", "#GG0000", "#FF00zz",
        " #FF0000", "#FF0000 ", "##FF0000", "#+F0000", "#-10000", "#0x1234", "#FF 000", "#ＦF0000", "0x336699",
        "#1234", "#FFFFFFFFFF" };
    for (char const* text : cases) {
        SCOPED_TRACE(std::string("\"") + text + "\"");
        TintPickerCore picker(kTeal, MainPickingMode::SH);
        picker.set_component(PickerComponent::Alpha, 0.25f);
        BufferedColor before = picker.buffered();
        EXPECT_FALSE(picker.set_hex(text));
        EXPECT_EQ(picker.buffered(), before);
        EXPECT_FALSE(TintPickerCore::parse_hex(text).has_value());
    }
    // A text with an embedded NUL is refused as a whole, not read up to the NUL.
    std::string const with_nul("#FF\0" "0000", 8);
    EXPECT_FALSE(TintPickerCore::parse_hex(with_nul).has_value());
}

TEST(TintPickerCore, HexTextMade)
{
    struct Case {
        Color color;
        char const* text;
    };
    Case const cases[] = {
        { { 1, 0, 0, 1 }, "#FF0000" },
        { { 0, 0, 0, 0 }, "#00000000" },
        { kTeal, "#339966" },
        { { 0.5f, 0.25f, 0.75f, 0.5f }, "#8040BF80" },
        { { 1, 1, 1, 0.999f }, "#FFFFFF" }, // an alpha that rounds to 255 is opaque
    };
    for (auto const& k : cases) {
        SCOPED_TRACE(k.text);
        EXPECT_EQ(TintPickerCore::format_hex(k.color), k.text);
        TintPickerCore picker(k.color);
        EXPECT_EQ(picker.hex(), k.text);
    }
    // Every byte survives format then parse.
    for (unsigned v = 0; v < 256; ++v) {
        Color c = Color::rgba8(v, 255 - v, (v * 7) % 256, (v * 13) % 256);
        ASSERT_EQ(TintPickerCore::parse_hex(TintPickerCore::format_hex(c)), c) << v;
    }
}

TEST(Hsv, RoundTripsWithinTolerance)
{
    // RGB -> HSV -> RGB over a grid of colours, greys and black included.
    for (int r = 0; r <= 16; ++r) {
        for (int g = 0; g <= 16; ++g) {
            for (int b = 0; b <= 16; ++b) {
                Color c { static_cast<float>(r) / 16, static_cast<float>(g) / 16, static_cast<float>(b) / 16, 1 };
                Color back = rt::from_hsv(rt::to_hsv(c));
                ASSERT_NEAR(back.r, c.r, 1e-6f);
                ASSERT_NEAR(back.g, c.g, 1e-6f);
                ASSERT_NEAR(back.b, c.b, 1e-6f);
            }
        }
    }
    // HSV -> RGB -> HSV where hue and saturation are defined.
    for (int h = 0; h < 24; ++h) {
        for (float s : { 0.1f, 0.5f, 1.0f }) {
            for (float v : { 0.1f, 0.5f, 1.0f }) {
                rt::Hsv in { static_cast<float>(h) / 24, s, v };
                rt::Hsv out = rt::to_hsv(rt::from_hsv(in));
                ASSERT_NEAR(out.h, in.h, 1e-5f) << h;
                ASSERT_NEAR(out.s, in.s, 1e-6f);
                ASSERT_EQ(out.v, in.v);
            }
        }
    }
    // Primaries and a hue of 1.
    EXPECT_EQ(rt::from_hsv({ 0, 1, 1 }), (Color { 1, 0, 0, 1 }));
    EXPECT_EQ(rt::from_hsv({ 1, 1, 1 }), (Color { 1, 0, 0, 1 }));
    EXPECT_EQ(rt::from_hsv({ 0.3f, 0, 0.4f }), (Color { 0.4f, 0.4f, 0.4f, 1 }));
    EXPECT_EQ(rt::to_hsv({ 0, 0, 1, 1 }).h, 2.0f / 3);
}

}

/*
 * Turns 0..1 positions into colour changes, converts colours to and from hex text, and draws the
 * square and slider pictures pixel by pixel. Picking and slider drawing both go through
 * set_component_of(), the first on the picker's own colour and the second on copies, so a Live
 * slider agrees with what picking would do. The picking axes decide which two components the
 * square spans. The picture methods are const: each call builds a new plain picture, fills it
 * while it is still writable and returns it as a shared constant one.
 */
#include "runtime/ui/TintPickerCore.h"

#include "runtime/ui/Hsv.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace rt {

namespace {

float unit(float x) { return std::clamp(x, 0.0f, 1.0f); }

// Rounds half up, as lround does for these non-negative values, without a library call per channel.
std::uint8_t byte_of(float x) { return static_cast<std::uint8_t>(unit(x) * 255.0f + 0.5f); }

// Positions of n pixels along a picture, the first on 0 and the last on 1.
float position_of(int i, int n) { return n <= 1 ? 0.0f : static_cast<float>(i) / static_cast<float>(n - 1); }

// Covers just the HSV parts that square_picture() varies; another component leaves the colour
// untouched.
void set_hsv(Hsv& hsv, PickerComponent c, float x)
{
    switch (c) {
    case PickerComponent::Hue:
        hsv.h = x;
        return;
    case PickerComponent::Saturation:
        hsv.s = x;
        return;
    case PickerComponent::Value:
        hsv.v = x;
        return;
    default:
        return;
    }
}

void set_component_of(BufferedColor& color, PickerComponent c, float x)
{
    switch (c) {
    case PickerComponent::Red:
        color.set_red(x);
        return;
    case PickerComponent::Green:
        color.set_green(x);
        return;
    case PickerComponent::Blue:
        color.set_blue(x);
        return;
    case PickerComponent::Hue:
        color.set_hue(x);
        return;
    case PickerComponent::Saturation:
        color.set_saturation(x);
        return;
    case PickerComponent::Value:
        color.set_value(x);
        return;
    case PickerComponent::Alpha:
        color.set_alpha(x);
        return;
    }
}

// What a Standard slider varies its component on.
BufferedColor standard_base(PickerComponent c)
{
    // Pure red has hue 0, saturation 1 and value 1, so the saturation slider runs from white to
    // red and the value slider from black to red. The red, green and blue sliders start from
    // black.
    switch (c) {
    case PickerComponent::Red:
    case PickerComponent::Green:
    case PickerComponent::Blue:
        return BufferedColor({ 0, 0, 0, 1 });
    case PickerComponent::Hue:
    case PickerComponent::Saturation:
    case PickerComponent::Value:
        return BufferedColor({ 1, 0, 0, 1 });
    case PickerComponent::Alpha:
        break;
    }
    return BufferedColor({ 1, 1, 1, 1 });
}

void put(Picture& picture, int x, int y, Color c)
{
    std::uint8_t* p = picture.pixel(x, y);
    p[0] = byte_of(c.r);
    p[1] = byte_of(c.g);
    p[2] = byte_of(c.b);
    p[3] = byte_of(c.a);
}

int hex_digit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // No digit has a negative value, so parse_hex() can detect a bad character with a simple sign
    // test.
    return -1;
}

}

float TintPickerCore::component(PickerComponent c) const
{
    switch (c) {
    case PickerComponent::Red:
        return m_color.red();
    case PickerComponent::Green:
        return m_color.green();
    case PickerComponent::Blue:
        return m_color.blue();
    case PickerComponent::Hue:
        return m_color.hue();
    case PickerComponent::Saturation:
        return m_color.saturation();
    case PickerComponent::Value:
        return m_color.value();
    case PickerComponent::Alpha:
        return m_color.alpha();
    }
    return 0;
}

void TintPickerCore::set_component(PickerComponent c, float position) { set_component_of(m_color, c, position); }

Vec2 TintPickerCore::square_point() const { return { component(axes().horizontal), component(axes().vertical) }; }

void TintPickerCore::set_square_point(Vec2 point)
{
    set_component(axes().horizontal, point.x);
    set_component(axes().vertical, point.y);
}

bool TintPickerCore::set_hex(std::string_view text)
{
    auto parsed = parse_hex(text);
    if (!parsed)
        return false;
    Color c = *parsed;
    // Seven characters carry no alpha and parse_hex() fills in 255 for it, so the current alpha is
    // put back before the colour is replaced.
    if (text.size() == 7)
        c.a = m_color.alpha();
    m_color.set_color(c);
    return true;
}

std::optional<Color> TintPickerCore::parse_hex(std::string_view text)
{
    // The size is tested first, so front() is not called on an empty text.
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#')
        return std::nullopt;
    unsigned channels[4] = { 0, 0, 0, 255 };
    std::size_t count = (text.size() - 1) / 2;
    for (std::size_t i = 0; i < count; ++i) {
        // In "#FF8000", i = 1 reads '8' and '0' and gives 8 * 16 + 0 = 128. The count is 3 there,
        // so the fourth channel keeps its 255.
        int high = hex_digit(text[1 + 2 * i]), low = hex_digit(text[2 + 2 * i]);
        if (high < 0 || low < 0)
            return std::nullopt;
        channels[i] = static_cast<unsigned>(high * 16 + low);
    }
    return Color::rgba8(channels[0], channels[1], channels[2], channels[3]);
}

std::string TintPickerCore::format_hex(Color c)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::uint8_t bytes[4] = { byte_of(c.r), byte_of(c.g), byte_of(c.b), byte_of(c.a) };
    // Opacity is judged after rounding: an alpha of 0.999 becomes byte 255 and yields six digits,
    // while 0.5 becomes 128 and adds "80".
    int count = bytes[3] == 255 ? 3 : 4;
    std::string out = "#";
    for (int i = 0; i < count; ++i) {
        out += kDigits[bytes[i] >> 4];
        out += kDigits[bytes[i] & 0xF];
    }
    return out;
}

PictureRef TintPickerCore::square_picture(int width, int height, PictureLook look) const
{
    auto picture = std::make_shared<Picture>(std::max(width, 0), std::max(height, 0));
    Hsv base = look == PictureLook::Live ? Hsv { m_color.hue(), m_color.saturation(), m_color.value() } : Hsv { 0, 1, 1 };
    PickingAxes const& a = axes();
    for (int y = 0; y < picture->height; ++y) {
        // Three rows give 1, 0.5 and 0 from top to bottom; a single row gives 1.
        float up = 1 - position_of(y, picture->height); // row 0 is the top
        for (int x = 0; x < picture->width; ++x) {
            Hsv hsv = base;
            // Both spanned components are overwritten at every pixel, so of the base only the
            // remaining one shows. That is why the Standard base can be a fixed colour.
            set_hsv(hsv, a.horizontal, position_of(x, picture->width));
            set_hsv(hsv, a.vertical, up);
            put(*picture, x, y, from_hsv(hsv));
        }
    }
    return picture;
}

PictureRef TintPickerCore::slider_picture(PickerComponent c, int width, int height, Orientation orientation, PictureLook look) const
{
    auto picture = std::make_shared<Picture>(std::max(width, 0), std::max(height, 0));
    bool horizontal = orientation == Orientation::Horizontal;
    int length = horizontal ? picture->width : picture->height;
    int thickness = horizontal ? picture->height : picture->width;

    BufferedColor base = look == PictureLook::Live ? m_color : standard_base(c);
    std::vector<Color> along(static_cast<std::size_t>(std::max(length, 0)));
    for (int i = 0; i < length; ++i) {
        // Every step starts from a fresh copy of the base, so nothing carries over from the
        // previous position. Computing the line once also spares a colour conversion for each
        // pixel across the slider.
        BufferedColor at = base;
        set_component_of(at, c, position_of(i, length));
        Color color = at.color();
        // The alpha slider keeps its varying alpha for the blend below; the others are made opaque
        // whatever the current colour's alpha is.
        along[static_cast<std::size_t>(i)] = c == PickerComponent::Alpha ? color : color.with_alpha(1);
    }

    if (c == PickerComponent::Alpha) {
        // A thickness of 20 gives squares of 10 pixels. Thickness 1 would give 0, and the
        // divisions below need at least 1.
        int cell = std::max(1, thickness / 2);
        for (int y = 0; y < picture->height; ++y) {
            for (int x = 0; x < picture->width; ++x) {
                // Along runs left to right, or bottom to top (row 0 is the top).
                Color color = along[static_cast<std::size_t>(horizontal ? x : picture->height - 1 - y)];
                // With cells of 10, pixel (12, 3) gives 1 + 0, which is odd, so it is the 0.8
                // grey. Red at alpha 0.5 over it comes out as (0.9, 0.4, 0.4).
                float checker = ((x / cell + y / cell) % 2 == 0) ? 1.0f : 0.8f;
                Color behind { checker, checker, checker, 1 };
                put(*picture, x, y, lerp(behind, color.with_alpha(1), color.a).with_alpha(1));
            }
        }
        return picture;
    }
    // The same across the slider: one line of pixels, copied.
    for (int i = 0; i < length; ++i) {
        Color color = along[static_cast<std::size_t>(i)];
        if (horizontal)
            put(*picture, i, 0, color);
        else
            put(*picture, 0, picture->height - 1 - i, color);
    }
    auto* pixels = picture->rgba().data();
    // A horizontal slider has its top row filled, and since rows lie one after another in memory
    // each further row is a single copy. A vertical one has its left column filled, so each row
    // repeats its own first pixel.
    if (horizontal) {
        std::size_t row = static_cast<std::size_t>(picture->width) * 4;
        for (int y = 1; y < picture->height; ++y)
            std::copy_n(pixels, row, pixels + static_cast<std::size_t>(y) * row);
    } else {
        for (int y = 0; y < picture->height; ++y) {
            std::uint8_t* first = picture->pixel(0, y);
            for (int x = 1; x < picture->width; ++x)
                std::copy_n(first, 4, picture->pixel(x, y));
        }
    }
    return picture;
}

}

#pragma once

#include "runtime/math/Math.h"
#include "runtime/ui/BufferedColor.h"
#include "runtime/ui/MainPickingMode.h"
#include "runtime/ui/Picture.h"

#include <optional>
#include <string>
#include <string_view>

namespace rt {

// How a picker's pictures are drawn: Live shows at each point exactly the colour that picking
// there would give (so the pictures change with the colour); Standard fixes the components that a
// picture does not span (hue 0, saturation 1, value 1, the other channels 0, a white alpha ramp), so
// the pictures need not be remade while the colour changes.
enum class PictureLook { Live, Standard };
enum class Orientation { Horizontal, Vertical };

// The picking core of a colour picker, without any scene: the colour (as a BufferedColor), the
// mode, the positions of the square's marker and of every slider, hex text, and the pixel data of
// the square and the sliders. A scene control turns pointer positions into the 0..1 positions taken
// here and shows the pictures and markers made here.
//
// Positions are 0..1 (clamped): the square's (0, 0) is its bottom-left corner, a horizontal
// slider's 0 its left end, a vertical slider's 0 its bottom end. Hue runs once round the circle
// from 0 to 1 (red at both ends).
//
// Hex text is "#" followed by exactly six or eight hex digits (either case), red, green, blue and
// then alpha. Six digits set the colour and keep its alpha; anything else (no "#", other lengths,
// spaces, signs, other characters) is refused and leaves the colour as it was. The text made is
// upper case, "#RRGGBB" for an opaque colour and "#RRGGBBAA" otherwise.
class TintPickerCore {
public:
    explicit TintPickerCore(Color start = { 1, 1, 1, 1 }, MainPickingMode mode = MainPickingMode::HS)
        : m_color(start)
        , m_mode(mode)
    {
    }

    Color color() const { return m_color.color(); }
    Color opaque_color() const { return m_color.color().with_alpha(1); }
    // Takes up `color`, keeping the remembered hue and saturation where it leaves them open.
    void set_color(Color color) { m_color.set_color(color); }
    BufferedColor const& buffered() const { return m_color; }
    void set_buffered(BufferedColor color) { m_color = color; }

    MainPickingMode mode() const { return m_mode; }
    void set_mode(MainPickingMode mode) { m_mode = mode; }
    PickingAxes const& axes() const { return axes_of(m_mode); }

    // A slider's position for the current colour, and the colour at a slider position.
    float component(PickerComponent) const;
    void set_component(PickerComponent, float position);

    // The square's marker, and picking a point of the square (its two components).
    Vec2 square_point() const;
    void set_square_point(Vec2);
    // The main slider drives the component the square does not span.
    float main_slider() const { return component(axes().slider); }
    void set_main_slider(float position) { set_component(axes().slider, position); }

    std::string hex() const { return format_hex(color()); }
    // False, with the colour unchanged, when the text is refused.
    bool set_hex(std::string_view);
    static std::optional<Color> parse_hex(std::string_view);
    static std::string format_hex(Color);

    // Opaque pixel data. The square's corners are exactly its corner colours (the first and last
    // rows and columns sit on 0 and 1); a slider runs along its length, the same across it, and
    // the alpha slider shows the colour over a checkerboard of squares as big as half its
    // thickness.
    PictureRef square_picture(int width, int height, PictureLook = PictureLook::Live) const;
    PictureRef slider_picture(PickerComponent, int width, int height, Orientation = Orientation::Horizontal,
        PictureLook = PictureLook::Live) const;

private:
    BufferedColor m_color;
    MainPickingMode m_mode;
};

}

#pragma once

#include "content/artwork/Painter.h"
#include "runtime/math/Math.h"
#include "runtime/ui/Picture.h"

#include <functional>
#include <string>

// The pictures the scenes draw in code. Each is a painted picture (see rt::Picture), shared by
// everything that shows it while anything does, painted only when first drawn and given up by the
// back end once its texture holds it. Sizes are in canvas units, the size a scene shows the
// picture at; a picture that takes `pixels_per_unit` is painted with that many pixels to the unit
// (the screen's, rt::Shape::pixels), so it stays sharp on a dense screen.
namespace content::artwork {

// Where the emblem's two cards sit in the canvas (y up), so the scene can put digits on them.
struct Emblem {
    rt::Vec2 blue_centre;
    rt::Vec2 red_centre;
    rt::Vec2 card_size;
    float scale; // 1 for cards of 150x196
};

// Where the splash's parts sit on a canvas of `canvas` units (y up): the emblem, as large as the
// canvas lets it be and centred across it, and the title's and the line under it's middles, with
// the scale of their type (1 for a 112 title over a 30 line) and the width their lines may take.
// On a landscape canvas it is the 1280x720 composition scaled about the middle (exactly that
// composition on the 1280x720 canvas); upright, a column with the emblem across most of the width.
// `wide` picks the wide splash's composition or the narrow one's, whose type and emblem are larger.
struct SplashLayout {
    Emblem emblem;
    rt::Vec2 title;
    rt::Vec2 tagline;
    float text_scale;
    float text_width;
};
SplashLayout splash_layout(bool wide, rt::Vec2 canvas);

// The full-canvas splash pictures for a canvas of `canvas` units, painted at `pixels` picture
// pixels to the unit (at most 2560 along the longer side): a night background with a blue and a
// red light and the emblem of two score cards where splash_layout puts it. Each size is its own
// picture, with a name of its own, shared while held.
rt::PictureRef splash_wide(rt::Vec2 canvas = { 1280, 720 }, float pixels = 1);
rt::PictureRef splash_narrow(rt::Vec2 canvas = { 1280, 720 }, float pixels = 1);

// What goes on the emblem's cards over the painted picture: a bold digit on each and a dark split
// line across its middle. The splash puts them on as text and image objects, the app icon paints
// them in; sizes are for a card of scale 1.
inline constexpr char const* kBlueDigit = "2";
inline constexpr char const* kRedDigit = "1";
inline constexpr float kDigitSize = 150;
inline constexpr float kSplitHeight = 5;
inline constexpr rt::Color kSplitColour { 0, 0, 0, 0.45f };

// Rasterises `text` in the emblem's bold type at a font size of `pixel_size`, the whole line box
// (not just the ink), as the back end draws text; the content layer has no fonts of its own.
using DigitRasteriser = std::function<CoverageMask(std::string const& text, int pixel_size)>;

// Icons smaller than this show the emblem's cards plain: the digits, hinge notches, outline and
// shadow would be under a pixel or two and only blur the two colours.
inline constexpr int kIconDetailFrom = 32;

// The app's icon, `size` pixels square on a clear background: the emblem's blue and red cards side
// by side, painted by the same routine as the splash's, as a plain picture (painted at once, for a
// window icon or an icon file). Plain cards snap to whole pixels so their
// edges and split stay crisp at 16 pixels.
rt::PictureRef app_icon(int size, DigitRasteriser const&);

// A side's backdrop, a light-to-dark grey meant to be tinted by the side's colour, painted for
// the size it is shown at (a half of the canvas: 640x720 on the reference screen) so that its
// glow stays round and its stripes straight in a tall column or a wide half.
// `pixels_per_unit` is how many picture pixels it has to a canvas unit, so that a half shown on a
// 4K screen is painted at the screen's own resolution with the same glow and stripes.
rt::PictureRef side_backdrop(int width = 640, int height = 720, float pixels_per_unit = 1);

// A split-flap card face of the given size: a dark rounded card with a lighter upper leaf and
// hinge notches at the split. The split line itself is a separate object drawn over the digits.
rt::PictureRef flip_card_face(int width, int height, float pixels_per_unit = 1);
// The same card in greys, meant to be tinted by a side's colour: the card shows a deep shade of
// that colour, which white digits read well on and which stands out from the side's backdrop
// (tinted by the same colour) as a darker card.
rt::PictureRef tinted_card_face(int width, int height, float pixels_per_unit = 1);
// A soft shadow for a card of this size; the picture is larger than the card by `blur` on each side.
rt::PictureRef card_shadow(int width, int height, int blur, float pixels_per_unit = 1);

// The settings button: a white gear on a dark round backdrop, for a button `side` units square,
// with twice the screen's pixels so it stays smooth (128x128 for the 64-unit button at 1x).
rt::PictureRef gear_button(float side = 64, float pixels_per_unit = 1);

}

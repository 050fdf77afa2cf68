#pragma once

#include "runtime/math/Math.h"
#include "runtime/ui/Picture.h"

#include <string>

namespace rt {
class SceneObject;
}
class CurlEf2;

namespace content {

// The objects of one page curl.
struct PageCurlParts {
    rt::SceneObject* root { nullptr };
    rt::SceneObject* page { nullptr };   // the page, cut to the mask
    rt::SceneObject* shadow { nullptr }; // _GradOutter: falls on what the turned part uncovers
    rt::SceneObject* corner { nullptr }; // the page corner, with CurlEf2
    rt::SceneObject* front { nullptr };  // _Front: the turned-over back of the page, cut to the mask
    rt::SceneObject* flap { nullptr };   // the page-sized part of the front, without its shadow margin
    rt::SceneObject* mask { nullptr };   // _Mask: its lower edge is the fold; shades the fold
    rt::SceneObject* handle { nullptr }; // _mypoint: the front follows it
    CurlEf2* curl { nullptr };
};

// A page of `size` whose bottom-left corner curls up and to the right. The root object `name` is
// put at `corner` in `parent`'s space; the page's bottom-left corner is the root's origin. The
// caller puts the page's content under parts.page (its rectangle is the page's, centred on
// size / 2) and moves parts.handle in the corner's space, which the front follows in the same
// frame (CurlEf2's late step, after every update and animator): at (0, 0) the page lies flat, and at angle 0 < theta < 90 degrees and distance d
// the fold is the perpendicular bisector of the corner and that point.
//
// Drawn in this order: the page, the shadow beside the fold, the turned-over part (the back of
// the page: `back`, a picture of the page's size as seen from behind, drawn mirrored as a turned
// page is, with a soft drop shadow along its free edges), the shading along the fold.
PageCurlParts build_page_curl(rt::SceneObject& parent, std::string name, rt::Vec2 corner, rt::Vec2 size, rt::PictureRef back);
// Sizes a page curl's parts for a page of `size` (the canvas's, when it changes shape) with the
// back `back`: the page, the back and its flap, and the mask and the fold's shadow, which reach
// past the page's diagonal each way so that the page is covered at every angle of the fold and
// the turned part never leaves a piece of the page behind. The handle stays where it is.
void size_page_curl(PageCurlParts const&, rt::Vec2 size, rt::PictureRef back);
// Pictures of the curl. The back of a page: paper of `paper`'s colour with the print of `front`
// showing through faintly, mirrored top to bottom (a turned page shows its print reversed), and a
// transparent margin of `margin` page pixels on its left and top carrying the drop shadow of its
// free edges. It is painted at 1 / kBackScale of the page's resolution in each direction: the page
// part is ceil(width / kBackScale) x ceil(height / kBackScale) texels and the margin
// margin / kBackScale texels (margin a multiple of kBackScale).
rt::PictureRef page_back(rt::PictureRef const& front, rt::Color paper, int margin);
// The shadow beside the fold: dark at its right edge, fading out to the left; long along y.
rt::PictureRef fold_shadow();
// The mask's own picture, `rows` rows tall: clear, but for a shading band along its bottom edge
// (the fold) some 12 rows high.
rt::PictureRef fold_shade(int rows = 400);

// The margin of page_back pictures, in page pixels.
inline constexpr int kBackMargin = 36;
// Page pixels to a texel of the back, in each direction. The back is seen only while the page
// turns: paper with a faint print through it and a soft shadow, nothing that needs the page's own
// resolution, so a quarter of the texels shows the same. A full-screen page's back is then 1 MB
// instead of 4 while the loading page is up, beside the page's front and the board under it.
inline constexpr int kBackScale = 2;
static_assert(kBackMargin % kBackScale == 0, "the back's margin is a whole number of its texels");
// The texels of the back that cover this many page pixels along one side (a part texel at the end).
constexpr int back_texels(int page_pixels) { return (page_pixels + kBackScale - 1) / kBackScale; }

}

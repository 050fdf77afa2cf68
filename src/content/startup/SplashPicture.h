#pragma once

#include "runtime/math/Math.h"
#include "runtime/ui/Picture.h"

namespace rt {
class SceneObject;
}

namespace content {

enum class SplashShape { Wide, Narrow };

inline constexpr char kSplashTagline[] = "Tap a side to score, swipe down to take it back";

// A splash picture named `name` under `canvas` covering a canvas of `size` units, its middle at
// `at` in the parent's space (the night sky with the emblem of two score cards, "Scoreboard" and
// a line under it): the wide one for screens of 1.6 and wider, the narrow one, whose type grows
// with its larger emblem, for the others. The splash scene and the main scene's loading page
// show the same pictures, so the one follows the other seamlessly. `picture` is the one painted
// for that size (artwork::splash_wide or splash_narrow).
rt::SceneObject& build_splash_picture(rt::SceneObject& canvas, char const* name, SplashShape, char const* tagline, rt::PictureRef picture,
    rt::Vec2 size, rt::Vec2 at);
// Lays a picture built by build_splash_picture out again for a canvas of `size` units, on the
// picture painted for it: its rectangle, the emblem's digits and the text where the painting
// puts the emblem.
void lay_out_splash_picture(rt::SceneObject& picture, SplashShape, rt::PictureRef painted, rt::Vec2 size, rt::Vec2 at);

}

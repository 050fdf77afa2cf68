#pragma once

#include "runtime/ui/Picture.h"

namespace rt {
class SceneObject;
}

namespace content {

enum class SplashShape { Wide, Narrow };

inline constexpr char kSplashTagline[] = "Tap a side to score, swipe down to take it back";

// A full-canvas splash picture named `name` under `canvas` (the night sky with the emblem of two
// score cards, "Scoreboard" and a line under it): the wide one for screens of 1.6 and wider, the
// narrow one, whose type grows with its larger emblem, for the others. The splash scene and the
// main scene's loading page show the same pictures, so the one follows the other seamlessly.
rt::SceneObject& build_splash_picture(rt::SceneObject& canvas, char const* name, SplashShape, char const* tagline);
// The same on a picture the caller already holds (the one the shape names).
rt::SceneObject& build_splash_picture(rt::SceneObject& canvas, char const* name, SplashShape, char const* tagline, rt::PictureRef picture);

}

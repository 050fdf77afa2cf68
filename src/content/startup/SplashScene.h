#pragma once

#include "content/startup/SplashPicture.h"
#include "runtime/ui/Picture.h"

namespace rt {
class Scene;
class SceneObject;
}

namespace content {

void build_splash_scene(rt::Scene&);

// The splash's picture for wide screens (Image1) or narrower ones (image2), with its title,
// the splash's tagline and emblem digits, as a full-canvas object under `canvas` named `name`.
// `picture` is splash_picture(shape), passed in: the pictures are kept only while something holds
// them, so a caller that needs the picture itself as well fetches it once instead of having it
// painted twice.
rt::SceneObject& build_splash_picture(rt::SceneObject& canvas, char const* name, SplashShape, rt::PictureRef picture);
// The picture behind build_splash_picture's object (a new one when nothing holds it; painted when
// first drawn).
rt::PictureRef splash_picture(SplashShape);
// The shape the splash shows on a screen of this size, as startup::awake chooses it.
SplashShape splash_shape_for(int screen_width, int screen_height);

}

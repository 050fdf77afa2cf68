#pragma once

#include "content/SplashPicture.h"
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
// The picture behind build_splash_picture's object (painted anew when nothing holds it).
rt::PictureRef splash_picture(SplashShape);

}

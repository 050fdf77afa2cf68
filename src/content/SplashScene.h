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
rt::SceneObject& build_splash_picture(rt::SceneObject& canvas, char const* name, SplashShape);
// The picture behind build_splash_picture's object.
rt::PictureRef splash_picture(SplashShape);

}

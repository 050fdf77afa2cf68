#pragma once

#include "runtime/ui/Picture.h"

namespace rt {
class Scene;
class SceneObject;
}

namespace content {

void build_splash_scene(rt::Scene&);

// The splash's picture for wide screens (Image1) or narrower ones (image2), with its title,
// tagline and emblem digits, as a full-canvas object under `canvas` named `name`.
enum class SplashShape { Wide, Narrow };
rt::SceneObject& build_splash_picture(rt::SceneObject& canvas, char const* name, SplashShape);
// The picture behind build_splash_picture's object.
rt::PictureRef splash_picture(SplashShape);

}

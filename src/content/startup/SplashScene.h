#pragma once

#include "content/startup/SplashPicture.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Picture.h"

namespace rt {
class Scene;
class SceneObject;
}

namespace content {

// The splash: the picture that suits the screen's shape ("Image1" wide, "image2" narrower, each
// filling the canvas, laid out again whenever the canvas changes shape), then the main scene.
void build_splash_scene(rt::Scene&);

// The splash picture of a shape for the canvas `shape` (painted for its size and density), a new
// one when nothing holds it, painted when first drawn; without a canvas, the 1280x720 one.
rt::PictureRef splash_picture(SplashShape, rt::Shape const&);
rt::PictureRef splash_picture(SplashShape);
// The shape the splash shows on a screen of this size, as startup::awake chooses it.
SplashShape splash_shape_for(int screen_width, int screen_height);

}

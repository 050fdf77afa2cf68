#include "content/SplashScene.h"

#include "content/Artwork.h"
#include "content/SplashPicture.h"
#include "core/startup.h"
#include "runtime/scene/Scene.h"

namespace content {

void build_splash_scene(rt::Scene& scene)
{
    auto& canvas = scene.add_root("Canvas");
    auto& wide = build_splash_picture(canvas, "Image1", SplashShape::Wide, kSplashTagline);
    auto& narrow = build_splash_picture(canvas, "image2", SplashShape::Narrow, kSplashTagline);

    // The start-up component shows the picture that suits the screen's shape, then loads the main
    // scene.
    auto& loader = canvas.add_component<startup>();
    loader.Image1 = wide;
    loader.image2 = narrow;
}

rt::PictureRef splash_picture(SplashShape shape) { return shape == SplashShape::Wide ? artwork::splash_wide() : artwork::splash_narrow(); }

rt::SceneObject& build_splash_picture(rt::SceneObject& canvas, char const* name, SplashShape shape)
{
    return build_splash_picture(canvas, name, shape, kSplashTagline);
}

}

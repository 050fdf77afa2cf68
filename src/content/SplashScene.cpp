#include "content/SplashScene.h"

#include "content/Artwork.h"
#include "content/SplashPicture.h"
#include "core/startup.h"
#include "runtime/Runtime.h"
#include "runtime/scene/Scene.h"

#include <utility>

namespace content {

void build_splash_scene(rt::Scene& scene)
{
    // Both pictures are built, but only the one that suits the screen is ever drawn, and so
    // painted: that one starts painting now on worker threads, while the scene is built and its
    // first frame's text is rendered (or is read back from the disk cache).
    auto& canvas = scene.add_root("Canvas");
    auto& runtime = scene.runtime();
    splash_picture(splash_shape_for(runtime.screen_width(), runtime.screen_height()))->paint_ahead();
    auto& wide = build_splash_picture(canvas, "Image1", SplashShape::Wide, kSplashTagline, splash_picture(SplashShape::Wide));
    auto& narrow = build_splash_picture(canvas, "image2", SplashShape::Narrow, kSplashTagline, splash_picture(SplashShape::Narrow));

    // The start-up component shows the picture that suits the screen's shape, then loads the main
    // scene.
    auto& loader = canvas.add_component<startup>();
    loader.Image1 = wide;
    loader.image2 = narrow;
}

SplashShape splash_shape_for(int screen_width, int screen_height)
{
    return startup::is_wide(screen_width, screen_height) ? SplashShape::Wide : SplashShape::Narrow;
}

rt::PictureRef splash_picture(SplashShape shape) { return shape == SplashShape::Wide ? artwork::splash_wide() : artwork::splash_narrow(); }

rt::SceneObject& build_splash_picture(rt::SceneObject& canvas, char const* name, SplashShape shape, rt::PictureRef picture)
{
    return build_splash_picture(canvas, name, shape, kSplashTagline, std::move(picture));
}

}

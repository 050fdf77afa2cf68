#include "content/SplashScene.h"

#include "content/Artwork.h"
#include "content/SplashPicture.h"
#include "core/startup.h"
#include "runtime/scene/Scene.h"

#include <future>
#include <utility>

namespace content {

void build_splash_scene(rt::Scene& scene)
{
    // The two pictures are painted side by side: together they are most of the splash's start.
    auto narrow_picture = std::async(std::launch::async, artwork::splash_narrow);
    rt::PictureRef wide_picture = artwork::splash_wide();
    auto& canvas = scene.add_root("Canvas");
    auto& wide = build_splash_picture(canvas, "Image1", SplashShape::Wide, kSplashTagline, std::move(wide_picture));
    auto& narrow = build_splash_picture(canvas, "image2", SplashShape::Narrow, kSplashTagline, narrow_picture.get());

    // The start-up component shows the picture that suits the screen's shape, then loads the main
    // scene.
    auto& loader = canvas.add_component<startup>();
    loader.Image1 = wide;
    loader.image2 = narrow;
}

rt::PictureRef splash_picture(SplashShape shape) { return shape == SplashShape::Wide ? artwork::splash_wide() : artwork::splash_narrow(); }

rt::SceneObject& build_splash_picture(rt::SceneObject& canvas, char const* name, SplashShape shape, rt::PictureRef picture)
{
    return build_splash_picture(canvas, name, shape, kSplashTagline, std::move(picture));
}

}

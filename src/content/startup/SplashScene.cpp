#include "content/startup/SplashScene.h"

#include "content/artwork/Artwork.h"
#include "content/startup/LoadingOverlay.h"
#include "content/startup/SplashPicture.h"
#include "core/startup.h"
#include "runtime/Runtime.h"
#include "runtime/scene/Scene.h"

#include <utility>

namespace content {

void build_splash_scene(rt::Scene& scene)
{
    // Both pictures are built, but only the one that suits the screen is ever drawn, and so
    // painted: that one starts painting now on the background work (worker threads in the
    // program), while the scene is built and its first frame's text is rendered (or is read back
    // from the disk cache).
    auto& canvas = scene.add_root("Canvas");
    auto& runtime = scene.runtime();
    rt::PictureRef shown = splash_picture(splash_shape_for(runtime.screen_width(), runtime.screen_height()));
    shown->paint_ahead();
    auto& wide = build_splash_picture(canvas, "Image1", SplashShape::Wide, kSplashTagline, splash_picture(SplashShape::Wide));
    auto& narrow = build_splash_picture(canvas, "image2", SplashShape::Narrow, kSplashTagline, splash_picture(SplashShape::Narrow));

    // The start-up component shows the picture that suits the screen's shape, then loads the main
    // scene.
    auto& loader = canvas.add_component<startup>();
    loader.Image1 = wide;
    loader.image2 = narrow;
    // The main scene's loading page is the splash's picture on a page whose back shows as it
    // peels; the composer fetches the back as soon as the page is drawn. Read or painted on a
    // worker now, it is ready when the splash gives way instead of costing that frame.
    rt::PictureRef back = loading_page_back(shown);
    back->paint_ahead();
    loader.next_scene_pictures.push_back(std::move(back));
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

#include "content/startup/SplashScene.h"

#include "content/artwork/Artwork.h"
#include "content/Builders.h"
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
    rt::Shape const& shape = runtime.canvas().shape();
    rt::PictureRef shown = splash_picture(splash_shape_for(runtime.screen_width(), runtime.screen_height()), shape);
    shown->paint_ahead();
    auto& wide = build_splash_picture(canvas, "Image1", SplashShape::Wide, kSplashTagline, splash_picture(SplashShape::Wide, shape),
        shape.size, shape.centre());
    auto& narrow = build_splash_picture(canvas, "image2", SplashShape::Narrow, kSplashTagline, splash_picture(SplashShape::Narrow, shape),
        shape.size, shape.centre());
    // Both fill the canvas whatever its shape, each on its picture painted for that size; the one
    // not shown holds a picture that is never drawn, and so never painted.
    rt::Ref<rt::SceneObject> wide_ref = wide, narrow_ref = narrow;
    add_layout(canvas, [wide_ref, narrow_ref](rt::Shape const& shape) {
        for (auto [object, form] : { std::pair { wide_ref, SplashShape::Wide }, std::pair { narrow_ref, SplashShape::Narrow } }) {
            if (object.alive())
                lay_out_splash_picture(*object, form, splash_picture(form, shape), shape.size, shape.centre());
        }
    });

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

rt::PictureRef splash_picture(SplashShape form, rt::Shape const& shape)
{
    return form == SplashShape::Wide ? artwork::splash_wide(shape.size, shape.pixels) : artwork::splash_narrow(shape.size, shape.pixels);
}

rt::PictureRef splash_picture(SplashShape form) { return splash_picture(form, rt::Shape {}); }

}

#include "content/Scenes.h"

#include "content/startup/LoadingOverlay.h"
#include "content/MainScene.h"
#include "content/startup/SplashScene.h"
#include "core/Names.h"
#include "runtime/scene/SceneRegistry.h"
#include "runtime/ui/Canvas.h"

namespace content {

void register_scenes(rt::SceneRegistry& registry)
{
    registry.add(scenes::splash, build_splash_scene);
    registry.add(scenes::myscene, build_main_scene);
}

std::vector<rt::PictureRef> paint_first_pictures_ahead(std::string_view name, int screen_width, int screen_height)
{
    if (screen_width <= 0 || screen_height <= 0 || (name != scenes::splash && name != scenes::myscene))
        return {};
    // The canvas the scene will be laid out on, for the picture painted for its size (the
    // density of the pixels does not change the canvas's size or its pixels per unit).
    rt::Canvas canvas;
    canvas.set_screen_size(screen_width, screen_height);
    std::vector<rt::PictureRef> pictures { splash_picture(splash_shape_for(screen_width, screen_height), canvas.shape()) };
    if (name == scenes::myscene)
        pictures.push_back(loading_page_back(pictures.front()));
    for (auto const& picture : pictures)
        picture->paint_ahead();
    return pictures;
}

}

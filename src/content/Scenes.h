#pragma once

#include "runtime/ui/Picture.h"

#include <string_view>
#include <vector>

namespace rt {
class SceneRegistry;
}

namespace content {

// Registers the app's scenes under their names in core/Names.h (scenes::): the splash and the main
// scene. The developer's scenes are not among them (register_dev_scenes in TestCard.h, in the
// content_dev library, which only test builds link).
void register_scenes(rt::SceneRegistry&);

// The pictures the first frame of scene `name` shows on a screen of this size (the splash's
// picture; for the main scene also the back of its cover page), started painting or reading from
// the disk cache on the background work (Picture::paint_ahead: worker threads where the platform
// has them), so that the program can do it while its window and renderer start. The scene, built
// later, shows these same pictures while the result is held; hold it until then. Nothing for other scenes. A size the screen does not keep
// (the window placed otherwise) costs only the work done ahead, and dropping pictures still being
// painted waits for them.
std::vector<rt::PictureRef> paint_first_pictures_ahead(std::string_view name, int screen_width, int screen_height);

}

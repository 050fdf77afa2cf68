#pragma once

#include "runtime/scene/Component.h"
#include "runtime/scene/Ref.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/ui/Picture.h"

#include <vector>

// The splash scene: shows the picture that fits the screen's shape, then loads the main scene.
class startup : public rt::ComponentOf<startup> {
public:
    static rt::Ref<startup> instance;

    rt::Ref<rt::SceneObject> Image1 { "Image1" }; // wide screens (width / height >= 1.6)
    rt::Ref<rt::SceneObject> image2 { "image2" }; // narrower screens
    // Pictures that the scene it loads shows in its first frame, started painting (or reading from
    // the disk cache) while the splash shows. Held for as long as the splash lives: the next scene
    // is built before the splash goes, so it finds them ready instead of waiting for them in the
    // frame that changes the scene.
    std::vector<rt::PictureRef> next_scene_pictures;

    // The ratio test that picks the picture: width / height as a single-precision float, compared
    // as a double with 1.6. The loading picture of the main scene is picked the same way.
    static bool is_wide(int screen_width, int screen_height);

protected:
    void awake() override;
    void start() override;
    void on_destroy() override;

private:
    rt::StepSequence waitLoad();
};

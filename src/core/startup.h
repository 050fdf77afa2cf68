#pragma once

#include "runtime/scene/Component.h"
#include "runtime/scene/Ref.h"
#include "runtime/scene/SceneObject.h"

// The splash scene: shows the picture that fits the screen's shape, then loads the main scene.
class startup : public rt::ComponentOf<startup> {
public:
    static rt::Ref<startup> instance;

    rt::Ref<rt::SceneObject> Image1 { "Image1" }; // wide screens (width / height >= 1.6)
    rt::Ref<rt::SceneObject> image2 { "image2" }; // narrower screens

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

#pragma once

#include "runtime/scene/Component.h"
#include "runtime/scene/Ref.h"
#include "runtime/ui/Image.h"

namespace content {

// Dims the Text on its own object with an image: the text's alpha is its own colour's alpha times
// the image's. The colour-picker button's label carries one, so the label greys out with the
// button when the panel makes the button's image half transparent. It copies after the frame's
// updates, deferred calls and animators.
class AlphaEcho : public rt::ComponentOf<AlphaEcho> {
public:
    rt::Ref<rt::Image> source { "source" };
    // The text's colour at full alpha.
    rt::Color base { 1, 1, 1, 1 };

protected:
    void on_enable() override { echo(); }
    void late_update() override { echo(); }

private:
    void echo();
};

}

#pragma once

#include "runtime/scene/Component.h"

// The bridge on a colour-panel digit label ("blue_image_counteSB3_SB4" or
// "red_image_counteSB3_SB4", boards 3 and 4). When it is enabled on board 3 or 4 it loads its
// side's miniature digit colour into the picker (nothing before the picker has published its
// instance); every frame it copies the picker's colour into its own label, opaque black included.
class TP_Text : public rt::ComponentOf<TP_Text> {
protected:
    void on_enable() override;
    void update() override;
};

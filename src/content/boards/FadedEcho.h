#pragma once

#include "runtime/math/Math.h"
#include "runtime/scene/Component.h"
#include "runtime/scene/Ref.h"
#include "runtime/ui/Text.h"

#include <optional>

namespace content {

// Draws a score label that is not drawn itself, dimmed by a fade. `source` is the label the
// board's logic writes and the colour panel colours; `fade` is a Text that is never drawn, whose
// alpha alone the board's fade or blink clips key. The Text on its own object shows the source's
// text in the source's colour with its alpha multiplied by the fade's, so an effect dims the
// number as it plays and at rest the number shows exactly the colour chosen for it, alpha
// included; no clip ever writes the chosen colour. With `tint` set it shows that colour instead
// (the number's drop shadow), its alpha multiplied by the source's and the fade's.
//
// It copies after the frame's updates, deferred calls and animators, so the number and its shadow
// are drawn with the same text and fade.
class FadedEcho : public rt::ComponentOf<FadedEcho> {
public:
    rt::Ref<rt::Text> source { "source" };
    rt::Ref<rt::Text> fade { "fade" };
    std::optional<rt::Color> tint;

    // The colour shown for a source colour and a fade alpha.
    static rt::Color shown(rt::Color source, float fade, std::optional<rt::Color> tint);

protected:
    void on_enable() override { echo(); }
    void late_update() override { echo(); }

private:
    void echo();
};

}

#pragma once

#include "runtime/math/Math.h"
#include "runtime/scene/Component.h"
#include "runtime/scene/Ref.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"

#include <array>
#include <string>
#include <vector>

namespace rt {
class SceneObject;
}

namespace content {

// A seven-segment display that shows the text and colour of a label the board's logic writes: the
// label itself is not drawn (its Text is disabled), the display lights its segments after it. With
// a `fade` (a Text that is never drawn), the lit segments' alpha is the label's times the fade's:
// a clip that keys the fade's alpha (a blink) dims the lit segments and never writes the label's
// colour, so at rest they show exactly the colour chosen for the label, alpha included. Digits and "-" show,
// anything else is a blank cell; the text is right-aligned in the cells, and a longer text shows
// its last characters. Unlit segments glow faintly, as on a real display.
//
// It copies after the frame's updates, deferred calls and animators, and only when the text or
// the colour changed.
class SegmentDisplay : public rt::ComponentOf<SegmentDisplay> {
public:
    // Segment order: a (top), b (top right), c (bottom right), d (bottom), e (bottom left),
    // f (top left), g (middle).
    using Cell = std::array<rt::Ref<rt::Image>, 7>;

    rt::Ref<rt::Text> source { "source" };
    // Optional; without it the lit segments show the label's colour as it is.
    rt::Ref<rt::Text> fade { "fade" };
    std::vector<Cell> cells;
    rt::Color unlit { 1, 1, 1, 0.05f };

    // The segments lit for a character, one bit per segment a..g (bit 0 = a).
    static unsigned segments_of(char);
    // What the display shows, read back from its segments: a digit, "-" or " " per cell.
    std::string shown() const;

protected:
    void on_enable() override { refresh(true); }
    void late_update() override { refresh(false); }

private:
    void refresh(bool always);

    std::string m_text;
    rt::Color m_color {};
};

struct SegmentStyle {
    rt::Vec2 cell { 100, 180 };   // one digit's box
    float thickness { 16 };
    float gap { 24 };             // between cells
};

// Builds `count` cells of segments as children "Cell 0".. of `parent`, centred on its origin, and a
// SegmentDisplay on `parent` that shows `source`. The source's Text is disabled, so only the
// segments are drawn.
SegmentDisplay& build_segment_display(rt::SceneObject& parent, rt::Text& source, int count, SegmentStyle const&);

}

#pragma once

#include "runtime/math/Math.h"
#include "runtime/scene/Component.h"
#include "runtime/scene/Ref.h"
#include "runtime/ui/Text.h"

#include <string>

class GameController;

namespace rt {
class SceneObject;
}

namespace content {

// The miniature of board `board` (1..5) for the carousel: a copy of the board at the canvas's size
// ("Miniature", 1280x720 in its own units) placed at `at` in `card` and scaled by `scale`, with its
// component (miniscoreboard1 .. miniScoreBoard5) wired to its halves, labels and name fields and to
// the full-size board's blue half. Board 5's digit images are wired into the controller.
//
// Each half is a backdrop in a holder of its own ("BlueAnchor", "RedAnchor"), placed so that the
// miniature's own local x values put the halves in their normal and swapped places; the halves of
// boards 2 and 5 leave a gap between them (board 2's centre card stands in it). The name fields
// take no typing: what a person typed there would never be stored.
rt::SceneObject& build_miniature(rt::SceneObject& card, int board, GameController&, rt::Vec2 at, float scale);

// The face of a miniature's flip card, drawn as the full-size cards draw theirs: a negative score
// as a true minus sign ("Sign") lowered until its bar stands clear of the hinge, with the digits
// ("Digits") beside it, both sized to fit the card; the score label (`source`), which the
// miniature's logic writes and which keeps the score as it wrote it ("-15"), is not drawn then.
// Any other text is the label's own, drawn as it is. The parts take the label's colour.
//
// It copies after the frame's updates, deferred calls and animators, and only when the label's
// text or colour changed.
class MiniCardFace : public rt::ComponentOf<MiniCardFace> {
public:
    rt::Ref<rt::Text> source { "source" };
    rt::Ref<rt::Text> sign { "sign" };
    rt::Ref<rt::Text> digits { "digits" };
    // The card's size and the height of its hinge line, centred on the card, in the card's units.
    rt::Vec2 card_size {};
    float hinge_height { 0 };

protected:
    void on_enable() override { refresh(true); }
    void late_update() override { refresh(false); }

private:
    void refresh(bool always);

    std::string m_text;
    rt::Color m_color {};
};

}

#pragma once

#include "runtime/scene/Component.h"
#include "runtime/scene/Ref.h"

#include <vector>

namespace rt {
class SceneObject;
}

namespace content {

// On the holder of a stack of flip cards. Cards of a stack lie on one another, each over every
// card of a higher index, and the board's logic leaves a few of them active beneath the face card
// (a down step keeps the two below it shown). While the side's colour is opaque the face card
// hides them; a colour that lets light through would show their digits through it. So the cards
// beneath a card that lies flat are not drawn: their objects stay active, as the logic set them,
// and only their drawn parts (face, digits, hinge) are switched off. A card that is turning, or
// lies edge-on, covers nothing, so a turn still shows the card it uncovers or covers.
//
// It looks after the frame's updates, deferred calls and animators, and switches a card's parts
// only when the card's cover changes.
class FlipStackCover : public rt::ComponentOf<FlipStackCover> {
public:
    struct Card {
        rt::Ref<rt::SceneObject> object;
        // The card's own image and its children's images and texts that are drawn.
        std::vector<rt::Ref<rt::Component>> drawn;
        bool covered { false };
    };
    // In stack order: card 0, which draws over card 1, first.
    std::vector<Card> cards;

    // Whether a card lies flat: no turn about its hinge and its full height.
    static bool lies_flat(rt::SceneObject const&);

protected:
    void on_enable() override { refresh(); }
    void late_update() override { refresh(); }

private:
    void refresh();
};

}

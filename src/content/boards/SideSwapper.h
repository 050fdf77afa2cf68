#pragma once

#include "runtime/scene/Component.h"

#include <string>

namespace rt {
class Animator;
}

namespace content {

// Makes every sideways swipe swap a board's halves, and the next one swap them back, whichever way
// the finger went. The gesture dispatcher asks the board's animator for the two side-swap states
// by name; to this board they are requests with no motion of their own (clips without tracks).
// Once the animator shows one of them (in the dispatcher's frame already, as the request stands),
// this component asks the same layer for the slide that fits: to the swapped places when the
// halves are home, home when they are swapped. The slide then replaces the request, so the next
// swipe is a change of state again.
//
// A swap holds until the next sideways swipe, also while the view is hidden: an animator that is
// shown again restarts at its layer's default state, so at each swap this component makes the
// pose of the new arrangement (halves home or swapped) the layer's default. A view shown again,
// after the settings panel or the colour panel, stands as it was left; the chooser's miniature,
// which reads where the hidden view's blue half stands, shows the same. A new scene starts home.
class SideSwapper : public rt::ComponentOf<SideSwapper> {
public:
    // The states of the layer: the two requests the dispatcher makes, the two slides, and the two
    // poses that hold the halves at rest, home or swapped.
    struct States {
        std::string request_a;
        std::string request_b;
        std::string to_swapped;
        std::string to_home;
        std::string rest_home;
        std::string rest_swapped;
    };
    // The animator on this object and its layer of side-swap states; the layer's default state
    // must be states.rest_home.
    void configure(rt::Animator&, int layer, States);

    bool swapped() const { return m_swapped; }

protected:
    void late_update() override;

private:
    rt::Animator* m_animator { nullptr };
    int m_layer { 0 };
    States m_states;
    bool m_swapped { false };
};

}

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
// A view shown again starts with its halves home: its animator restarts at its default state, and
// this component forgets the swap in the same way.
class SideSwapper : public rt::ComponentOf<SideSwapper> {
public:
    // The animator on this object, its layer of side-swap states, the two requests the dispatcher
    // makes and the two slides.
    void configure(rt::Animator&, int layer, std::string request_a, std::string request_b, std::string to_swapped, std::string to_home);

    bool swapped() const { return m_swapped; }

protected:
    void on_enable() override { m_swapped = false; }
    void late_update() override;

private:
    rt::Animator* m_animator { nullptr };
    int m_layer { 0 };
    std::string m_request_a;
    std::string m_request_b;
    std::string m_to_swapped;
    std::string m_to_home;
    bool m_swapped { false };
};

}

#pragma once

#include "runtime/scene/Component.h"
#include "runtime/ui/Canvas.h"

#include <functional>

namespace rt {

class Scene;

// A rule that places part of a scene for the canvas's shape: positions, sizes, scales, and the
// clips whose keys depend on them. It runs once when it is set, with the shape the canvas has
// then, and again whenever the shape changes (a window resized, a phone turned): in the first
// frame after the change, before that frame's input is routed, so a press lands on what the
// person sees. It runs whether its object is active or not, so a hidden panel or board opens
// already laid out for the screen it opens on. Rules run in tree order, a parent's before its
// children's, so a rule may read what its parent's rule placed.
class Layout : public ComponentOf<Layout> {
public:
    using Rule = std::function<void(Shape const&)>;

    void set_rule(Rule);
    void apply(Shape const&);

    // Every rule of the scene, active or not, in tree order.
    static void lay_out(Scene const&, Shape const&);

private:
    Rule m_rule;
};

}

#pragma once

#include "runtime/scene/Component.h"
#include "runtime/scene/Ref.h"
#include "runtime/scene/SceneObject.h"

namespace rt {

// Draws its object and everything under it only inside the rectangle of `region`, another object
// (as that object's rectangle lies in the world now, turned and moved with it), the way a stencil
// mask would. Nested clips intersect. The region itself is drawn as usual where it stands in the
// tree, so a region without an image is an invisible window. Clipping is drawing only: pointers
// still reach what lies outside the region.
class RectClip : public ComponentOf<RectClip> {
public:
    Ref<SceneObject> region { "region" };
};

}

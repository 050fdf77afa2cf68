#pragma once

#include "runtime/scene/Component.h"

// Once per frame, moves its object's world x to the number 1 limited to the interval from the
// object's own world y to its own world z; y and z stay. The bounds are taken in that order even
// when y > z: a value below y becomes y, then one above z becomes z.
class positionStoper : public rt::ComponentOf<positionStoper> {
protected:
    void update() override;
};

#pragma once

#include "runtime/math/Math.h"

namespace rt {

// Hue, saturation and value, each in 0..1 (a hue of 1 is the same colour as 0). Where a colour
// leaves them open (the hue of a grey, the hue and saturation of black) to_hsv gives 0; a
// BufferedColor remembers them instead.
struct Hsv {
    float h { 0 };
    float s { 0 };
    float v { 0 };
    bool operator==(Hsv const&) const = default;
};

Hsv to_hsv(Color);
// The largest channel is exactly the value, and a saturation of 0 gives three channels equal to
// it, so value and greys survive a round trip without drift.
Color from_hsv(Hsv, float alpha = 1);

}

#pragma once

#include "runtime/math/Math.h"
#include "runtime/ui/Picture.h"

#include <string>
#include <vector>

namespace rt {

// TextAlpha animates only the alpha of a label's colour and leaves its red, green and blue as
// they are, so a fade or a blink keeps a colour that code gives the label.
enum class TrackProperty { Position, Rotation, Scale, Active, ImageColor, TextColor, TextAlpha, Picture };
// How values move from one key to the next. Active and Picture tracks always step.
enum class Ease { Linear, InOut, In, Out, Step };

struct Keyframe {
    float time { 0 };
    Vec3 vec {};           // Position (canvas units), Rotation (Euler degrees), Scale
    Color color {};        // ImageColor, TextColor; TextAlpha reads only its alpha
    bool flag { false };   // Active
    PictureRef picture {}; // Picture
};

// Keys of one property on the animator's object ("" path) or on a descendant ("Face/Label").
struct Track {
    std::string path;
    TrackProperty property { TrackProperty::Position };
    Ease ease { Ease::Linear };
    std::vector<Keyframe> keys; // sorted by time
};

// A keyframed clip. A clip that does not loop holds its last frame once finished.
struct AnimationClip {
    float length { 0 };
    bool loop { false };
    std::vector<Track> tracks;
};

}

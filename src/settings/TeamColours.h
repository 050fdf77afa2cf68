#pragma once

#include "runtime/math/Math.h"
#include "runtime/store/PrefStore.h"

#include <optional>

// The colour rules the colour panel, its bridges and the picker share.
namespace team_colours {

// Opaque black marks "no colour": a picker colour equal to it is not copied into a swatch, and a
// swatch equal to it on boards 1 and 2 takes its side's fixed colour when the panel opens.
inline constexpr rt::Color kNoColour { 0, 0, 0, 1 };
inline constexpr rt::Color kOpaqueWhite { 1, 1, 1, 1 };
inline constexpr rt::Color kPureBlue { 0, 0, 1, 1 };
inline constexpr rt::Color kPureRed { 1, 0, 0, 1 };

// Below this the summed squared differences of two colours count as none: the 32-bit float just
// under 1e-10, the bound the colours were always compared with.
inline constexpr float kSameColourBelow = 9.9999994e-11f;
static_assert(kSameColourBelow < 1e-10f && kSameColourBelow > 9.999999e-11f);

// Two colours are the same when the sum of the squares of their four component differences is
// below kSameColourBelow, summed in 32-bit floats.
constexpr bool same_colour(rt::Color a, rt::Color b)
{
    float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < kSameColourBelow;
}

static_assert(same_colour(kNoColour, { 0, 0, 0, 1 }));
static_assert(!same_colour(kNoColour, { 0, 0, 0, 0.99999f }));
static_assert(same_colour(kNoColour, { 0, 0, 0, 0.999999f }));

// The four stored keys of one side's colour: red, green, blue and alpha.
struct ColourKeys {
    char const* r;
    char const* g;
    char const* b;
    char const* a;
};

// A side's stored colour, or nothing when it was never written. Keys that were never written read
// 0 each, and a colour of exactly (0, 0, 0, 0) could only come from them: storing it would make
// the side invisible, so it counts as absent and the side keeps the colour it shows. A colour with
// a channel that is not a finite number (a NaN is stored as NULL) is no colour either and counts
// as absent the same way, so it is never drawn nor written back.
std::optional<rt::Color> stored_colour(rt::PrefStore&, ColourKeys const&);
// Writes the four channels; a colour with a channel that is not finite is not written.
void store_colour(rt::PrefStore&, ColourKeys const&, rt::Color);

}

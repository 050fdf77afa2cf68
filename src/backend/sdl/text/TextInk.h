#pragma once

#include <SDL.h>

#include <vector>

namespace backend {

// Where a rendered text's texels are not wholly transparent, in texels.
//
// `parts` cover every pixel whose linear filtering reads such a texel, and no pixel twice: drawing
// only them draws what the whole texture draws. They are bands of rows, top to bottom, tiling the
// rows from one above the ink to one below it; in each band one or two runs of columns, each a
// column wider than the ink of the band and of the rows next to it (what filtering reaches). A
// score face's digits thus go without the line height around them, the sides of a 1 or the hole of
// a 0. Empty for a texture with nothing to show.
struct TextInk {
    SDL_Rect bounds {};
    std::vector<SDL_Rect> parts;

    // Rows per band, and the narrowest gap between two runs of a band (narrower ones are drawn).
    static constexpr int kBandRows = 16;
    static constexpr int kLeastGap = 12;
    static constexpr int kMostRuns = 2;

    // The ink of a surface of 32-bit pixels with alpha; one part over the whole surface when it
    // has another format or cannot be read.
    static TextInk of(SDL_Surface*);
};

}

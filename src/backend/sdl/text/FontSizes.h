#pragma once

#include "backend/sdl/drawing/SdlHandles.h"

#include <unordered_map>

namespace backend {

// The one way the text code changes a font's size. SDL_ttf (2.20) empties a font's glyph cache
// on every TTF_SetFontSize, even to the size the font has already, and the text code sets sizes
// many times per text (measured to fit, then drawn, line by line and run by run), so each text
// loaded and rendered its glyphs over again. This remembers the size it last set on each font and
// leaves a font alone when it is at the size asked for.
//
// SDL_ttf has no query of a font's size, so the remembered size is right only while every size
// change of a font goes through here: a font whose size is changed any other way must be
// forgotten first. A font unknown here (or forgotten) is set whatever size is asked.
class FontSizes {
public:
    // Sets `font` to `pixel_size` unless it is at that size; false when SDL_ttf refuses the size
    // (the font's size is then unknown).
    bool set(TTF_Font* font, int pixel_size);
    void forget(TTF_Font* font) { m_sizes.erase(font); }

private:
    std::unordered_map<TTF_Font const*, int> m_sizes;
};

}

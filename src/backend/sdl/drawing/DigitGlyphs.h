#pragma once

#include "backend/sdl/text/FontSizes.h"
#include "backend/sdl/drawing/LruCache.h"
#include "backend/sdl/drawing/SdlHandles.h"

#include <cstdint>
#include <string_view>
#include <tuple>
#include <vector>

namespace backend {

// Score faces ("0" to "199", "\u221215") drawn from a small atlas of digit glyphs instead of being
// rasterised as a whole for every value: each glyph (the ten digits and the minus sign) is
// rasterised once per font and pixel size, and a face is composed from them into a surface that
// is exactly what TTF_RenderUTF8_Blended draws for the text, pixel for pixel (each glyph at its
// pen position, advance and kerning included; where glyph boxes overlap the stronger coverage
// wins, as SDL_ttf does). The glyphs are kept in a bounded LRU.
class DigitGlyphs {
public:
    // Sets the font's size itself on every compose, for fonts whose sizes are changed elsewhere too.
    DigitGlyphs();
    // Sets sizes through `sizes`; the fonts it is given then change their sizes only through it
    // (see FontSizes), so a font already at the size keeps its glyph cache.
    explicit DigitGlyphs(FontSizes& sizes);

    // A text this can compose: only digits and the minus sign, at most 8 of them.
    static bool is_face(std::string_view text);

    // The face `text` in `font` at `pixel_size` (the font is left at that size), white on
    // transparent in ARGB8888;
    // nullptr when
    // the font does not allow it (a style such as the bold drawn for --font changes glyphs where
    // they meet) or a glyph cannot be drawn, and the caller renders the text as a whole.
    SurfacePtr compose(TTF_Font*, int pixel_size, std::string_view text);

    void clear() { m_glyphs.clear(); }

private:
    struct Glyph {
        int width { 0 };
        int height { 0 };
        int min_x { 0 };
        int advance { 0 };
        std::vector<std::uint8_t> alpha; // width * height coverage values
    };
    using Key = std::tuple<TTF_Font const*, int, std::uint32_t>;

    Glyph const* glyph(TTF_Font*, int pixel_size, std::uint32_t code_point);

    LruCache<Key, Glyph> m_glyphs;
    FontSizes* m_sizes { nullptr };
};

}

#pragma once

#include "backend/sdl/FontSizes.h"
#include "backend/sdl/SdlHandles.h"
#include "runtime/ui/Text.h"

#include <fontconfig/fontconfig.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace backend {

// Finds, for each character, a font that has its glyph: the text's own font (DejaVu Sans, or the
// one given by --font) first, then the installed fonts in the order fontconfig sorts them for a
// sans-serif face of the same weight (the Noto families on Debian). The sorted list is made once
// per weight, the first time a character is missing from the primary font, so text the primary
// font covers never starts fontconfig. Fonts are opened on first use and kept.
//
// A font opened here may be a bitmap font with fixed sizes (Noto Color Emoji has one strike, 109
// pixels): is_bitmap() tells, and the text shaper scales what it draws to the line.
//
// The sizes of the primary fonts and of the fonts opened here change only through sizes().
class FontFallback {
public:
    FontFallback(TTF_Font* regular, TTF_Font* bold);
    ~FontFallback();
    FontFallback(FontFallback const&) = delete;
    FontFallback& operator=(FontFallback const&) = delete;

    TTF_Font* primary(rt::FontWeight weight) const { return weight == rt::FontWeight::Bold ? m_bold : m_regular; }

    // The first font that has a glyph for `c`: the primary, then the fallbacks. nullptr when no
    // installed font has it (the caller draws it with the primary's missing-glyph box).
    TTF_Font* font_for(char32_t c, rt::FontWeight);
    // Whether `font` has a glyph for `c`.
    static bool has(TTF_Font* font, char32_t c);
    bool is_bitmap(TTF_Font*) const;
    // What every size change of these fonts goes through (see FontSizes).
    FontSizes& sizes() { return m_sizes; }

private:
    struct Candidate;
    std::vector<Candidate> const& candidates(rt::FontWeight);
    TTF_Font* open(Candidate const&, rt::FontWeight);
    bool font_is_bitmap(TTF_Font*);

    TTF_Font* m_regular;
    TTF_Font* m_bold;
    FcConfig* m_config { nullptr };
    std::map<rt::FontWeight, std::vector<Candidate>> m_candidates;
    std::map<std::tuple<std::string, int, int>, FontPtr> m_open;
    std::unordered_map<TTF_Font*, bool> m_bitmap;
    // Per weight and character: the font found, nullptr for none.
    std::map<std::pair<int, char32_t>, TTF_Font*> m_found;
    bool m_logged_missing { false };
    FontSizes m_sizes;
};

}

#pragma once

#include "backend/sdl/text/FontSizes.h"
#include "backend/sdl/drawing/SdlHandles.h"
#include "runtime/ui/Text.h"

#include <fontconfig/fontconfig.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace backend {

// Finds, for each character, a font that has its glyph: the text's own font (DejaVu Sans, or the
// one given by --font) first, then the installed fonts in the order fontconfig sorts them for a
// sans-serif face of the same weight (the Noto families on Debian). The sorted list is made once
// per weight, the first time a character is missing from the primary font, and the emoji font is
// looked up the first time a character asks for an emoji's picture, so other text the primary
// font covers never starts fontconfig. Fonts are opened on first use and kept.
//
// A user-perceived character of several code points (an accented letter, an emoji with a skin tone,
// a family joined by zero-width joiners, a flag) is drawn from one font: font_for_cluster() gives
// the first one that has all of its glyphs. One that asks for an emoji's picture prefers the colour
// emoji font (the one fontconfig gives for the "emoji" family) to a text font with a monochrome
// glyph of it.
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
    // The first font, in the order above, with a glyph for every code point of `cluster` that
    // needs one (see needs_glyph); with `emoji`, the colour emoji font first when it has them all.
    // nullptr when no installed font has them all.
    TTF_Font* font_for_cluster(std::u32string_view cluster, rt::FontWeight, bool emoji);
    // The colour emoji font fontconfig gives for the "emoji" family, opened for `weight`; nullptr
    // when it gives no colour font.
    TTF_Font* emoji_font(rt::FontWeight);
    // Whether `font` has a glyph for `c`.
    static bool has(TTF_Font* font, char32_t c);
    // Whether `font` has a glyph for each code point of `cluster` that needs one.
    static bool has_all(TTF_Font* font, std::u32string_view cluster);
    // Whether `c` must have a glyph of its own to be drawn: not so for default-ignorable code
    // points (zero-width joiners, variation selectors, tag characters), which the shaper hides
    // when a font lacks them and which ask a font that has them for a ligature.
    static bool needs_glyph(char32_t c);
    bool is_bitmap(TTF_Font*) const;
    // What every size change of these fonts goes through (see FontSizes).
    FontSizes& sizes() { return m_sizes; }

private:
    struct Candidate;
    // fontconfig's configuration, loaded on first use; nullptr when it does not load.
    FcConfig* config();
    std::vector<Candidate> const& candidates(rt::FontWeight);
    // Whether `candidate` lists every code point of `cluster` that needs a glyph.
    static bool lists_all(Candidate const&, std::u32string_view cluster);
    TTF_Font* open(Candidate const&, rt::FontWeight);
    bool font_is_bitmap(TTF_Font*);

    TTF_Font* m_regular;
    TTF_Font* m_bold;
    FcConfig* m_config { nullptr };
    bool m_config_failed { false };
    std::map<rt::FontWeight, std::vector<Candidate>> m_candidates;
    std::map<std::tuple<std::string, int, int>, FontPtr> m_open;
    std::unordered_map<TTF_Font*, bool> m_bitmap;
    // Per weight and character: the font found, nullptr for none.
    std::map<std::pair<int, char32_t>, TTF_Font*> m_found;
    // Per weight, emoji preference and cluster of several code points: the font found. Cleared
    // when it grows past a bound, so a text of endless distinct clusters does not grow it.
    std::map<std::tuple<int, bool, std::u32string>, TTF_Font*> m_found_clusters;
    // The colour emoji font's file, looked up once; nullptr when fontconfig gives none.
    std::unique_ptr<Candidate> m_emoji;
    bool m_emoji_looked_up { false };
    bool m_logged_missing { false };
    FontSizes m_sizes;
};

}

/*
 * Finds a font that can draw a character or a cluster when the main font may lack it. A lookup
 * tries the main font, then fontconfig's sorted candidates, whose character sets are checked
 * before a file is opened; emoji clusters try a colour font first. Candidate lists, opened fonts
 * and answers are all remembered, failures included, so a repeated question costs a map lookup. A
 * null answer means that no single font was found.
 */
#include "backend/sdl/text/FontFallback.h"

#include "runtime/log/Log.h"

#include <fontconfig/fontconfig.h>
#include <unicode/uchar.h>

#include <algorithm>

namespace backend {

// The charset is a counted reference that this struct does not release by itself; ~FontFallback
// does, so temporaries can be moved or copied into place without dropping it.
struct FontFallback::Candidate {
    std::string file;
    int index { 0 };
    FcCharSet* charset { nullptr };
};

namespace {

// Sizes are set per use (FontSizes); a bitmap font picks its strike from it.
constexpr int kOpenSize = 32;
// Clusters of several code points whose font is remembered; past this the memory starts anew.
constexpr std::size_t kMostClusters = 4096;

}

// Measures the font at sizes 10 and 40 and calls it a bitmap when both heights agree. It leaves
// the font at kOpenSize, whatever size it had before.
bool FontFallback::font_is_bitmap(TTF_Font* font)
{
    // A scalable font's height follows the size; a bitmap font keeps the height of its strike.
    m_sizes.set(font, 10);
    int small = TTF_FontHeight(font);
    m_sizes.set(font, 40);
    int large = TTF_FontHeight(font);
    m_sizes.set(font, kOpenSize);
    return small == large;
}

FontFallback::FontFallback(TTF_Font* regular, TTF_Font* bold)
    : m_regular(regular)
    , m_bold(bold)
{
    // The two main fonts are taken as scalable without being measured.
    m_bitmap[m_regular] = false;
    m_bitmap[m_bold] = false;
}

FontFallback::~FontFallback()
{
    for (auto& [weight, list] : m_candidates) {
        for (auto& c : list)
            FcCharSetDestroy(c.charset);
    }
    if (m_emoji)
        FcCharSetDestroy(m_emoji->charset);
    if (m_config)
        FcConfigDestroy(m_config);
}

bool FontFallback::has(TTF_Font* font, char32_t c) { return TTF_GlyphIsProvided32(font, static_cast<Uint32>(c)) != 0; }

// Default-ignorable code points, such as the joiner U+200D or the variation selector U+FE0F, draw
// nothing themselves, so a font lacking them is still acceptable.
bool FontFallback::needs_glyph(char32_t c) { return !u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_DEFAULT_IGNORABLE_CODE_POINT); }

bool FontFallback::has_all(TTF_Font* font, std::u32string_view cluster)
{
    for (char32_t c : cluster) {
        if (needs_glyph(c) && !has(font, c))
            return false;
    }
    return true;
}

// The same test as has_all(), but against fontconfig's character set, so it needs no open font.
bool FontFallback::lists_all(Candidate const& candidate, std::u32string_view cluster)
{
    for (char32_t c : cluster) {
        if (needs_glyph(c) && !FcCharSetHasChar(candidate.charset, static_cast<FcChar32>(c)))
            return false;
    }
    return true;
}

bool FontFallback::is_bitmap(TTF_Font* font) const
{
    auto it = m_bitmap.find(font);
    return it != m_bitmap.end() && it->second;
}

FcConfig* FontFallback::config()
{
    // A configuration of its own, not fontconfig's global one, so that it is freed with this.
    if (!m_config && !m_config_failed) {
        // A failure is remembered as well, so loading is tried once and the warning appears once.
        m_config = FcInitLoadConfigAndFonts();
        m_config_failed = !m_config;
        if (m_config_failed)
            rt::Log::warning("fontconfig did not start; characters the main font lacks show as boxes");
    }
    return m_config;
}

std::vector<FontFallback::Candidate> const& FontFallback::candidates(rt::FontWeight weight)
{
    if (auto it = m_candidates.find(weight); it != m_candidates.end())
        return it->second;
    // The entry is made before the configuration is checked: without fontconfig the empty list
    // stays and later calls return it at once.
    auto& list = m_candidates[weight];
    if (!config())
        return list;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<FcChar8 const*>("sans-serif"));
    FcPatternAddInteger(pattern, FC_WEIGHT, weight == rt::FontWeight::Bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    // Both substitutions have to come before the sort, which expects a pattern completed by the
    // configuration's rules and the defaults.
    FcConfigSubstitute(m_config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // Trimmed: a font that adds no character to those before it is left out.
    FcFontSet* sorted = FcFontSort(m_config, pattern, FcTrue, nullptr, &result);
    if (sorted) {
        for (int i = 0; i < sorted->nfont; ++i) {
            FcPattern* font = sorted->fonts[i];
            FcChar8* file = nullptr;
            FcCharSet* charset = nullptr;
            int index = 0;
            if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) != FcResultMatch)
                continue;
            FcPatternGetInteger(font, FC_INDEX, 0, &index);
            // The file name and character set belong to the font set destroyed below, so the list
            // keeps a copy of the one and its own reference to the other.
            list.push_back({ reinterpret_cast<char const*>(file), index, FcCharSetCopy(charset) });
        }
        FcFontSetDestroy(sorted);
    }
    FcPatternDestroy(pattern);
    return list;
}

TTF_Font* FontFallback::open(Candidate const& candidate, rt::FontWeight weight)
{
    // The weight is part of the key, so one file serving both weights is opened once for each.
    auto key = std::tuple { candidate.file, candidate.index, static_cast<int>(weight) };
    if (auto it = m_open.find(key); it != m_open.end())
        return it->second.get();
    FontPtr font(TTF_OpenFontIndex(candidate.file.c_str(), kOpenSize, candidate.index));
    if (!font)
        rt::Log::warning("cannot open the fallback font " + candidate.file + " (" + TTF_GetError() + "); trying the next one");
    TTF_Font* raw = font.get();
    if (raw)
        m_bitmap[raw] = font_is_bitmap(raw);
    // A font that failed to open is stored as null, so it is neither tried nor logged again.
    m_open.emplace(std::move(key), std::move(font));
    return raw;
}

// The main font is asked first and its answer is not stored; m_found holds just the results of
// fallback searches, null among them.
TTF_Font* FontFallback::font_for(char32_t c, rt::FontWeight weight)
{
    TTF_Font* main = primary(weight);
    if (has(main, c))
        return main;
    auto key = std::pair { static_cast<int>(weight), c };
    if (auto it = m_found.find(key); it != m_found.end())
        return it->second;
    TTF_Font* found = nullptr;
    for (auto const& candidate : candidates(weight)) {
        if (!FcCharSetHasChar(candidate.charset, static_cast<FcChar32>(c)))
            continue;
        TTF_Font* font = open(candidate, weight);
        // The character set is fontconfig's claim; the opened font has the last word, and a
        // candidate that fails here gives way to the next.
        if (font && has(font, c)) {
            found = font;
            break;
        }
    }
    // One warning per object, for the first character that nothing covers, keeps a text in an
    // unsupported script from flooding the log.
    if (!found && !m_logged_missing) {
        m_logged_missing = true;
        char code[16];
        // At least four digits: 0xE9 becomes U+00E9, while 0x1F600 keeps its five.
        SDL_snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
        rt::Log::warning(std::string("no installed font has the character ") + code
            + "; it shows as a box (install fonts-noto-core, fonts-noto-cjk and fonts-noto-color-emoji for more scripts)");
    }
    m_found.emplace(key, found);
    return found;
}

TTF_Font* FontFallback::emoji_font(rt::FontWeight weight)
{
    if (!m_emoji_looked_up) {
        // Set before the search, so a system without a colour font is searched once.
        m_emoji_looked_up = true;
        if (FcConfig* fonts = config()) {
            FcPattern* pattern = FcPatternCreate();
            FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<FcChar8 const*>("emoji"));
            FcPatternAddBool(pattern, FC_COLOR, FcTrue);
            FcConfigSubstitute(fonts, pattern, FcMatchPattern);
            FcDefaultSubstitute(pattern);
            FcResult result = FcResultNoMatch;
            // The best match even without a colour font installed: only a colour one is taken.
            FcPattern* match = FcFontMatch(fonts, pattern, &result);
            FcBool colour = FcFalse;
            FcChar8* file = nullptr;
            FcCharSet* charset = nullptr;
            int index = 0;
            if (match && FcPatternGetBool(match, FC_COLOR, 0, &colour) == FcResultMatch && colour
                && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch
                && FcPatternGetCharSet(match, FC_CHARSET, 0, &charset) == FcResultMatch) {
                FcPatternGetInteger(match, FC_INDEX, 0, &index);
                // Copied before the match is destroyed, since the file name and character set
                // point into it.
                m_emoji = std::make_unique<Candidate>(Candidate { reinterpret_cast<char const*>(file), index, FcCharSetCopy(charset) });
            }
            if (match)
                FcPatternDestroy(match);
            FcPatternDestroy(pattern);
        }
    }
    return m_emoji ? open(*m_emoji, weight) : nullptr;
}

// One font must cover the whole cluster, as its parts may have to be shaped together. For U+1F468
// U+200D U+1F469 the joiner is skipped and both pictures are required of the same font.
TTF_Font* FontFallback::font_for_cluster(std::u32string_view cluster, rt::FontWeight weight, bool emoji)
{
    // This also catches an empty cluster, so front() below has a character to read.
    if (std::none_of(cluster.begin(), cluster.end(), needs_glyph))
        return primary(weight);
    if (cluster.size() == 1 && !emoji)
        return font_for(cluster.front(), weight);
    // The emoji flag belongs in the key because it changes the search order: the same cluster may
    // get the colour font with it and the main font without it.
    auto key = std::tuple { static_cast<int>(weight), emoji, std::u32string(cluster) };
    if (auto it = m_found_clusters.find(key); it != m_found_clusters.end())
        return it->second;
    TTF_Font* found = nullptr;
    if (emoji) {
        if (TTF_Font* pictures = emoji_font(weight); pictures && has_all(pictures, cluster))
            found = pictures;
    }
    // Reached for emoji too when the colour font is missing or lacks part of the cluster.
    if (!found && has_all(primary(weight), cluster))
        found = primary(weight);
    if (!found) {
        for (auto const& candidate : candidates(weight)) {
            if (!lists_all(candidate, cluster))
                continue;
            TTF_Font* font = open(candidate, weight);
            if (font && has_all(font, cluster)) {
                found = font;
                break;
            }
        }
    }
    // Clearing forgets answers, not fonts: those stay open in m_open, so pointers already handed
    // out remain valid and a forgotten cluster costs just a new search.
    if (m_found_clusters.size() >= kMostClusters)
        m_found_clusters.clear();
    m_found_clusters.emplace(std::move(key), found);
    return found;
}

}

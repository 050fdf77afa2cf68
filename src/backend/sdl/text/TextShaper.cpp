#include "backend/sdl/text/TextShaper.h"

#include "platform/text/TextBoundariesIcu.h"
#include "runtime/text/Utf16.h"

#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace backend {

namespace {

struct BidiDeleter {
    void operator()(UBiDi* b) const { ubidi_close(b); }
};

bool regional_indicator(char32_t c) { return c >= 0x1F1E6 && c <= 0x1F1FF; }
bool skin_tone(char32_t c) { return c >= 0x1F3FB && c <= 0x1F3FF; }
bool pictographic(char32_t c) { return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_EXTENDED_PICTOGRAPHIC); }

// Whether a user-perceived character asks for an emoji's picture rather than a text glyph: it
// begins with a character whose default presentation is an emoji's ("⚽", "👍"), has the emoji
// presentation selector or a skin tone, joins pictographs with a zero-width joiner, or is a keycap,
// a flag of two regional indicators or a flag of tag characters (a black flag and tags). The text
// presentation selector (U+FE0E) keeps any of them text. Others (a lone "❤", whose default is
// text) are drawn from the first font that has them, as any text.
bool asks_for_emoji(std::u32string_view cluster)
{
    if (cluster.empty() || cluster.find(char32_t { 0xFE0E }) != std::u32string_view::npos)
        return false;
    if (u_hasBinaryProperty(static_cast<UChar32>(cluster.front()), UCHAR_EMOJI_PRESENTATION))
        return true;
    for (std::size_t i = 0; i < cluster.size(); ++i) {
        char32_t c = cluster[i];
        if (c == 0xFE0F || skin_tone(c) || regional_indicator(c) || c == 0x20E3)
            return true;
        if (c == 0x200D && i > 0 && i + 1 < cluster.size() && pictographic(cluster[i - 1]) && pictographic(cluster[i + 1]))
            return true;
        if (c >= 0xE0020 && c <= 0xE007F && i > 0 && pictographic(cluster.front()))
            return true;
    }
    return false;
}

bool neutral_script(UScriptCode s) { return s == USCRIPT_COMMON || s == USCRIPT_INHERITED || s == USCRIPT_INVALID_CODE; }

struct Unit {
    char32_t c;
    std::size_t begin, end; // in UTF-16 units
    UScriptCode script;
    // Common or inherited (spaces, punctuation, digits, emoji): it can join the run of either side.
    bool neutral;
    TTF_Font* font;
    // It begins a user-perceived character (the first of a bidirectional run always does).
    bool starts_cluster;
};

// A user-perceived character of a run: its units [first, last).
struct Cluster {
    std::size_t first, last;
    std::u32string chars;
    bool emoji;
    bool neutral;
};

// Whether a drawn run has texels of a colour other than white: glyphs drawn from a colour font.
// The others are drawn white, for the label's colour to tint.
bool has_colour(SDL_Surface* surface)
{
    SurfacePtr converted;
    SDL_Surface* argb = surface;
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        converted.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
        argb = converted.get();
    }
    if (!argb || SDL_LockSurface(argb) != 0)
        return false;
    bool found = false;
    for (int y = 0; y < argb->h && !found; ++y) {
        auto const* row = reinterpret_cast<Uint32 const*>(static_cast<Uint8 const*>(argb->pixels) + static_cast<std::ptrdiff_t>(y) * argb->pitch);
        for (int x = 0; x < argb->w && !found; ++x)
            found = (row[x] >> 24) != 0 && (row[x] & 0x00FFFFFFu) != 0x00FFFFFFu;
    }
    SDL_UnlockSurface(argb);
    return found;
}

// An ARGB texel laid over opaque white: what a colour glyph shows on a selection bar.
Uint32 over_white(Uint32 argb)
{
    Uint32 a = argb >> 24;
    Uint32 out = 0xFF000000u;
    for (int shift : { 0, 8, 16 }) {
        Uint32 c = (argb >> shift) & 0xFFu;
        out |= ((c * a + 255u * (255u - a) + 127u) / 255u) << shift;
    }
    return out;
}

}

TextShaper::TextShaper(FontFallback& fonts)
    : m_fonts(fonts)
{
}

std::vector<TextShaper::Run> TextShaper::runs(std::string_view line, rt::FontWeight weight)
{
    std::vector<Run> out;
    if (line.empty())
        return out;
    TTF_Font* main = m_fonts.primary(weight);
    auto units = rt::utf8_to_utf16(line);
    if (!units) {
        out.push_back({ std::string(line), main, Direction::LeftToRight, "Zyyy", 0, line.size() });
        return out;
    }
    std::u16string const& text = *units;
    auto length = static_cast<int32_t>(text.size());
    // The byte offset in the line of each UTF-16 unit (the text is well-formed, so each code
    // point's units map to its bytes).
    std::vector<std::size_t> byte_of(text.size() + 1, 0);
    {
        std::size_t bytes = 0;
        for (int32_t i = 0; i < length;) {
            int32_t begin = i;
            UChar32 c = 0;
            U16_NEXT(text.data(), i, length, c);
            for (int32_t k = begin; k < i; ++k)
                byte_of[static_cast<std::size_t>(k)] = bytes;
            bytes += static_cast<std::size_t>(U8_LENGTH(c));
        }
        byte_of[text.size()] = bytes;
    }

    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UBiDi, BidiDeleter> bidi(ubidi_openSized(length, 0, &status));
    if (U_SUCCESS(status))
        ubidi_setPara(bidi.get(), text.data(), length, UBIDI_DEFAULT_LTR, nullptr, &status);
    int32_t bidi_runs = U_SUCCESS(status) ? ubidi_countRuns(bidi.get(), &status) : 0;
    if (U_FAILURE(status) || bidi_runs <= 0) {
        out.push_back({ std::string(line), main, Direction::LeftToRight, "Zyyy", 0, line.size() });
        return out;
    }

    // Where the line's user-perceived characters begin, in bytes.
    std::vector<std::size_t> const boundaries = rt::TextBoundariesIcu().grapheme_boundaries(line);
    for (int32_t r = 0; r < bidi_runs; ++r) {
        int32_t start = 0, count = 0;
        UBiDiDirection dir = ubidi_getVisualRun(bidi.get(), r, &start, &count);
        Direction direction = dir == UBIDI_RTL ? Direction::RightToLeft : Direction::LeftToRight;

        // The characters of the run in logical order, each with its script: a neutral one takes
        // the script before it, and those at the start the first script that follows.
        std::vector<Unit> chars;
        for (int32_t i = start; i < start + count;) {
            int32_t begin = i;
            UChar32 c = 0;
            U16_NEXT(text.data(), i, start + count, c);
            UErrorCode script_status = U_ZERO_ERROR;
            UScriptCode script = uscript_getScript(c, &script_status);
            if (U_FAILURE(script_status))
                script = USCRIPT_COMMON;
            bool starts = begin == start || std::binary_search(boundaries.begin(), boundaries.end(), byte_of[static_cast<std::size_t>(begin)]);
            chars.push_back({ static_cast<char32_t>(c), static_cast<std::size_t>(begin), static_cast<std::size_t>(i), script,
                neutral_script(script), nullptr, starts });
        }
        UScriptCode last = USCRIPT_COMMON;
        for (auto& u : chars) {
            if (neutral_script(u.script))
                u.script = last;
            else
                last = u.script;
        }
        for (auto it = chars.rbegin(); it != chars.rend(); ++it) {
            if (!neutral_script(it->script))
                last = it->script;
            else
                it->script = last;
        }

        // Its user-perceived characters, each shaped whole: in its first character's script and,
        // below, in one font.
        std::vector<Cluster> clusters;
        for (std::size_t k = 0; k < chars.size(); ++k) {
            if (chars[k].starts_cluster || clusters.empty())
                clusters.push_back({ k, k, {}, false, true });
            Cluster& cluster = clusters.back();
            cluster.last = k + 1;
            cluster.chars += chars[k].c;
            cluster.neutral = cluster.neutral && chars[k].neutral;
            chars[k].script = chars[cluster.first].script;
        }
        for (auto& cluster : clusters)
            cluster.emoji = asks_for_emoji(cluster.chars);

        // Fonts: a whole script run in one font when the font of its first character has all of
        // it and none of its characters asks for an emoji's picture from another (so a word joins
        // and shapes as one), otherwise character by character. A character no one font has
        // whole is drawn code point by code point, each from the first font that has it.
        for (std::size_t a = 0; a < clusters.size();) {
            std::size_t b = a;
            UScriptCode script = chars[clusters[a].first].script;
            while (b < clusters.size() && chars[clusters[b].first].script == script)
                ++b;
            TTF_Font* whole = m_fonts.font_for_cluster(clusters[a].chars, weight, clusters[a].emoji);
            if (whole) {
                bool all = std::all_of(clusters.begin() + static_cast<std::ptrdiff_t>(a), clusters.begin() + static_cast<std::ptrdiff_t>(b),
                    [&](Cluster const& c) {
                        return c.emoji ? m_fonts.font_for_cluster(c.chars, weight, true) == whole : FontFallback::has_all(whole, c.chars);
                    });
                whole = all ? whole : nullptr;
            }
            TTF_Font* current = nullptr;
            for (std::size_t k = a; k < b; ++k) {
                Cluster const& cluster = clusters[k];
                TTF_Font* font = whole;
                if (!font && current && cluster.neutral && !cluster.emoji && !m_fonts.is_bitmap(current)
                    && FontFallback::has_all(current, cluster.chars)) {
                    // A space or digit stays with its neighbours, except in a bitmap emoji font,
                    // whose spaces are as wide as its pictures.
                    font = current;
                }
                if (!font)
                    font = m_fonts.font_for_cluster(cluster.chars, weight, cluster.emoji);
                for (std::size_t u = cluster.first; u < cluster.last; ++u) {
                    Unit& unit = chars[u];
                    if (font) {
                        unit.font = font;
                    } else if (current && !FontFallback::needs_glyph(unit.c)) {
                        unit.font = current;
                    } else {
                        TTF_Font* f = m_fonts.font_for(unit.c, weight);
                        unit.font = f ? f : main;
                    }
                    current = unit.font;
                }
            }
            a = b;
        }

        // Pieces of one script and font, in logical order; a right-to-left run shows them in
        // reverse.
        std::vector<Run> pieces;
        for (std::size_t a = 0; a < chars.size();) {
            std::size_t b = a;
            while (b < chars.size() && chars[b].font == chars[a].font && chars[b].script == chars[a].script)
                ++b;
            std::u16string_view piece(text.data() + chars[a].begin, chars[b - 1].end - chars[a].begin);
            char const* name = uscript_getShortName(chars[a].script);
            pieces.push_back({ rt::utf16_to_utf8(piece), chars[a].font, direction, name ? name : "Zyyy", byte_of[chars[a].begin],
                byte_of[chars[b - 1].end] });
            a = b;
        }
        if (direction == Direction::RightToLeft)
            std::reverse(pieces.begin(), pieces.end());
        for (auto& p : pieces)
            out.push_back(std::move(p));
    }
    return out;
}

void TextShaper::prepare(Run const& run, int pixel_size)
{
    if (!m_fonts.is_bitmap(run.font))
        m_fonts.sizes().set(run.font, pixel_size);
    TTF_SetFontDirection(run.font, run.direction == Direction::RightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(run.font, run.script.size() == 4 ? run.script.c_str() : "Zyyy");
}

double TextShaper::scale_of(TTF_Font* font, rt::FontWeight weight, int pixel_size)
{
    if (!m_fonts.is_bitmap(font))
        return 1.0;
    TTF_Font* main = m_fonts.primary(weight);
    m_fonts.sizes().set(main, pixel_size);
    int target = TTF_FontHeight(main);
    int native = TTF_FontHeight(font);
    return native > 0 ? static_cast<double>(target) / native : 1.0;
}

int TextShaper::measure(std::string_view line, rt::FontWeight weight, int pixel_size)
{
    int width = 0;
    for (auto const& run : runs(line, weight)) {
        prepare(run, pixel_size);
        int w = 0, h = 0;
        if (TTF_SizeUTF8(run.font, run.utf8.c_str(), &w, &h) == 0)
            width += static_cast<int>(std::lround(w * scale_of(run.font, weight, pixel_size)));
    }
    return width;
}

int TextShaper::caret_width(int pixel_size) { return std::max(1, static_cast<int>(std::lround(pixel_size / 16.0))); }

int TextShaper::width_in_run(Placed const& p, std::size_t offset, rt::FontWeight weight, int pixel_size)
{
    std::size_t into = std::clamp(offset, p.run.begin, p.run.end) - p.run.begin;
    int w = 0;
    if (into >= p.run.utf8.size()) {
        w = p.surface->w;
    } else if (into > 0) {
        prepare(p.run, pixel_size);
        int h = 0;
        std::string prefix = p.run.utf8.substr(0, into);
        if (TTF_SizeUTF8(p.run.font, prefix.c_str(), &w, &h) != 0)
            w = 0;
        w = std::min(p.surface->w, static_cast<int>(std::lround(w * scale_of(p.run.font, weight, pixel_size))));
    }
    // A right-to-left run starts at its right end.
    return p.run.direction == Direction::RightToLeft ? p.surface->w - w : w;
}

int TextShaper::x_of(std::vector<Placed> const& placed, std::size_t offset, rt::FontWeight weight, int pixel_size)
{
    // The run the offset lies in; at a run's end, the run that ends there (the line's end).
    Placed const* in = nullptr;
    for (auto const& p : placed) {
        if (offset >= p.run.begin && offset < p.run.end) {
            in = &p;
            break;
        }
        if (offset == p.run.end && !in)
            in = &p;
    }
    if (!in)
        return 0;
    return in->x + width_in_run(*in, offset, weight, pixel_size);
}

std::vector<TextShaper::Span> TextShaper::spans_of(std::vector<Placed> const& placed, std::size_t from, std::size_t to, rt::FontWeight weight,
    int pixel_size)
{
    std::vector<Span> spans;
    for (auto const& p : placed) {
        std::size_t a = std::max(from, p.run.begin), b = std::min(to, p.run.end);
        if (a >= b)
            continue;
        int x0 = p.x + width_in_run(p, a, weight, pixel_size), x1 = p.x + width_in_run(p, b, weight, pixel_size);
        spans.push_back({ std::min(x0, x1), std::max(x0, x1), &p });
    }
    return spans;
}

SurfacePtr TextShaper::render_line(std::string_view line, rt::FontWeight weight, int pixel_size, int& ascent, rt::TextMarks const& marks)
{
    SDL_Color white { 255, 255, 255, 255 };
    std::vector<Placed> placed;
    int width = 0, above = 0, below = 0;
    for (auto const& run : runs(line, weight)) {
        prepare(run, pixel_size);
        SurfacePtr surface(TTF_RenderUTF8_Blended(run.font, run.utf8.c_str(), white));
        if (!surface)
            continue;
        int run_ascent = TTF_FontAscent(run.font);
        double scale = scale_of(run.font, weight, pixel_size);
        if (scale != 1.0) {
            int w = std::max(1, static_cast<int>(std::lround(surface->w * scale)));
            int h = std::max(1, static_cast<int>(std::lround(surface->h * scale)));
            SurfacePtr scaled(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
            SurfacePtr source(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
            if (!scaled || !source)
                continue;
            SDL_SetSurfaceBlendMode(source.get(), SDL_BLENDMODE_NONE);
            SDL_Rect to { 0, 0, w, h };
            if (SDL_SoftStretchLinear(source.get(), nullptr, scaled.get(), &to) != 0)
                SDL_BlitScaled(source.get(), nullptr, scaled.get(), &to);
            surface = std::move(scaled);
            run_ascent = static_cast<int>(std::lround(run_ascent * scale));
        }
        int run_width = surface->w;
        above = std::max(above, run_ascent);
        below = std::max(below, surface->h - run_ascent);
        bool coloured = has_colour(surface.get());
        placed.push_back({ std::move(surface), run_ascent, run, width, coloured });
        width += run_width;
    }
    TTF_Font* main = m_fonts.primary(weight);
    m_fonts.sizes().set(main, pixel_size);
    above = std::max(above, TTF_FontAscent(main));
    below = std::max(below, TTF_FontHeight(main) - TTF_FontAscent(main));
    // A line keeps to its font's line box with a third of a line to spare above and below, enough
    // for taller fallback fonts and stacked accents. What reaches further (thousands of combining
    // marks on one letter) is clipped, so one line never asks for a texture many lines tall.
    int const spare = TTF_FontHeight(main) / 3;
    above = std::min(above, TTF_FontAscent(main) + spare);
    below = std::min(below, TTF_FontHeight(main) - TTF_FontAscent(main) + spare);
    ascent = above;
    int const caret = marks.caret ? caret_width(pixel_size) : 0;
    if ((placed.empty() || width <= 0) && !caret)
        return nullptr;
    SurfacePtr line_surface(SDL_CreateRGBSurfaceWithFormat(0, width + caret, above + below, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!line_surface)
        return nullptr;
    SDL_FillRect(line_surface.get(), nullptr, SDL_MapRGBA(line_surface->format, 255, 255, 255, 0));
    for (auto& p : placed) {
        // Copied, not blended: the runs do not overlap and the line starts transparent.
        SDL_SetSurfaceBlendMode(p.surface.get(), SDL_BLENDMODE_NONE);
        SDL_Rect to { p.x, above - p.ascent, p.surface->w, p.surface->h };
        SDL_BlitSurface(p.surface.get(), nullptr, line_surface.get(), &to);
    }
    if (!marks.any())
        return line_surface;

    // The marks, in the alpha of the white line: the tint colours them as it colours the glyphs.
    SDL_Surface* out = line_surface.get();
    if (SDL_LockSurface(out) != 0)
        return line_surface;
    int const box_top = std::max(0, above - TTF_FontAscent(main));
    int const box_bottom = std::min(out->h, above - TTF_FontAscent(main) + TTF_FontHeight(main));
    auto pixel = [&](int x, int y) -> Uint32& { return reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + static_cast<std::ptrdiff_t>(y) * out->pitch)[x]; };
    auto set_alpha = [&](int x, int y, Uint32 alpha) { pixel(x, y) = (alpha << 24) | 0x00FFFFFFu; };
    if (marks.selection_begin < marks.selection_end) {
        for (auto [x0, x1, in] : spans_of(placed, marks.selection_begin, marks.selection_end, weight, pixel_size)) {
            for (int y = box_top; y < box_bottom; ++y) {
                for (int x = std::max(0, x0); x < std::min(out->w, x1); ++x) {
                    if (in->coloured)
                        pixel(x, y) = over_white(pixel(x, y));
                    else
                        set_alpha(x, y, 255 - (pixel(x, y) >> 24));
                }
            }
        }
    }
    if (marks.underline_begin < marks.underline_end) {
        int const thickness = std::max(1, static_cast<int>(std::lround(pixel_size / 18.0)));
        int const top = std::min(out->h - thickness, above + std::max(1, static_cast<int>(std::lround(pixel_size / 10.0))));
        for (auto [x0, x1, in] : spans_of(placed, marks.underline_begin, marks.underline_end, weight, pixel_size)) {
            for (int y = std::max(0, top); y < top + thickness; ++y) {
                for (int x = std::max(0, x0); x < std::min(out->w, x1); ++x)
                    set_alpha(x, y, 255);
            }
        }
    }
    if (marks.caret && marks.caret_shown) {
        int x0 = std::clamp(x_of(placed, *marks.caret, weight, pixel_size), 0, out->w - caret);
        for (int y = box_top; y < box_bottom; ++y) {
            for (int x = x0; x < x0 + caret; ++x)
                set_alpha(x, y, 255);
        }
    }
    SDL_UnlockSurface(out);
    return line_surface;
}

SurfacePtr TextShaper::render(std::string_view text, rt::FontWeight weight, rt::TextAlign align, int pixel_size, rt::TextMarks const& marks)
{
    if (text.find('\n') == std::string_view::npos && marks.any()) {
        int ascent = 0;
        return render_line(text, weight, pixel_size, ascent, marks);
    }
    std::vector<SurfacePtr> lines;
    int width = 0, height = 0;
    TTF_Font* main = m_fonts.primary(weight);
    m_fonts.sizes().set(main, pixel_size);
    int skip = TTF_FontLineSkip(main);
    std::size_t start = 0;
    for (;;) {
        auto end = text.find('\n', start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        int ascent = 0;
        SurfacePtr s = line.empty() ? nullptr : render_line(line, weight, pixel_size, ascent, {});
        if (s)
            width = std::max(width, s->w);
        lines.push_back(std::move(s));
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    if (width <= 0)
        return nullptr;
    if (lines.size() == 1)
        return std::move(lines.front());
    for (std::size_t i = 0; i < lines.size(); ++i)
        height = std::max(height, static_cast<int>(i) * skip + (lines[i] ? lines[i]->h : 0));
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!out)
        return nullptr;
    SDL_FillRect(out.get(), nullptr, SDL_MapRGBA(out->format, 255, 255, 255, 0));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i])
            continue;
        int w = lines[i]->w;
        int x = align == rt::TextAlign::Left ? 0 : align == rt::TextAlign::Right ? width - w : (width - w) / 2;
        SDL_SetSurfaceBlendMode(lines[i].get(), SDL_BLENDMODE_NONE);
        SDL_Rect to { x, static_cast<int>(i) * skip, w, lines[i]->h };
        SDL_BlitSurface(lines[i].get(), nullptr, out.get(), &to);
    }
    return out;
}

}

#include "backend/sdl/text/TextCache.h"

#include "runtime/log/Log.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

namespace backend {

namespace {

constexpr std::size_t kMaxTextures = 512;
constexpr std::size_t kMaxBytes = 48u << 20;
// Score faces: the few on screen at once (a card turning, the one under it, both sides of two
// boards' worth). A main board's face is about 0.33 MB. Every face the last frame fetched stays
// for the next, however many (see begin_frame); the bounds only keep a few faces more that left
// the screen, for a point taken back. 1.25 MB holds those; more only kept faces long gone from
// the screen (at 2.5 MB about a megabyte more stayed after 400 flips, at 6 MB about three).
// Within a frame every face it fetches stays.
constexpr std::size_t kMaxFaces = 12;
constexpr std::size_t kMaxFaceBytes = 5u << 18;
// Texts their labels have stopped showing: a few stay, for the caret's other blink or a name typed
// back and forth; beyond these they go at the next frame. A typed name's texture is about 30 KB in
// a 720-pixel-high window and 70 KB at 1080, so this is a few names.
constexpr std::size_t kMaxReplaced = 8;
constexpr std::size_t kMaxReplacedBytes = 1u << 20;
// The widest and tallest texture asked for when the renderer states no limit of its own.
constexpr int kLargestTexture = 16384;
// A text that does not fit is made smaller down to this share of its size, then cut.
constexpr double kSmallestFit = 0.5;
constexpr std::string_view kEllipsis = "\u2026";
// How much of a text goes into a log line.
constexpr std::size_t kLoggedBytes = 80;

bool starts_code_point(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

std::size_t code_points(std::string_view text)
{
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), starts_code_point));
}

// The first `count` code points of `text`.
std::string_view first_code_points(std::string_view text, std::size_t count)
{
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (starts_code_point(text[i]) && seen++ == count)
            return text.substr(0, i);
    }
    return text;
}

std::vector<std::string_view> lines_of(std::string_view text)
{
    std::vector<std::string_view> lines;
    for (;;) {
        auto end = text.find('\n');
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos)
            return lines;
        text.remove_prefix(end + 1);
    }
}

std::string for_log(std::string const& text)
{
    if (text.size() <= kLoggedBytes)
        return text;
    return std::string(first_code_points(text, kLoggedBytes)) + "\u2026 (" + std::to_string(code_points(text)) + " characters)";
}

FontPtr open_font(std::filesystem::path const& path)
{
    // The size is set per use, through the fallback's FontSizes.
    return FontPtr(TTF_OpenFont(path.c_str(), 32));
}

// What a texture counts against the bounds: its pixels and a little for the entry.
std::size_t cost_of(TextCache::Rendered const& rendered)
{
    return static_cast<std::size_t>(rendered.width) * static_cast<std::size_t>(rendered.height) * 4 + 64;
}

}

std::unique_ptr<TextCache> TextCache::open(SDL_Renderer* renderer, std::optional<std::filesystem::path> const& font_override,
    std::string& error)
{
    if (font_override) {
        FontPtr regular = open_font(*font_override);
        FontPtr bold = open_font(*font_override);
        if (!regular || !bold) {
            error = "cannot open the font " + font_override->string() + " given by --font (" + TTF_GetError()
                + "); give a TrueType font file, or leave --font out to use DejaVu Sans from the package fonts-dejavu-core";
            return nullptr;
        }
        TTF_SetFontStyle(bold.get(), TTF_STYLE_BOLD);
        return std::unique_ptr<TextCache>(new TextCache(renderer, std::move(regular), std::move(bold)));
    }
    FontPtr regular, bold;
    for (auto [font, path] : { std::pair { &regular, &kDefaultRegular }, { &bold, &kDefaultBold } }) {
        *font = open_font(*path);
        if (!*font) {
            error = "cannot open the font " + path->string() + " (" + TTF_GetError()
                + "); install the package fonts-dejavu-core (apt-get install fonts-dejavu-core) or pass --font PATH";
            return nullptr;
        }
    }
    return std::unique_ptr<TextCache>(new TextCache(renderer, std::move(regular), std::move(bold)));
}

TextCache::TextCache(SDL_Renderer* renderer, FontPtr regular, FontPtr bold)
    : m_renderer(renderer)
    , m_regular(std::move(regular))
    , m_bold(std::move(bold))
    , m_fallback(m_regular.get(), m_bold.get())
    , m_shaper(m_fallback)
    , m_cache(kMaxTextures, kMaxBytes)
    , m_replaced(kMaxReplaced, kMaxReplacedBytes, LruCache<Key, Held>::Eviction::OnTrim)
    , m_glyphs(m_fallback.sizes())
    , m_faces(kMaxFaces, kMaxFaceBytes, LruCache<Key, Held>::Eviction::OnTrim)
    , m_largest_width(kLargestTexture)
    , m_largest_height(kLargestTexture)
{
    SDL_RendererInfo info {};
    if (renderer && SDL_GetRendererInfo(renderer, &info) == 0) {
        if (info.max_texture_width > 0)
            m_largest_width = std::min(m_largest_width, info.max_texture_width);
        if (info.max_texture_height > 0)
            m_largest_height = std::min(m_largest_height, info.max_texture_height);
    }
}

std::string TextCache::shown(std::string const& text, rt::FontWeight weight, int pixel_size, int max_width)
{
    return fit(weight, text, pixel_size, max_width).first;
}

TTF_Font* TextCache::font_of(rt::FontWeight weight) const { return weight == rt::FontWeight::Bold ? m_bold.get() : m_regular.get(); }

int TextCache::line_width(std::string_view line, rt::FontWeight weight, int pixel_size)
{
    return line.empty() ? 0 : m_shaper.measure(line, weight, pixel_size);
}

std::string TextCache::cut_to_fit(std::string_view line, rt::FontWeight weight, int pixel_size, int width, bool cut)
{
    if (!cut && line_width(line, weight, pixel_size) <= width)
        return std::string(line);
    auto with_ellipsis = [&](std::size_t count) { return std::string(first_code_points(line, count)) + std::string(kEllipsis); };
    // `lo` code points fit with the ellipsis (or none do), `hi` do not.
    std::size_t lo = 0, hi = code_points(line) + (cut ? 1 : 0);
    while (hi - lo > 1) {
        std::size_t mid = lo + (hi - lo) / 2;
        if (line_width(with_ellipsis(mid), weight, pixel_size) <= width)
            lo = mid;
        else
            hi = mid;
    }
    return with_ellipsis(lo);
}

std::pair<std::string, int> TextCache::fit(rt::FontWeight weight, std::string const& text, int pixel_size, int max_width)
{
    int width = max_width > 0 ? std::min(max_width, m_largest_width) : m_largest_width;
    struct Line {
        std::string_view text;
        bool cut { false };
    };
    // No glyph is narrower than a pixel, so a line never shows more code points than the width
    // has pixels: a very long text is measured only as far as it could show.
    std::vector<Line> lines;
    for (auto line : lines_of(text)) {
        bool cut = code_points(line) > static_cast<std::size_t>(width);
        lines.push_back({ cut ? first_code_points(line, static_cast<std::size_t>(width)) : line, cut });
    }
    auto widest = [&](int size) {
        int most = 0;
        for (auto const& line : lines)
            most = std::max(most, line_width(line.text, weight, size));
        return most;
    };

    int size = pixel_size;
    int smallest = std::max(1, static_cast<int>(std::ceil(pixel_size * kSmallestFit)));
    // Shrink to fit; glyph widths do not scale exactly with the size, so measure again.
    for (int tries = 0; tries < 8 && size > smallest; ++tries) {
        int most = widest(size);
        if (most <= width)
            break;
        int smaller = static_cast<int>(std::floor(static_cast<double>(size) * width / most));
        size = std::clamp(smaller, smallest, size - 1);
    }
    // Lines beyond the tallest texture are left out, and the last one shown says so.
    TTF_Font* font = font_of(weight);
    m_fallback.sizes().set(font, size);
    auto fitting_lines = static_cast<std::size_t>(std::max(1, m_largest_height / std::max(1, TTF_FontLineSkip(font))));
    if (lines.size() > fitting_lines) {
        lines.resize(fitting_lines);
        lines.back().cut = true;
    }

    std::string shown;
    for (auto const& line : lines) {
        if (&line != &lines.front())
            shown += '\n';
        shown += cut_to_fit(line.text, weight, size, width, line.cut);
    }
    return { shown, size };
}

TextCache::Rendered const* TextCache::get(std::string const& text, rt::FontWeight weight, rt::TextAlign align, int pixel_size,
    int max_width, rt::TextMarks const& marks, void const* owner)
{
    if ((text.empty() && !marks.caret) || pixel_size < 1)
        return nullptr;
    Key key { text, static_cast<int>(weight), static_cast<int>(align), pixel_size, max_width, marks };
    if (auto* hit = m_cache.find(key)) {
        hit->frame = m_frame;
        follow(owner, key, *hit, false);
        return hit->rendered.texture ? &hit->rendered : nullptr;
    }
    if (auto* aside = m_replaced.find(key)) {
        // Shown again: held again. The texture moves with the entry.
        Held back = std::move(*aside);
        m_replaced.erase(key);
        back.frame = m_frame;
        back.holders = 0;
        std::size_t cost = cost_of(back.rendered);
        auto& held = m_cache.insert(key, std::move(back), cost);
        follow(owner, key, held, true);
        return held.rendered.texture ? &held.rendered : nullptr;
    }

    if (!marks.any()) {
        if (auto const* face = get_face(text, weight, key, pixel_size, max_width))
            return face;
    }
    // The stored text stays whole; what is drawn is made to fit the width and the renderer. The
    // caret's room is kept within the width.
    int const caret = marks.caret ? TextShaper::caret_width(pixel_size) : 0;
    int fit_width = max_width > 0 ? std::max(1, max_width - caret) : 0;
    auto const [shown, size] = text.empty() ? std::pair { std::string {}, pixel_size } : fit(weight, text, pixel_size, fit_width);
    rt::TextMarks drawn_marks = marks;
    if (shown != text && shown.ends_with(kEllipsis)) {
        // Cut: the marks keep to what is left of the text, before the ellipsis.
        std::size_t kept = shown.size() - kEllipsis.size();
        auto clamp = [kept](std::size_t& offset) { offset = std::min(offset, kept); };
        if (drawn_marks.caret)
            clamp(*drawn_marks.caret);
        clamp(drawn_marks.selection_begin);
        clamp(drawn_marks.selection_end);
        clamp(drawn_marks.underline_begin);
        clamp(drawn_marks.underline_end);
    }
    SurfacePtr surface = m_shaper.render(shown, weight, align, size, drawn_marks);
    Rendered rendered = surface ? rendered_from(surface.get()) : Rendered {};
    // Remembered as empty so a text that cannot be drawn is not retried every frame.
    if (!rendered.texture)
        rt::Log::warning("cannot draw the text \"" + for_log(text) + "\" (" + SDL_GetError() + "); leaving it out");
    std::size_t cost = cost_of(rendered);
    auto& stored = m_cache.insert(key, Held { std::move(rendered), m_frame }, cost);
    follow(owner, key, stored, true);
    return stored.rendered.texture ? &stored.rendered : nullptr;
}

void TextCache::follow(void const* owner, Key const& key, Held& held, bool fresh)
{
    if (!owner)
        return;
    auto [it, first] = m_owners.try_emplace(owner, key);
    if (!first && it->second == key) {
        // The same text again; an entry made anew (it had gone) is held by this owner again.
        if (fresh)
            ++held.holders;
        return;
    }
    ++held.holders;
    if (first)
        return;
    Key left = std::move(it->second);
    it->second = key;
    auto* old = m_cache.find(left);
    if (!old || --old->holders > 0)
        return;
    // No owner shows it now. It moves aside whole, texture and all, so a frame being put together
    // that already drew it still draws it; it goes at a begin_frame at the earliest.
    Held aside = std::move(*old);
    m_cache.erase(left);
    aside.holders = 0;
    std::size_t cost = cost_of(aside.rendered);
    m_replaced.insert(std::move(left), std::move(aside), cost);
}

void TextCache::begin_frame()
{
    // Faces go now, when no frame still waits to draw them: the frame composer draws a whole
    // frame's quads at its end, so a face dropped while a frame is put together would leave that
    // frame drawing a freed texture (or whatever texture was made at its address since).
    //
    // The faces the frame just drawn fetched all stay, however many: the next frame most likely
    // shows them again, and a frame showing more than the bounds (the chooser's miniatures, two
    // faces a side on five boards) would otherwise compose most of them again every frame. The
    // others go, least recently used first, down to the bounds.
    m_faces.trim([&](Held const& face) { return face.frame == m_frame; });
    m_replaced.trim([&](Held const& text) { return text.frame == m_frame; });
    ++m_frame;
}

void TextCache::trim()
{
    // Between frames, as begin_frame(): no frame waits to draw what goes.
    auto unused = [&](Key const&, Held const& held) { return held.frame != m_frame; };
    m_cache.erase_if(unused);
    m_replaced.erase_if(unused);
    m_faces.erase_if(unused);
    // Owners whose text went are forgotten (a label destroyed since leaves no entry behind).
    std::erase_if(m_owners, [&](auto const& owner) { return !m_cache.find(owner.second); });
}

TextCache::Rendered const* TextCache::get_face(std::string const& text, rt::FontWeight weight, Key const& key, int pixel_size, int max_width)
{
    if (!DigitGlyphs::is_face(text))
        return nullptr;
    if (auto* hit = m_faces.find(key)) {
        hit->frame = m_frame;
        return &hit->rendered;
    }
    // Only a face the shaper would draw as one run of the main font (the font has its digits) and
    // that needs no shrinking: the others go the general way, which falls back and fits them.
    TTF_Font* font = font_of(weight);
    auto runs = m_shaper.runs(text, weight);
    if (runs.size() != 1 || runs.front().font != font)
        return nullptr;
    int width = max_width > 0 ? std::min(max_width, m_largest_width) : m_largest_width;
    if (line_width(text, weight, pixel_size) > width || TTF_FontHeight(font) > m_largest_height)
        return nullptr;
    SurfacePtr surface = m_glyphs.compose(font, pixel_size, text);
    if (!surface)
        return nullptr;
    Rendered rendered = rendered_from(surface.get());
    if (!rendered.texture)
        return nullptr;
    std::size_t cost = cost_of(rendered);
    return &m_faces.insert(key, Held { std::move(rendered), m_frame }, cost).rendered;
}

TextCache::Rendered TextCache::rendered_from(SDL_Surface* surface) const
{
    Rendered rendered;
    rendered.texture.reset(SDL_CreateTextureFromSurface(m_renderer, surface));
    rendered.width = surface->w;
    rendered.height = surface->h;
    if (rendered.texture) {
        rendered.ink = TextInk::of(surface);
        SDL_SetTextureBlendMode(rendered.texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(rendered.texture.get(), SDL_ScaleModeLinear);
    }
    return rendered;
}

}

/*
 * Turns text into textures and keeps them for reuse. open() loads the two fonts and only then
 * constructs the cache; get() looks a request up, and on a miss finds a size that fits, has the
 * shaper draw a surface, uploads it and stores the result. The font handles are shared by all
 * requests and their size changes from one to the next, so it is set again on each miss.
 */
#include "backend/sdl/TextCache.h"

#include "runtime/log/Log.h"

#include <algorithm>
#include <cmath>

namespace backend {

namespace {

constexpr std::size_t kMaxTextures = 512;
constexpr std::size_t kMaxBytes = 48u << 20;

FontPtr open_font(std::filesystem::path const& path)
{
    // The size is set per use with TTF_SetFontSize.
    return FontPtr(TTF_OpenFont(path.c_str(), 32));
}

}

std::unique_ptr<TextCache> TextCache::open(SDL_Renderer* renderer, std::optional<std::filesystem::path> const& font_override,
    std::string& error)
{
    if (font_override) {
        // The same file is opened twice because the bold style is set on the handle: with a single
        // one, regular text would turn bold too.
        FontPtr regular = open_font(*font_override);
        FontPtr bold = open_font(*font_override);
        if (!regular || !bold) {
            error = "cannot open the font " + font_override->string() + " given by --font (" + TTF_GetError()
                + "); give a TrueType font file, or leave --font out to use DejaVu Sans from the package fonts-dejavu-core";
            return nullptr;
        }
        TTF_SetFontStyle(bold.get(), TTF_STYLE_BOLD);
        // The constructor is private, so make_unique could not call it.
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

// The fallback borrows the raw font pointers, so the fonts must be declared before it in the
// class. They are read from the members, since the parameters are null once moved from.
TextCache::TextCache(SDL_Renderer* renderer, FontPtr regular, FontPtr bold)
    : m_renderer(renderer)
    , m_regular(std::move(regular))
    , m_bold(std::move(bold))
    , m_fallback(m_regular.get(), m_bold.get())
    , m_shaper(m_fallback)
    , m_cache(kMaxTextures, kMaxBytes)
{
}

// Gives the width of the widest line. For "ab\n\nc" the lines start at 0, 3 and 4, and the empty
// middle one is skipped.
int TextCache::measure(rt::FontWeight weight, int pixel_size, std::string const& text)
{
    int widest = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        auto end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty())
            widest = std::max(widest, m_shaper.measure(line, weight, pixel_size));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return widest;
}

TextCache::Rendered const* TextCache::get(std::string const& text, rt::FontWeight weight, rt::TextAlign align, int pixel_size,
    int max_width)
{
    if (text.empty() || pixel_size < 1)
        return nullptr;
    // The key holds the size asked for, not the shrunk one, so a hit needs no measuring.
    Key key { text, static_cast<int>(weight), static_cast<int>(align), pixel_size, max_width };
    if (auto* hit = m_cache.find(key))
        return hit->texture ? hit : nullptr;

    TTF_Font* font = weight == rt::FontWeight::Bold ? m_bold.get() : m_regular.get();
    int size = pixel_size;
    TTF_SetFontSize(font, size);
    if (max_width > 0) {
        // Shrink to fit; glyph widths do not scale exactly with the size, so measure again.
        for (int tries = 0; tries < 8; ++tries) {
            // At size 40, a width of 500 against a limit of 300 gives 40 * 300 / 500 = 24 for the
            // next round. The test for size 1 also keeps the clamp's bounds in order, as 1 to size
            // - 1 needs a size of at least 2.
            int width = measure(weight, size, text);
            if (width <= max_width || size <= 1)
                break;
            int smaller = static_cast<int>(std::floor(static_cast<double>(size) * max_width / width));
            size = std::clamp(smaller, 1, size - 1);
            TTF_SetFontSize(font, size);
        }
    }

    SurfacePtr surface = m_shaper.render(text, weight, align, size);
    Rendered rendered;
    if (surface) {
        rendered.texture.reset(SDL_CreateTextureFromSurface(m_renderer, surface.get()));
        rendered.width = surface->w;
        rendered.height = surface->h;
    }
    if (!rendered.texture) {
        // Remembered as empty so a text that cannot be drawn is not retried every frame.
        rt::Log::warning(std::string("cannot draw the text \"") + text + "\" (" + SDL_GetError() + "); leaving it out");
    } else {
        SDL_SetTextureBlendMode(rendered.texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(rendered.texture.get(), SDL_ScaleModeLinear);
    }
    // Four bytes a pixel plus a fixed 64: 200 by 50 pixels cost 40064. A text that gave no surface
    // has no pixels but still costs 64.
    std::size_t cost = static_cast<std::size_t>(rendered.width) * static_cast<std::size_t>(rendered.height) * 4 + 64;
    auto& stored = m_cache.insert(std::move(key), std::move(rendered), cost);
    // The cache owns the entry, so the pointer must not be used after clear().
    return stored.texture ? &stored : nullptr;
}

}

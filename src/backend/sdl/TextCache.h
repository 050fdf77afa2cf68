#pragma once

#include "backend/sdl/FontFallback.h"
#include "backend/sdl/LruCache.h"
#include "backend/sdl/SdlHandles.h"
#include "backend/sdl/TextShaper.h"
#include "runtime/ui/Text.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

namespace backend {

// Text rendered to textures by SDL_ttf, white on transparent so the vertex colours tint it (a
// colour animation then reuses one texture). Textures are kept in a bounded LRU keyed by the text,
// weight, alignment, pixel size and the width it must fit in. Characters the fonts below lack are
// drawn from installed fallback fonts, and every line is shaped in runs of one direction, script
// and font (TextShaper).
class TextCache {
public:
    struct Rendered {
        TexturePtr texture;
        int width { 0 };  // pixels
        int height { 0 }; // pixels
    };

    inline static std::filesystem::path const kDefaultRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    inline static std::filesystem::path const kDefaultBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    // Opens the fonts: DejaVu Sans and its bold face, or one font for both weights (drawn bold by
    // SDL_ttf) when `font_override` is given. Returns nullptr with `error` set to one line saying
    // what is missing and how to get it.
    static std::unique_ptr<TextCache> open(SDL_Renderer*, std::optional<std::filesystem::path> const& font_override, std::string& error);

    // `text` drawn at `pixel_size`, made smaller until it is at most `max_width` pixels wide (0: any
    // width). Lines break at '\n' and line up by `align`. nullptr for an empty text.
    Rendered const* get(std::string const& text, rt::FontWeight, rt::TextAlign, int pixel_size, int max_width);

    // Drops every texture (the renderer lost them, or the output size changed a lot).
    void clear() { m_cache.clear(); }

private:
    using Key = std::tuple<std::string, int, int, int, int>;

    TextCache(SDL_Renderer*, FontPtr regular, FontPtr bold);
    int measure(rt::FontWeight, int pixel_size, std::string const& text);

    SDL_Renderer* m_renderer;
    FontPtr m_regular;
    FontPtr m_bold;
    FontFallback m_fallback;
    TextShaper m_shaper;
    LruCache<Key, Rendered> m_cache;
};

}

#pragma once

#include "backend/sdl/drawing/DigitGlyphs.h"
#include "backend/sdl/text/FontFallback.h"
#include "backend/sdl/drawing/LruCache.h"
#include "backend/sdl/drawing/SdlHandles.h"
#include "backend/sdl/text/TextInk.h"
#include "backend/sdl/text/TextShaper.h"
#include "runtime/ui/Text.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace backend {

// Text rendered to textures by SDL_ttf, white on transparent so the vertex colours tint it (a
// colour animation then reuses one texture). Textures are kept in a bounded LRU keyed by the text,
// weight, alignment, pixel size and the width it must fit in. Characters the fonts below lack are
// drawn from installed fallback fonts, and every line is shaped in runs of one direction, script
// and font (TextShaper). Score faces that fit as they are and that the shaper draws as one run in
// the main font are composed from DigitGlyphs instead, the same pixels, and kept apart in a short
// LRU of their own: only the few on screen stay, so counting up through the scores does not fill
// the cache with one large texture per value.
class TextCache {
public:
    struct Rendered {
        TexturePtr texture;
        int width { 0 };  // pixels
        int height { 0 }; // pixels
        // Where its texels show (see TextInk): drawing only there draws the same.
        TextInk ink;
    };

    inline static std::filesystem::path const kDefaultRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    inline static std::filesystem::path const kDefaultBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    // Opens the fonts: DejaVu Sans and its bold face, or one font for both weights (drawn bold by
    // SDL_ttf) when `font_override` is given. Returns nullptr with `error` set to one line saying
    // what is missing and how to get it.
    static std::unique_ptr<TextCache> open(SDL_Renderer*, std::optional<std::filesystem::path> const& font_override, std::string& error);

    // `text` drawn at `pixel_size`, made smaller until it is at most `max_width` pixels wide (0: any
    // width), down to half its size; a line still too wide is cut and ends with "…". The texture
    // is never wider or taller than the renderer's largest (or 16384 pixels when it states none).
    // Lines break at '\n' and line up by `align`. nullptr for an empty text without a caret.
    // `marks` are drawn with a one-line text (TextShaper::render); a text cut to fit keeps the
    // marks that fall in what is shown.
    //
    // `owner` is the label that shows the text (nullptr: none to follow). A text no label shows
    // any more, since each that showed it has fetched another, is set aside: a few of those stay
    // (the caret's other blink, a name typed back), the rest go at the next begin_frame(). So a
    // label whose text keeps changing (a name being typed, a timer) holds one texture, not one per
    // text it showed.
    Rendered const* get(std::string const& text, rt::FontWeight, rt::TextAlign, int pixel_size, int max_width, rt::TextMarks const& marks = {},
        void const* owner = nullptr);

    // The text that get() draws for these arguments: `text` itself, or its lines cut with "…".
    std::string shown(std::string const& text, rt::FontWeight, int pixel_size, int max_width);
    int largest_width() const { return m_largest_width; }
    int largest_height() const { return m_largest_height; }

    // Called before each frame is put together: trims the score faces to their bounds, keeping
    // every face the last frame fetched. Within a frame every face it fetched is kept, since the
    // frame is drawn only once it is complete.
    void begin_frame();
    // Nothing has been drawn for a while: drops every text and face the last frame drawn did not
    // fetch (the start-up's texts, a panel closed since), so that they do not stay in memory for
    // as long as the screen rests. What shows stays, and a text shown again is drawn again.
    void trim();

    // Score faces and other texts held, and the texts set aside that are still held, for tests.
    std::size_t faces_held() const { return m_faces.size(); }
    std::size_t texts_held() const { return m_cache.size() + m_replaced.size(); }
    std::size_t replaced_held() const { return m_replaced.size(); }

    // Drops every texture (the renderer lost them, or the output size changed a lot).
    void clear()
    {
        m_cache.clear();
        m_replaced.clear();
        m_faces.clear();
        m_owners.clear();
    }

private:
    using Key = std::tuple<std::string, int, int, int, int, rt::TextMarks>;

    TextCache(SDL_Renderer*, FontPtr regular, FontPtr bold);
    // A rendered text's texture, made from its pixels, tinted by the vertex colours and filtered;
    // no texture when SDL cannot make one.
    Rendered rendered_from(SDL_Surface*) const;
    TTF_Font* font_of(rt::FontWeight) const;
    // The text as drawn, shrunk and cut to fit, and the pixel size it is drawn at.
    std::pair<std::string, int> fit(rt::FontWeight, std::string const& text, int pixel_size, int max_width);
    // Width of one line as the shaper lays it out: fallback fonts and runs included.
    int line_width(std::string_view line, rt::FontWeight, int pixel_size);
    // `line` as it fits in `width` pixels: whole, or its longest start that fits with "…" after it.
    // A line `cut` already (the rest of it dropped) always ends with "…".
    std::string cut_to_fit(std::string_view line, rt::FontWeight, int pixel_size, int width, bool cut);
    // A score face that fits at its size, composed from the glyph atlas; nullptr otherwise.
    Rendered const* get_face(std::string const& text, rt::FontWeight, Key const&, int pixel_size, int max_width);

    SDL_Renderer* m_renderer;
    FontPtr m_regular;
    FontPtr m_bold;
    FontFallback m_fallback;
    TextShaper m_shaper;
    // A rendered text or score face, the frame (counted by begin_frame) that last fetched it and
    // how many owners fetched it last.
    struct Held {
        Rendered rendered;
        unsigned long frame { 0 };
        int holders { 0 };
    };
    // Follows `owner` from the text it fetched last to `key`, whose entry is `held`, in m_cache.
    // `fresh` says the entry came in just now (rendered, or back from m_replaced).
    void follow(void const* owner, Key const& key, Held& held, bool fresh);
    LruCache<Key, Held> m_cache;
    // Texts no owner shows any more, trimmed at begin_frame.
    LruCache<Key, Held> m_replaced;
    std::unordered_map<void const*, Key> m_owners;
    DigitGlyphs m_glyphs;
    LruCache<Key, Held> m_faces;
    unsigned long m_frame { 0 };
    int m_largest_width;
    int m_largest_height;
};

}

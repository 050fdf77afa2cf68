#pragma once

#include "backend/sdl/text/FontFallback.h"
#include "backend/sdl/drawing/SdlHandles.h"
#include "runtime/ui/Text.h"

#include <cstddef>
#include <string>
#include <utility>
#include <string_view>
#include <vector>

namespace backend {

// Lays out and draws a text in any script: each line is split into runs of one direction (the
// Unicode bidirectional algorithm, with the line's direction taken from its first strong
// character, so a name in Arabic or Hebrew reads right to left with a caret after it at its left
// end), then of one script, then of one font (FontFallback). Each run is shaped by HarfBuzz
// through SDL_ttf with its direction and script set, and the runs are placed side by side in
// visual order on a common baseline. A user-perceived character (a letter with its marks, an emoji
// with its skin tone, a family joined by zero-width joiners, a keycap, a flag) is never split: it
// is drawn whole from one font, the first that has all its glyphs, and the colour emoji font first
// when it asks for an emoji's picture (see FontFallback::font_for_cluster). A run in a bitmap font
// (colour emoji) is scaled to the height of the line's main font.
//
// Text that is not valid UTF-8 is drawn as one run in the main font, as SDL_ttf reads it.
class TextShaper {
public:
    explicit TextShaper(FontFallback&);

    enum class Direction { LeftToRight, RightToLeft };
    struct Run {
        std::string utf8;
        TTF_Font* font { nullptr };
        Direction direction { Direction::LeftToRight };
        // ISO 15924, as HarfBuzz takes it ("Latn", "Arab", "Zyyy").
        std::string script;
        // Where `utf8` lies in the line, in bytes.
        std::size_t begin { 0 };
        std::size_t end { 0 };
    };

    // The runs of one line, left to right as they appear.
    std::vector<Run> runs(std::string_view line, rt::FontWeight);
    // Width in pixels of one line at `pixel_size`.
    int measure(std::string_view line, rt::FontWeight, int pixel_size);
    // White on transparent; lines at '\n', each placed by `align`. nullptr when nothing can be drawn.
    // A one-line text is drawn with its marks (an edit's caret, selection and composition): the
    // caret a bar of caret_width() after room kept for it at the line's end, the selection a bar
    // with the glyphs knocked out of it (a colour glyph, an emoji, stays in its colours on the
    // bar), the composition underlined. A line with a caret is drawn
    // even when empty.
    SurfacePtr render(std::string_view text, rt::FontWeight, rt::TextAlign, int pixel_size, rt::TextMarks const& marks = {});
    // The width of the caret, and of the room kept for it, at `pixel_size`.
    static int caret_width(int pixel_size);

private:
    struct Placed {
        SurfacePtr surface;
        int ascent { 0 };
        Run run;
        int x { 0 };
        // Drawn in colours of its own (colour emoji), not in white.
        bool coloured { false };
    };
    void prepare(Run const&, int pixel_size);
    // The factor a run's font is drawn at: 1, or the scale of a bitmap font to the main font.
    double scale_of(TTF_Font*, rt::FontWeight, int pixel_size);
    SurfacePtr render_line(std::string_view line, rt::FontWeight, int pixel_size, int& ascent, rt::TextMarks const& marks);
    // Where a byte offset of the line falls in the drawn line, in pixels from its left.
    int x_of(std::vector<Placed> const&, std::size_t offset, rt::FontWeight, int pixel_size);
    // The pixel spans [left, right) that the bytes [from, to) of the line cover, one per run, and
    // the run each lies in.
    struct Span {
        int left { 0 };
        int right { 0 };
        Placed const* in { nullptr };
    };
    std::vector<Span> spans_of(std::vector<Placed> const&, std::size_t from, std::size_t to, rt::FontWeight, int pixel_size);
    int width_in_run(Placed const&, std::size_t offset, rt::FontWeight, int pixel_size);

    FontFallback& m_fonts;
};

}

#include "backend/sdl/drawing/DigitGlyphs.h"

#include <algorithm>
#include <string>

namespace backend {

namespace {

constexpr std::uint32_t kMinus = 0x2212;
constexpr std::string_view kMinusUtf8 = "\u2212";
constexpr std::size_t kLongestFace = 8;
// Eleven glyphs at the largest card size take about 0.8 MB of coverage; a few sizes fit.
constexpr std::size_t kMaxGlyphs = 128;
constexpr std::size_t kMaxGlyphBytes = 3u << 20;

// The code points of a face, or an empty list when `text` is not one.
std::vector<std::uint32_t> code_points_of(std::string_view text)
{
    std::vector<std::uint32_t> points;
    while (!text.empty()) {
        if (text.substr(0, kMinusUtf8.size()) == kMinusUtf8) {
            points.push_back(kMinus);
            text.remove_prefix(kMinusUtf8.size());
        } else if (text.front() >= '0' && text.front() <= '9') {
            points.push_back(static_cast<std::uint32_t>(text.front()));
            text.remove_prefix(1);
        } else {
            return {};
        }
    }
    return points.size() <= kLongestFace ? points : std::vector<std::uint32_t> {};
}

// A font drawn as its face is: SDL_ttf reports a bold face as bold, but a bold style on a face
// that is not (the bold it draws for --font) thickens glyphs where they meet.
bool plain(TTF_Font* font)
{
    int style = TTF_GetFontStyle(font);
    if (style == TTF_STYLE_NORMAL)
        return true;
    char const* face = TTF_FontFaceStyleName(font);
    return style == TTF_STYLE_BOLD && face && std::string_view(face).find("Bold") != std::string_view::npos;
}

}

DigitGlyphs::DigitGlyphs()
    : m_glyphs(kMaxGlyphs, kMaxGlyphBytes)
{
}

DigitGlyphs::DigitGlyphs(FontSizes& sizes)
    : m_glyphs(kMaxGlyphs, kMaxGlyphBytes)
    , m_sizes(&sizes)
{
}

bool DigitGlyphs::is_face(std::string_view text) { return !code_points_of(text).empty(); }

DigitGlyphs::Glyph const* DigitGlyphs::glyph(TTF_Font* font, int pixel_size, std::uint32_t code_point)
{
    Key key { font, pixel_size, code_point };
    if (auto* hit = m_glyphs.find(key))
        return hit->alpha.empty() && hit->width > 0 ? nullptr : hit;
    Glyph g;
    int min_x = 0, max_x = 0, min_y = 0, max_y = 0;
    std::string one = code_point == kMinus ? std::string(kMinusUtf8) : std::string(1, static_cast<char>(code_point));
    SurfacePtr drawn(TTF_RenderUTF8_Blended(font, one.c_str(), SDL_Color { 255, 255, 255, 255 }));
    if (TTF_GlyphMetrics32(font, code_point, &min_x, &max_x, &min_y, &max_y, &g.advance) != 0 || !drawn
        || drawn->format->format != SDL_PIXELFORMAT_ARGB8888) {
        // Remembered as failed (a size with no pixels), so it is not tried again every frame.
        g.width = 1;
        m_glyphs.insert(key, std::move(g), 64);
        return nullptr;
    }
    g.width = drawn->w;
    g.height = drawn->h;
    g.min_x = min_x;
    g.alpha.resize(static_cast<std::size_t>(g.width) * static_cast<std::size_t>(g.height));
    for (int y = 0; y < g.height; ++y) {
        auto const* row = reinterpret_cast<Uint32 const*>(static_cast<Uint8 const*>(drawn->pixels) + y * drawn->pitch);
        for (int x = 0; x < g.width; ++x)
            g.alpha[static_cast<std::size_t>(y * g.width + x)] = static_cast<std::uint8_t>(row[x] >> 24);
    }
    std::size_t cost = g.alpha.size() + 64;
    return &m_glyphs.insert(key, std::move(g), cost);
}

SurfacePtr DigitGlyphs::compose(TTF_Font* font, int pixel_size, std::string_view text)
{
    auto points = code_points_of(text);
    if (points.empty() || !plain(font))
        return nullptr;
    int width = 0, height = 0;
    std::string whole(text);
    bool sized = m_sizes ? m_sizes->set(font, pixel_size) : TTF_SetFontSize(font, pixel_size) == 0;
    if (!sized || TTF_SizeUTF8(font, whole.c_str(), &width, &height) != 0 || width <= 0 || height <= 0)
        return nullptr;

    // Fetch every glyph first: the LRU keeps the two most recent entries, and a face has more.
    struct Placed {
        std::vector<std::uint8_t> const* alpha;
        int width;
        int x;
    };
    std::vector<Placed> placed;
    int pen = 0;
    int first_min_x = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        Glyph const* g = glyph(font, pixel_size, points[i]);
        if (!g || g->height != height)
            return nullptr;
        if (i == 0)
            first_min_x = std::min(g->min_x, 0);
        else
            pen += TTF_GetFontKerningSizeGlyphs32(font, points[i - 1], points[i]);
        // A glyph drawn alone starts at its left bearing when that is negative, as the text's first
        // glyph does; the others sit on the pen.
        placed.push_back({ &g->alpha, g->width, pen + std::min(g->min_x, 0) - first_min_x });
        pen += g->advance;
    }

    SurfacePtr face(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!face)
        return nullptr;
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    for (auto const& p : placed) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < p.width; ++x) {
                int to = p.x + x;
                if (to < 0 || to >= width)
                    continue;
                auto& c = coverage[static_cast<std::size_t>(y * width + to)];
                c = std::max(c, (*p.alpha)[static_cast<std::size_t>(y * p.width + x)]);
            }
        }
    }
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(face->pixels) + y * face->pitch);
        for (int x = 0; x < width; ++x)
            row[x] = (static_cast<Uint32>(coverage[static_cast<std::size_t>(y * width + x)]) << 24) | 0x00FFFFFFu;
    }
    return face;
}

}

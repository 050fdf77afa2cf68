/*
 * Finds where a rendered text's surface has visible pixels, as bounds and a list of rectangles
 * that leave out the wider gaps. One pass over the pixels marks the inked columns of each row; a
 * second groups the rows into bands of kBandRows and turns each band's marks into a few runs.
 * Everything is padded by a pixel, because filtered drawing also reads neighbouring texels.
 */
#include "backend/sdl/text/TextInk.h"

#include <algorithm>
#include <cstddef>

namespace backend {

TextInk TextInk::of(SDL_Surface* surface)
{
    int const w = surface->w, h = surface->h;
    SDL_Rect whole { 0, 0, w, h };
    SDL_PixelFormat const* format = surface->format;
    if (w <= 0 || h <= 0)
        return {};
    // Pixels that cannot be read this way count as ink everywhere, so nothing is left undrawn. The
    // lock is tried last, so this return has nothing to unlock.
    if (format->BytesPerPixel != 4 || format->Amask == 0 || SDL_LockSurface(surface) != 0)
        return { whole, { whole } };
    // Which columns of each row hold ink.
    std::vector<std::vector<bool>> inked(static_cast<std::size_t>(h));
    int top = h, bottom = -1, left = w, right = -1;
    for (int y = 0; y < h; ++y) {
        auto const* row = reinterpret_cast<Uint32 const*>(static_cast<Uint8 const*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch);
        auto& columns = inked[static_cast<std::size_t>(y)];
        columns.assign(static_cast<std::size_t>(w), false);
        for (int x = 0; x < w; ++x) {
            if ((row[x] & format->Amask) == 0)
                continue;
            columns[static_cast<std::size_t>(x)] = true;
            top = std::min(top, y);
            bottom = y;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    SDL_UnlockSurface(surface);
    if (bottom < 0)
        return {};

    TextInk ink;
    ink.bounds = { left, top, right - left + 1, bottom - top + 1 };
    // Ink in rows 5 to 9 gives bands over rows 4 to 10, as end_row is exclusive (11).
    int first_row = std::max(0, top - 1), end_row = std::min(h, bottom + 2);
    std::vector<bool> reached(static_cast<std::size_t>(w));
    for (int y0 = first_row; y0 < end_row; y0 += kBandRows) {
        int y1 = std::min(end_row, y0 + kBandRows);
        // The columns the band's pixels may read: its rows and one more on either side.
        std::fill(reached.begin(), reached.end(), false);
        for (int y = std::max(0, y0 - 1); y < std::min(h, y1 + 1); ++y) {
            auto const& columns = inked[static_cast<std::size_t>(y)];
            for (int x = 0; x < w; ++x) {
                if (columns[static_cast<std::size_t>(x)])
                    reached[static_cast<std::size_t>(x)] = true;
            }
        }
        // Runs of them a column wider each side, joined across gaps too narrow to skip.
        std::vector<std::pair<int, int>> runs;
        for (int x = 0; x < w;) {
            if (!reached[static_cast<std::size_t>(x)]) {
                ++x;
                continue;
            }
            int start = x;
            while (x < w && reached[static_cast<std::size_t>(x)])
                ++x;
            int from = std::max(0, start - 1), to = std::min(w, x + 1);
            // With a single empty column between two stretches, their padded runs overlap and this
            // difference is -1.
            if (!runs.empty() && from - runs.back().second < kLeastGap)
                runs.back().second = to;
            else
                runs.push_back({ from, to });
        }
        // Closes the smallest gap first, which adds the fewest empty columns and loses no ink.
        // Needs kMostRuns to be at least 1, since a merge takes two runs.
        while (runs.size() > static_cast<std::size_t>(kMostRuns)) {
            std::size_t narrowest = 0;
            for (std::size_t i = 1; i + 1 < runs.size(); ++i) {
                if (runs[i + 1].first - runs[i].second < runs[narrowest + 1].first - runs[narrowest].second)
                    narrowest = i;
            }
            runs[narrowest].second = runs[narrowest + 1].second;
            runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(narrowest) + 1);
        }
        for (auto const& [from, to] : runs)
            ink.parts.push_back({ from, y0, to - from, y1 - y0 });
    }
    return ink;
}

}

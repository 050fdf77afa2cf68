#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstring>

namespace support {

// Whether two surfaces of 32-bit pixels hold the same pixels, row by row (their pitch aside).
inline bool same_pixels(SDL_Surface const* a, SDL_Surface const* b)
{
    if (a->w != b->w || a->h != b->h || a->format->format != b->format->format)
        return false;
    for (int y = 0; y < a->h; ++y) {
        if (std::memcmp(static_cast<Uint8 const*>(a->pixels) + y * a->pitch, static_cast<Uint8 const*>(b->pixels) + y * b->pitch,
                static_cast<std::size_t>(a->w) * 4)
            != 0)
            return false;
    }
    return true;
}

}

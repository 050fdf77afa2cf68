#pragma once

#include "backend/sdl/drawing/LruCache.h"
#include "backend/sdl/drawing/SdlHandles.h"

#include <vector>

namespace backend {

// Anti-aliased discs, white with coverage in alpha, one texture per radius in pixels. A rounded
// rectangle is drawn as nine pieces of such a disc: the four quarters in the corners, the disc's
// centre row and column stretched along the edges, its centre in the middle.
class RoundedMaskCache {
public:
    explicit RoundedMaskCache(SDL_Renderer*);

    // A (2 * radius) square texture; nullptr when it cannot be made.
    SDL_Texture* get(int radius);
    void clear() { m_cache.clear(); }

    // The coverage (0..255) of each pixel of the disc, row by row; pure, for tests.
    static std::vector<Uint8> coverage(int radius);

private:
    SDL_Renderer* m_renderer;
    LruCache<int, TexturePtr> m_cache;
};

}

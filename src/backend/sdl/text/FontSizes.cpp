/*
 * Calls SDL_ttf only when the remembered size differs, and remembers a size only once SDL_ttf has
 * accepted it.
 */
#include "backend/sdl/text/FontSizes.h"

namespace backend {

bool FontSizes::set(TTF_Font* font, int pixel_size)
{
    if (auto it = m_sizes.find(font); it != m_sizes.end() && it->second == pixel_size)
        return true;
    if (TTF_SetFontSize(font, pixel_size) != 0) {
        m_sizes.erase(font);
        return false;
    }
    m_sizes[font] = pixel_size;
    return true;
}

}

/*
 * Paints the program's icon and hands it to SDL, with a text rasteriser that the icon painter
 * calls back for its lettering. Failures travel as exceptions from the rasteriser up to the window
 * function, which turns them into a logged warning, so a missing font never stops the window from
 * being used.
 */
#include "backend/sdl/output/WindowIcon.h"

#include "backend/sdl/drawing/SdlHandles.h"
#include "backend/sdl/text/TextCache.h"
#include "runtime/log/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <stdexcept>

namespace backend {

content::CoverageMask rasterise_bold(std::string const& text, int pixel_size)
{
    FontPtr font(TTF_OpenFont(TextCache::kDefaultBold.c_str(), pixel_size));
    if (!font)
        throw std::runtime_error("cannot open the font " + TextCache::kDefaultBold.string() + " (" + TTF_GetError()
            + "); install the package fonts-dejavu-core");
    SDL_Color white { 255, 255, 255, 255 };
    SurfacePtr rendered(TTF_RenderUTF8_Blended(font.get(), text.c_str(), white));
    SurfacePtr surface(rendered ? SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!surface)
        throw std::runtime_error("cannot render \"" + text + "\" (" + TTF_GetError() + ")");
    content::CoverageMask mask { surface->w, surface->h, {} };
    mask.coverage.reserve(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h));
    for (int y = 0; y < surface->h; ++y) {
        auto const* row = static_cast<Uint8 const*>(surface->pixels) + y * surface->pitch;
        // White text carries its glyph coverage in the alpha channel alone. RGBA32 fixes the byte
        // order as R, G, B, A on either endianness, so alpha is the fourth byte: pixel 2 is read
        // from row[11].
        for (int x = 0; x < surface->w; ++x)
            mask.coverage.push_back(row[x * 4 + 3]);
    }
    return mask;
}

void set_window_icon(SDL_Window* window)
{
    if (!window)
        return;
    try {
        rt::PictureRef icon = content::artwork::app_icon(kWindowIconSize, rasterise_bold);
        rt::PicturePixels pixels = icon->pixels();
        // The surface borrows these pixels instead of copying them, so `pixels` must outlive it.
        // Rows are packed at four bytes a pixel: 256 bytes for a width of 64.
        SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels->data()), icon->width, icon->height, 32,
            icon->width * 4, SDL_PIXELFORMAT_RGBA32));
        if (!surface)
            throw std::runtime_error(SDL_GetError());
        // SDL copies the pixels.
        SDL_SetWindowIcon(window, surface.get());
    } catch (std::exception const& e) {
        rt::Log::warning(std::string("the window has no icon (") + e.what() + ")");
    }
}

}

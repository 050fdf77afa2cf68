#include "backend/sdl/PictureCache.h"

#include "runtime/log/Log.h"

namespace backend {

PictureCache::Texture PictureCache::get(rt::PictureRef const& picture)
{
    if (!picture || picture->width <= 0 || picture->height <= 0)
        return {};
    // Pictures that are gone leave their textures behind until a sweep, which looks at a few
    // dozen entries: one at every fetch, so a page that was peeled off or a scene that was left
    // frees its textures in the next frame drawn. The last frame of a peel may be the last one
    // drawn for a long while (nothing moves at rest), and it fetches only the few pictures of the
    // board under the page.
    sweep();
    auto it = m_entries.find(picture.get());
    // A dead entry at this address belonged to an earlier picture that was freed.
    if (it != m_entries.end() && it->second.picture.lock() == picture)
        return { it->second.texture.get(), it->second.opaque };

    // A picture that changes every frame (the colour picker's, while dragged) makes a new texture
    // every frame: the old ones went in the sweep above, before a new one is made, so they never
    // pile up.
    // A painted picture paints its pixels here if it has none (or waits for a paint under way).
    rt::PicturePixels pixels = picture->pixels();
    TexturePtr texture(SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, picture->width, picture->height));
    if (texture) {
        SDL_UpdateTexture(texture.get(), nullptr, pixels->data(), picture->width * 4);
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    } else {
        rt::Log::warning(std::string("cannot make a texture for a picture (") + SDL_GetError() + "); leaving it out");
    }
    bool opaque = true;
    for (std::size_t i = 3; opaque && i < pixels->size(); i += 4)
        opaque = (*pixels)[i] == 255;
    // The texture is the picture's one copy from now on; a painted picture paints its pixels again
    // if they are asked for (the textures lost with the renderer's device, say).
    if (texture)
        picture->release_pixels();
    SDL_Texture* raw = texture.get();
    m_entries[picture.get()] = Entry { picture, std::move(texture), opaque };
    return { raw, opaque };
}

void PictureCache::sweep()
{
    std::erase_if(m_entries, [](auto const& entry) { return entry.second.picture.expired(); });
}

}

#include "backend/sdl/drawing/PictureCache.h"

#include "runtime/log/Log.h"

namespace backend {

namespace {

// The longest run of whole rows, and of whole columns, whose pixels all have full alpha.
std::array<SDL_Rect, 2> opaque_bands(std::vector<std::uint8_t> const& rgba, int width, int height)
{
    auto alpha = [&](int x, int y) { return rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4 + 3]; };
    auto longest = [](int count, auto&& whole) {
        SDL_Rect best { 0, 0, 0, 0 };
        int start = -1;
        for (int i = 0; i <= count; ++i) {
            if (i < count && whole(i)) {
                if (start < 0)
                    start = i;
                continue;
            }
            if (start >= 0 && i - start > best.w)
                best = { start, 0, i - start, 0 };
            start = -1;
        }
        return best;
    };
    SDL_Rect rows = longest(height, [&](int y) {
        for (int x = 0; x < width; ++x) {
            if (alpha(x, y) != 255)
                return false;
        }
        return true;
    });
    SDL_Rect columns = longest(width, [&](int x) {
        for (int y = 0; y < height; ++y) {
            if (alpha(x, y) != 255)
                return false;
        }
        return true;
    });
    return { SDL_Rect { 0, rows.x, rows.w > 0 ? width : 0, rows.w }, SDL_Rect { columns.x, 0, columns.w, columns.w > 0 ? height : 0 } };
}

}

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
    if (auto const* entry = live(picture))
        return texture_of(*entry);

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
    std::array<SDL_Rect, 2> parts {};
    if (!opaque)
        parts = opaque_bands(*pixels, picture->width, picture->height);
    // The texture is the picture's one copy from now on; a painted picture paints its pixels again
    // if they are asked for (the textures lost with the renderer's device, say).
    if (texture)
        picture->release_pixels();
    return texture_of(m_entries[picture.get()] = Entry { picture, std::move(texture), opaque, parts });
}

std::optional<PictureCache::Texture> PictureCache::made(rt::PictureRef const& picture) const
{
    auto const* entry = live(picture);
    if (!entry || !entry->texture)
        return std::nullopt;
    return texture_of(*entry);
}

PictureCache::Entry const* PictureCache::live(rt::PictureRef const& picture) const
{
    auto it = picture ? m_entries.find(picture.get()) : m_entries.end();
    // A dead entry at this address belonged to an earlier picture that was freed.
    return it != m_entries.end() && it->second.picture.lock() == picture ? &it->second : nullptr;
}

PictureCache::Texture PictureCache::texture_of(Entry const& entry) { return { entry.texture.get(), entry.opaque, entry.opaque_parts }; }

void PictureCache::sweep()
{
    std::erase_if(m_entries, [](auto const& entry) { return entry.second.picture.expired(); });
}

}

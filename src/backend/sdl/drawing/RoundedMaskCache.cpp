/*
 * Builds disc textures and keeps them by radius. A call to get returns the cached texture or
 * samples a new disc through coverage, packs the samples into pixels, uploads them and hands the
 * texture to the cache, which stays its owner.
 */
#include "backend/sdl/drawing/RoundedMaskCache.h"

#include <cmath>

namespace backend {

RoundedMaskCache::RoundedMaskCache(SDL_Renderer* renderer)
    : m_renderer(renderer)
    , m_cache(64, 16u << 20)
{
}

std::vector<Uint8> RoundedMaskCache::coverage(int radius)
{
    int size = radius * 2;
    std::vector<Uint8> out(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
    constexpr int kSamples = 4; // per axis
    float r = static_cast<float>(radius);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            int inside = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Samples sit at the centres of a 4 by 4 grid in the pixel, measured from the
                    // disc's centre. For radius 1, the samples of pixel (0, 0) lie at -0.875,
                    // -0.625, -0.375 and -0.125 on each axis; 13 of the 16 are inside, which gives
                    // 207.
                    float px = static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSamples - r;
                    float py = static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSamples - r;
                    if (px * px + py * py <= r * r)
                        ++inside;
                }
            }
            out[static_cast<std::size_t>(y * size + x)] = static_cast<Uint8>(std::lround(255.0f * static_cast<float>(inside) / (kSamples * kSamples)));
        }
    }
    return out;
}

SDL_Texture* RoundedMaskCache::get(int radius)
{
    // A disc this small has no pixels; Renderer draws a plain rectangle on nullptr.
    if (radius < 1)
        return nullptr;
    if (auto* hit = m_cache.find(radius))
        return hit->get();
    int size = radius * 2;
    auto alpha = coverage(radius);
    std::vector<Uint32> pixels(alpha.size());
    for (std::size_t i = 0; i < alpha.size(); ++i)
        pixels[i] = (static_cast<Uint32>(alpha[i]) << 24) | 0x00FFFFFFu; // ARGB8888
    TexturePtr texture(SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size, size));
    if (!texture)
        return nullptr;
    SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), size * 4);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    // The cost is in bytes: a radius of 10 makes 20 * 20 * 4 = 1600.
    std::size_t cost = pixels.size() * 4;
    return m_cache.insert(radius, std::move(texture), cost).get();
}

}

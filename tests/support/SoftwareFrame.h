#pragma once

#include "backend/sdl/drawing/Renderer.h"
#include "backend/sdl/text/TextCache.h"
#include "runtime/Runtime.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <optional>
#include <string>

namespace support {

// A frame drawn by the real renderer in software, for tests that look at pixels: a surface of the
// given size, SDL's software renderer on it, the text cache and the scene renderer, made and
// released in the right order. A frame that cannot be made says why in error().
class SoftwareFrame {
public:
    SoftwareFrame(int width, int height)
    {
        if (TTF_Init() != 0) {
            m_error = TTF_GetError();
            return;
        }
        m_ttf = true;
        m_surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (m_surface)
            m_renderer = SDL_CreateSoftwareRenderer(m_surface);
        if (!m_renderer) {
            m_error = SDL_GetError();
            return;
        }
        m_text = backend::TextCache::open(m_renderer, std::nullopt, m_error);
        if (m_text)
            m_draw = std::make_unique<backend::Renderer>(m_renderer, *m_text, backend::Projection::Triangles::SoftwareSafe);
    }
    ~SoftwareFrame()
    {
        m_draw.reset();
        m_text.reset();
        if (m_renderer)
            SDL_DestroyRenderer(m_renderer);
        if (m_surface)
            SDL_FreeSurface(m_surface);
        if (m_ttf)
            TTF_Quit();
    }
    SoftwareFrame(SoftwareFrame const&) = delete;
    SoftwareFrame& operator=(SoftwareFrame const&) = delete;

    bool ok() const { return m_draw != nullptr; }
    std::string const& error() const { return m_error; }
    int width() const { return m_surface->w; }
    int height() const { return m_surface->h; }
    SDL_Surface const* surface() const { return m_surface; }

    // Draws the runtime's scene as the program would, to the whole frame.
    void draw(rt::Runtime& runtime)
    {
        SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
        SDL_RenderClear(m_renderer);
        m_draw->draw(*runtime.scene(), runtime.canvas(), m_surface->h);
        SDL_RenderFlush(m_renderer);
    }

    // A pixel as 0xAARRGGBB, row 0 at the top.
    Uint32 pixel(int x, int y) const
    {
        return reinterpret_cast<Uint32 const*>(static_cast<Uint8 const*>(m_surface->pixels) + y * m_surface->pitch)[x];
    }

private:
    bool m_ttf { false };
    SDL_Surface* m_surface { nullptr };
    SDL_Renderer* m_renderer { nullptr };
    std::unique_ptr<backend::TextCache> m_text;
    std::unique_ptr<backend::Renderer> m_draw;
    std::string m_error;
};

}

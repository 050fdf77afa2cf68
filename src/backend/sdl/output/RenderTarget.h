#pragma once

#include "backend/sdl/drawing/SdlHandles.h"

#include <SDL.h>

namespace backend {

// A texture that frames are drawn into (SDL_TEXTUREACCESS_TARGET), whose memory goes when it does.
//
// SDL's OpenGL renderers keep one framebuffer object for each size of target, for as long as the
// renderer lives, and attach a texture to it each time the texture becomes the target; nothing
// detaches it when the texture is destroyed, and GL keeps an attached texture's storage. So every
// size of target ever drawn into held on to its last texture: the composer's static layers, sized
// to the areas that change, left a whole texture behind for each size (4 MB after a few hundred
// flips), and letting the layers go at rest freed nothing. A RenderTarget detaches its texture
// before destroying it, on the renderers that need it.
class RenderTarget {
public:
    RenderTarget() = default;
    // An empty target (check with operator bool) when the renderer has no render targets or no
    // room; SDL_GetError() says why.
    static RenderTarget make(SDL_Renderer*, Uint32 format, int width, int height);

    RenderTarget(RenderTarget&& other) noexcept;
    RenderTarget& operator=(RenderTarget&& other) noexcept;
    RenderTarget(RenderTarget const&) = delete;
    RenderTarget& operator=(RenderTarget const&) = delete;
    ~RenderTarget() { reset(); }

    SDL_Texture* get() const { return m_texture.get(); }
    explicit operator bool() const { return m_texture != nullptr; }
    // Detaches and destroys the texture. Not while it is the renderer's target.
    void reset();

private:
    SDL_Renderer* m_renderer { nullptr };
    TexturePtr m_texture;
};

}

#include "backend/sdl/output/RenderTarget.h"

#include <SDL_opengl.h>

#include <array>
#include <string_view>
#include <utility>

namespace backend {

namespace {

// The renderers that keep a framebuffer object per size, and the GL call that detaches a texture
// from the one bound: the one each renderer draws into its targets with (desktop GL through the
// framebuffer-object extension, which SDL requires for targets there). The three take the same
// values for the framebuffer, the colour attachment and a 2D texture.
struct Detacher {
    std::string_view renderer;
    char const* function;
};
constexpr std::array kDetachers {
    Detacher { "opengl", "glFramebufferTexture2DEXT" },
    Detacher { "opengles2", "glFramebufferTexture2D" },
    Detacher { "opengles", "glFramebufferTexture2DOES" },
};

void detach(SDL_Renderer* renderer, SDL_Texture* texture)
{
    SDL_RendererInfo info {};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name)
        return;
    char const* function = nullptr;
    for (auto const& d : kDetachers) {
        if (d.renderer == info.name)
            function = d.function;
    }
    if (!function)
        return;
    // Looked up each time: a release is rare, and the address belongs to the current context.
    auto attach = reinterpret_cast<PFNGLFRAMEBUFFERTEXTURE2DPROC>(SDL_GL_GetProcAddress(function));
    if (!attach)
        return;
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    // Making the texture the target draws what is queued, then binds its size's framebuffer with
    // the texture attached: detaching it there leaves that framebuffer empty. The target before is
    // set again after, which binds its own framebuffer (or the window's).
    if (SDL_SetRenderTarget(renderer, texture) != 0)
        return;
    attach(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    SDL_SetRenderTarget(renderer, target == texture ? nullptr : target);
}

}

RenderTarget RenderTarget::make(SDL_Renderer* renderer, Uint32 format, int width, int height)
{
    RenderTarget target;
    target.m_texture.reset(SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, width, height));
    if (target.m_texture)
        target.m_renderer = renderer;
    return target;
}

RenderTarget::RenderTarget(RenderTarget&& other) noexcept
    : m_renderer(std::exchange(other.m_renderer, nullptr))
    , m_texture(std::move(other.m_texture))
{
}

RenderTarget& RenderTarget::operator=(RenderTarget&& other) noexcept
{
    if (this != &other) {
        reset();
        m_renderer = std::exchange(other.m_renderer, nullptr);
        m_texture = std::move(other.m_texture);
    }
    return *this;
}

void RenderTarget::reset()
{
    if (!m_texture)
        return;
    detach(m_renderer, m_texture.get());
    m_texture.reset();
    m_renderer = nullptr;
}

}

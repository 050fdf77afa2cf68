// A render target that goes leaves no texture behind on GL: SDL's GL renderer keeps a framebuffer
// object per size of target, and the texture last drawn into stays attached to it (its storage
// with it) unless it is detached. GL here is SDL's offscreen video driver on Mesa's software GL;
// where it cannot start, the test is skipped.

#include "backend/sdl/output/RenderTarget.h"
#include "support/OffscreenGl.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <gtest/gtest.h>

#include <string>

namespace {

// glGetIntegerv is GL 1.0: SDL_opengl.h declares it but names no pointer type for it.
using GetIntegers = void(APIENTRY*)(GLenum, GLint*);

class RenderTargetOnGl : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (auto why = m_gl.open("targets", 160, 120); !why.empty())
            GTEST_SKIP() << why;
        m_renderer = m_gl.renderer();
        m_get_integer = reinterpret_cast<GetIntegers>(SDL_GL_GetProcAddress("glGetIntegerv"));
        m_bind = reinterpret_cast<PFNGLBINDFRAMEBUFFERPROC>(SDL_GL_GetProcAddress("glBindFramebuffer"));
        m_attachment = reinterpret_cast<PFNGLGETFRAMEBUFFERATTACHMENTPARAMETERIVPROC>(
            SDL_GL_GetProcAddress("glGetFramebufferAttachmentParameteriv"));
        ASSERT_TRUE(m_get_integer && m_bind && m_attachment);
    }

    // Fills the target with a colour and sets the window back as the target; returns the
    // framebuffer object SDL drew into.
    GLint fill(backend::RenderTarget const& target, Uint8 r, Uint8 g, Uint8 b)
    {
        EXPECT_EQ(SDL_SetRenderTarget(m_renderer, target.get()), 0) << SDL_GetError();
        GLint framebuffer = 0;
        m_get_integer(GL_FRAMEBUFFER_BINDING, &framebuffer);
        SDL_SetRenderDrawColor(m_renderer, r, g, b, 255);
        SDL_RenderClear(m_renderer);
        SDL_SetRenderTarget(m_renderer, nullptr);
        return framebuffer;
    }

    // What is attached to a framebuffer object's colour attachment: GL_TEXTURE or GL_NONE.
    GLint attached(GLint framebuffer)
    {
        GLint type = -1;
        m_bind(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
        m_attachment(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &type);
        m_bind(GL_FRAMEBUFFER, 0);
        return type;
    }

    // The target's pixel (0, 0), drawn through the window.
    Uint32 shown(backend::RenderTarget const& target)
    {
        SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
        SDL_RenderClear(m_renderer);
        SDL_RenderCopy(m_renderer, target.get(), nullptr, nullptr);
        Uint32 pixel = 0;
        SDL_Rect const one { 0, 0, 1, 1 };
        EXPECT_EQ(SDL_RenderReadPixels(m_renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4), 0) << SDL_GetError();
        return pixel;
    }

    SDL_Renderer* m_renderer { nullptr };

private:
    support::OffscreenGl m_gl;
    GetIntegers m_get_integer { nullptr };
    PFNGLBINDFRAMEBUFFERPROC m_bind { nullptr };
    PFNGLGETFRAMEBUFFERATTACHMENTPARAMETERIVPROC m_attachment { nullptr };
};

}

// Targets of two sizes, each drawn into: once they go, neither size's framebuffer holds a texture;
// a new target of a size used before draws as the first did, and a moved target is the same one.
TEST_F(RenderTargetOnGl, ATargetThatGoesIsDetachedFromItsSizesFramebuffer)
{
    auto small = backend::RenderTarget::make(m_renderer, SDL_PIXELFORMAT_ARGB8888, 64, 48);
    auto large = backend::RenderTarget::make(m_renderer, SDL_PIXELFORMAT_ARGB8888, 96, 80);
    ASSERT_TRUE(small && large) << SDL_GetError();
    GLint small_framebuffer = fill(small, 200, 0, 0);
    GLint large_framebuffer = fill(large, 0, 200, 0);
    ASSERT_NE(small_framebuffer, 0);
    ASSERT_NE(small_framebuffer, large_framebuffer) << "SDL keeps a framebuffer per size";
    EXPECT_EQ(shown(small), 0xFFC80000u);
    EXPECT_EQ(attached(small_framebuffer), GL_TEXTURE);

    small.reset();
    backend::RenderTarget moved = std::move(large);
    EXPECT_FALSE(large);
    EXPECT_EQ(shown(moved), 0xFF00C800u);
    moved = {};
    EXPECT_EQ(attached(small_framebuffer), GL_NONE);
    EXPECT_EQ(attached(large_framebuffer), GL_NONE);

    auto again = backend::RenderTarget::make(m_renderer, SDL_PIXELFORMAT_ARGB8888, 64, 48);
    ASSERT_TRUE(again) << SDL_GetError();
    EXPECT_EQ(fill(again, 0, 0, 200), small_framebuffer);
    EXPECT_EQ(shown(again), 0xFF0000C8u);
    EXPECT_EQ(attached(small_framebuffer), GL_TEXTURE);
}

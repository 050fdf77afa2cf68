// A render target that goes leaves no texture behind on GL: SDL's GL renderer keeps a framebuffer
// object per size of target, and the texture last drawn into stays attached to it (its storage
// with it) unless it is detached. GL here is SDL's offscreen video driver on Mesa's software GL;
// where it cannot start, the test is skipped.

#include "backend/sdl/RenderTarget.h"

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
#if defined(__SANITIZE_ADDRESS__)
        // Mesa's GL driver leaves allocations behind at exit, which LeakSanitizer reports.
        GTEST_SKIP() << "GL drivers are not checked for leaks";
#endif
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            GTEST_SKIP() << "no offscreen video: " << SDL_GetError();
        m_video = true;
        m_window = SDL_CreateWindow("targets", 0, 0, 160, 120, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
        if (m_window)
            m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        SDL_RendererInfo info {};
        if (!m_renderer || SDL_GetRendererInfo(m_renderer, &info) != 0 || std::string(info.name) != "opengl")
            GTEST_SKIP() << "no GL renderer offscreen: " << SDL_GetError();
        m_get_integer = reinterpret_cast<GetIntegers>(SDL_GL_GetProcAddress("glGetIntegerv"));
        m_bind = reinterpret_cast<PFNGLBINDFRAMEBUFFERPROC>(SDL_GL_GetProcAddress("glBindFramebuffer"));
        m_attachment = reinterpret_cast<PFNGLGETFRAMEBUFFERATTACHMENTPARAMETERIVPROC>(
            SDL_GL_GetProcAddress("glGetFramebufferAttachmentParameteriv"));
        ASSERT_TRUE(m_get_integer && m_bind && m_attachment);
    }
    void TearDown() override
    {
        if (m_renderer)
            SDL_DestroyRenderer(m_renderer);
        if (m_window)
            SDL_DestroyWindow(m_window);
        if (m_video)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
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
    bool m_video { false };
    SDL_Window* m_window { nullptr };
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

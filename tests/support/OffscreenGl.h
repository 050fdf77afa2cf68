#pragma once

#include <SDL.h>

#include <string>

namespace support {

// A hidden window drawn by SDL's GL renderer on SDL's offscreen video driver (Mesa's software GL
// here), for tests of what the GL path draws. Where GL cannot start, open() says why, for the
// test to skip; so it does under the address sanitizer, which reports what Mesa's driver leaves
// behind at exit.
class OffscreenGl {
public:
    OffscreenGl() = default;
    OffscreenGl(OffscreenGl const&) = delete;
    OffscreenGl& operator=(OffscreenGl const&) = delete;
    ~OffscreenGl()
    {
        if (m_renderer)
            SDL_DestroyRenderer(m_renderer);
        if (m_window)
            SDL_DestroyWindow(m_window);
        if (m_video)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Empty once the window and its GL renderer are up; otherwise why they are not.
    std::string open(char const* title, int width, int height)
    {
#if defined(__SANITIZE_ADDRESS__)
        return "GL drivers are not checked for leaks";
#endif
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            return std::string("no offscreen video: ") + SDL_GetError();
        m_video = true;
        m_window = SDL_CreateWindow(title, 0, 0, width, height, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
        if (m_window)
            m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        SDL_RendererInfo info {};
        if (!m_renderer || SDL_GetRendererInfo(m_renderer, &info) != 0 || std::string(info.name) != "opengl")
            return std::string("no GL renderer offscreen: ") + SDL_GetError();
        return {};
    }

    SDL_Renderer* renderer() const { return m_renderer; }

private:
    bool m_video { false };
    SDL_Window* m_window { nullptr };
    SDL_Renderer* m_renderer { nullptr };
};

}

#include "backend/sdl/output/Presenter.h"

#if defined(SCOREBOARD_X11_PRESENT)
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <string_view>
#endif

namespace backend {

#if defined(SCOREBOARD_X11_PRESENT)
namespace {

constexpr std::string_view kOpenGlRenderer = "opengl";
constexpr std::string_view kCopySubBufferExtension = "GLX_MESA_copy_sub_buffer";

// Whether `list` (names parted by spaces) holds `name` as a whole word.
bool lists(char const* list, std::string_view name)
{
    if (!list)
        return false;
    std::string_view rest(list);
    while (!rest.empty()) {
        auto end = rest.find(' ');
        if (rest.substr(0, end) == name)
            return true;
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + 1);
    }
    return false;
}

}
#endif

Presenter::Presenter(SDL_Window* window, SDL_Renderer* renderer)
    : m_window(window)
    , m_renderer(renderer)
{
#if defined(SCOREBOARD_X11_PRESENT)
    SDL_RendererInfo info {};
    if (!window || SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || info.name != kOpenGlRenderer)
        return;
    SDL_SysWMinfo wm;
    SDL_VERSION(&wm.version);
    if (!SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11)
        return;
    // Only a GLX context on this very window: SDL may also draw desktop GL through EGL on X11.
    using CurrentContext = void* (*)();
    using CurrentDrawable = unsigned long (*)();
    using Extensions = char const* (*)(Display*, int screen);
    auto current_context = reinterpret_cast<CurrentContext>(SDL_GL_GetProcAddress("glXGetCurrentContext"));
    auto current_drawable = reinterpret_cast<CurrentDrawable>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
    auto extensions = reinterpret_cast<Extensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    auto copy = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    auto finish = reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish"));
    if (!current_context || !current_drawable || !extensions || !copy || !finish || !current_context() || current_drawable() != wm.info.x11.window)
        return;
    if (!lists(extensions(wm.info.x11.display, DefaultScreen(wm.info.x11.display)), kCopySubBufferExtension))
        return;
    m_copy = copy;
    m_finish = finish;
    m_display = wm.info.x11.display;
    m_drawable = wm.info.x11.window;
#endif
}

Presenter::Size Presenter::output_size() const
{
    Size size;
    SDL_GetRendererOutputSize(m_renderer, &size.width, &size.height);
    return size;
}

Presenter::Size Presenter::window_size() const
{
    Size size;
#if defined(SCOREBOARD_X11_PRESENT)
    Window root = 0;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    if (XGetGeometry(static_cast<Display*>(m_display), m_drawable, &root, &x, &y, &width, &height, &border, &depth))
        size = { static_cast<int>(width), static_cast<int>(height) };
#endif
    return size;
}

void Presenter::swap()
{
    SDL_RenderPresent(m_renderer);
    m_kept = false;
}

FrameComposer::Output Presenter::before_draw()
{
    if (!m_copy)
        return FrameComposer::Output::Undefined;
    Size window = window_size();
    if (window.width <= 0 || window.height <= 0 || !(window == output_size())) {
        m_copying = false;
        m_buffer = {};
        m_kept = false;
        return FrameComposer::Output::Undefined;
    }
    if (!(window == m_buffer)) {
        // The window has a new size: a swap has the driver size the back buffer to it before
        // the frame is drawn. It shows the last frame once more.
        swap();
        m_buffer = window;
        m_whole_next = true;
    }
    m_copying = true;
    return m_kept ? FrameComposer::Output::Kept : FrameComposer::Output::Undefined;
}

void Presenter::present(std::vector<SDL_Rect> const& damage)
{
    if (!m_window)
        return;
    if (!m_copying) {
        swap();
        return;
    }
    // What SDL_RenderPresent does before its swap: the queued drawing goes to GL. A hidden window
    // shows nothing; it is copied whole once it shows again.
    SDL_RenderFlush(m_renderer);
    m_kept = true;
    if ((SDL_GetWindowFlags(m_window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0) {
        m_whole_next = true;
        return;
    }
    SDL_Rect const buffer { 0, 0, m_buffer.width, m_buffer.height };
    // GL counts rows from the bottom. The copy flushes GL itself.
    auto copy = [&](SDL_Rect const& r) {
        SDL_Rect inside {};
        if (SDL_IntersectRect(&r, &buffer, &inside))
            m_copy(m_display, m_drawable, inside.x, buffer.h - inside.y - inside.h, inside.w, inside.h);
    };
    if (m_whole_next) {
        copy(buffer);
        m_whole_next = false;
    } else {
        for (auto const& r : damage)
            copy(r);
    }
    // Mesa's software GL lets go of the textures a frame used (a page just peeled away) only once
    // a frame is waited for. A swap waits; a copy reads the pixels but does not, so without this
    // they would stay in memory for as long as nothing more is drawn. The copy has waited for the
    // drawing already, so this costs next to nothing.
    m_finish();
}

}

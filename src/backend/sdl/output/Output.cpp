/*
 * Sets up what frames are drawn on, a window or an off-screen surface when headless, and runs each
 * frame through a Renderer and a Presenter. Drawing is skipped while the scene is unchanged,
 * unless m_force_draw is set; a new size, an exposed window or a reset device sets it, and a
 * finished draw clears it. The window's place is chosen at the start, followed in m_windowed while
 * the window is in its normal state, and written by store_placement. Calls to present use the
 * damage left by the last draw.
 */
#include "backend/sdl/output/Output.h"

#include "backend/sdl/services/AppIdentity.h"
#include "backend/sdl/shell/Options.h"
#include "backend/sdl/output/WindowIcon.h"
#include "runtime/log/Log.h"
#include "runtime/scene/Scene.h"

#include <optional>
#include <vector>

namespace backend {

namespace {

constexpr int kMinWindowWidth = 320;
constexpr int kMinWindowHeight = 180;

}

std::unique_ptr<Output> Output::open(Options const& options, Placement placement, std::function<void(int, int)> const& shape_known,
    std::string& error)
{
    std::unique_ptr<Output> output(new Output);
    // On failure the half-built object is destroyed here, which releases what start had made so
    // far.
    if (!output->start(options, placement, shape_known, error))
        return nullptr;
    return output;
}

Output::~Output()
{
    // The caches hold textures of the renderer.
    m_draw.reset();
    m_text.reset();
    // The renderer draws into the window or the surface, so it goes before both.
    m_renderer.reset();
    m_window.reset();
    m_target.reset();
}

bool Output::start(Options const& options, Placement placing, std::function<void(int, int)> const& shape_known, std::string& error)
{
    // Headless leaves m_window null, and the methods that move, resize or store a window return
    // early on that. A surface that cannot be made leaves m_renderer null, reported by the check
    // below.
    if (options.headless) {
        m_target.reset(SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_ARGB8888));
        if (m_target)
            m_renderer.reset(SDL_CreateSoftwareRenderer(m_target.get()));
    } else {
        WindowPlacement placement = initial_placement(options, placing);
        // A fullscreen window's shape is the display's, known once it is open.
        if (!placement.fullscreen)
            shape_known(placement.width, placement.height);
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (placement.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        m_window.reset(SDL_CreateWindow(identity::kAppName, placement.x, placement.y, placement.width, placement.height, flags));
        if (!m_window) {
            error = std::string("cannot open a window (") + SDL_GetError() + "); without a display, run with --headless";
            return false;
        }
        m_window_id = SDL_GetWindowID(m_window.get());
        SDL_SetWindowMinimumSize(m_window.get(), kMinWindowWidth, kMinWindowHeight);
        // Kept from the start because track_placement skips a fullscreen window: one that opens
        // fullscreen and stays so still has a windowed place to store.
        m_windowed = placement;
        m_renderer.reset(SDL_CreateRenderer(m_window.get(), -1, 0));
    }
    if (!m_renderer) {
        error = std::string("cannot create a renderer (") + SDL_GetError() + ")";
        return false;
    }
    // Needs the renderer, and the window if there is one. It also forces the first frame to be
    // drawn.
    update_size();

    m_text = TextCache::open(m_renderer.get(), options.font_path ? std::optional<std::filesystem::path>(*options.font_path) : std::nullopt, error);
    if (!m_text)
        return false;
    SDL_RendererInfo info {};
    // If the query fails, the renderer counts as not software.
    bool software = SDL_GetRendererInfo(m_renderer.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (auto problem = size_problem(options, info.max_texture_width, info.max_texture_height)) {
        error = *problem;
        return false;
    }
    // The Renderer keeps a reference to the text cache, so m_text must exist before it and outlive
    // it.
    m_draw = std::make_unique<Renderer>(m_renderer.get(), *m_text, software ? Projection::Triangles::SoftwareSafe : Projection::Triangles::Any);
    m_presenter = std::make_unique<Presenter>(m_window.get(), m_renderer.get());
    // Tells the composer, before the first frame, whether it may count on the last frame still
    // being there.
    m_draw->set_output(m_presenter->output());
    return true;
}

WindowPlacement Output::initial_placement(Options const& options, Placement placing)
{
    std::vector<DisplayArea> displays;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect r {};
        if (SDL_GetDisplayUsableBounds(i, &r) == 0)
            displays.push_back({ r.x, r.y, r.w, r.h });
    }
    WindowPlacement placement { 0, 0, options.width, options.height, options.fullscreen };
    bool centred = true;
    // For any other placing the path stays empty, so nothing is loaded here and store_placement
    // writes nothing.
    if (placing == Placement::Remembered)
        m_placement_path = window_placement_path(identity::kAppId);
    if (auto saved = m_placement_path.empty() ? std::nullopt : load_window_placement(m_placement_path)) {
        auto fitted = fit_to_displays(*saved, displays, kMinWindowWidth, kMinWindowHeight);
        placement = fitted.placement;
        centred = fitted.centred;
    } else if (!options.size_given && !m_placement_path.empty()) {
        // The default size, on a display smaller than it, shrinks to fit (not for a script, whose
        // pictures keep the size its command line gives).
        placement = fit_to_displays(placement, displays, kMinWindowWidth, kMinWindowHeight).placement;
    }
    // The command line wins over what was remembered: --size asks for a window of that size,
    // --fullscreen for fullscreen, and either one replaces the remembered fullscreen state.
    if (options.size_given) {
        placement.width = options.width;
        placement.height = options.height;
        // The remembered position is dropped together with the remembered size.
        centred = true;
    }
    if (options.size_given || options.fullscreen)
        placement.fullscreen = options.fullscreen;
    if (centred) {
        // Centred by hand rather than by SDL_WINDOWPOS_CENTERED, so the windowed position is known
        // even for a window that opens fullscreen.
        DisplayArea primary = displays.empty() ? DisplayArea { 0, 0, placement.width, placement.height } : displays.front();
        // A 1280 by 720 window on a 1920 by 1080 display at (0, 0) lands at (320, 180). With no
        // display known it lands at (0, 0).
        placement.x = primary.x + (primary.width - placement.width) / 2;
        placement.y = primary.y + (primary.height - placement.height) / 2;
    }
    return placement;
}

void Output::track_placement()
{
    if (!m_window)
        return;
    Uint32 flags = SDL_GetWindowFlags(m_window.get());
    // In these states the position and size are not those to return to, so the last windowed ones
    // are kept.
    if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED))
        return;
    SDL_GetWindowPosition(m_window.get(), &m_windowed.x, &m_windowed.y);
    SDL_GetWindowSize(m_window.get(), &m_windowed.width, &m_windowed.height);
}

void Output::store_placement()
{
    if (!m_window || m_placement_path.empty())
        return;
    track_placement();
    WindowPlacement placement = m_windowed;
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so a test for non-zero
    // would also match the other fullscreen mode; the whole mask is compared.
    placement.fullscreen = (SDL_GetWindowFlags(m_window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
    std::string error;
    if (!save_window_placement(m_placement_path, placement, error))
        rt::Log::warning("the window's place is not remembered: " + error);
}

// Reads the size in output pixels and in window units, which differ on a high-DPI display;
// to_output and window_point_of_screen convert by their ratio. For the headless surface they are
// equal.
void Output::update_size()
{
    if (m_target) {
        m_output_width = m_window_width = m_target->w;
        m_output_height = m_window_height = m_target->h;
    } else {
        SDL_GetRendererOutputSize(m_renderer.get(), &m_output_width, &m_output_height);
        SDL_GetWindowSize(m_window.get(), &m_window_width, &m_window_height);
    }
    m_force_draw = true;
}

Output::WindowChange Output::take_window_event(SDL_WindowEvent const& e)
{
    switch (e.event) {
    // SDL may send both events for one resize; doing the work twice only reads the same sizes
    // again.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
        update_size();
        m_presenter->whole_next();
        track_placement();
        return WindowChange::Resized;
    case SDL_WINDOWEVENT_MOVED:
        track_placement();
        return WindowChange::Moved;
    case SDL_WINDOWEVENT_LEAVE:
        return WindowChange::PointerLeft;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
        // The scene may be unchanged while the window's contents are gone, so draw must not skip
        // the next frame.
        m_force_draw = true;
        m_presenter->whole_next();
        return WindowChange::Exposed;
    default:
        return WindowChange::None;
    }
}

// Drops the textures the Renderer and the text cache hold; the next draw makes those it needs
// again, and is forced because the scene itself has not changed.
void Output::reset_device()
{
    m_draw->reset_textures();
    m_presenter->whole_next();
    m_force_draw = true;
}

void Output::set_window_size(int width, int height)
{
    if (!m_window)
        return;
    SDL_SetWindowSize(m_window.get(), width, height);
    // Done at once rather than on the window event, so that a draw right after this call already
    // uses the size SDL reports.
    update_size();
    m_presenter->whole_next();
}

void Output::toggle_fullscreen()
{
    if (!m_window)
        return;
    bool full = (SDL_GetWindowFlags(m_window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
    // The sizes are not read here; they follow when the window events reach take_window_event.
    SDL_SetWindowFullscreen(m_window.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

SDL_FPoint Output::to_output(WindowPoint p) const
{
    // With a window 800 wide and an output of 1600, the factor is 2 and x = 100 becomes 200. A
    // window without width gets a factor of 1 instead of a division by zero.
    float sx = m_window_width > 0 ? static_cast<float>(m_output_width) / static_cast<float>(m_window_width) : 1.0f;
    float sy = m_window_height > 0 ? static_cast<float>(m_output_height) / static_cast<float>(m_window_height) : 1.0f;
    return { p.x * sx, p.y * sy };
}

WindowPoint Output::window_point_of_screen(rt::Vec2 screen) const
{
    float sx = m_output_width > 0 ? static_cast<float>(m_window_width) / static_cast<float>(m_output_width) : 1.0f;
    float sy = m_output_height > 0 ? static_cast<float>(m_window_height) / static_cast<float>(m_output_height) : 1.0f;
    // Screen points count y from the bottom, window points from the top. With an output 1200 high
    // and a window 600 high, y = 200 becomes (1200 - 200) * 0.5 = 500.
    return { screen.x * sx, (static_cast<float>(m_output_height) - screen.y) * sy };
}

bool Output::draw(rt::Scene& scene, rt::Canvas const& canvas, std::uint64_t scene_load)
{
    // The scene load tells a new scene (even a reload of the same one); the revision then tells a
    // changed scene.
    if (!m_force_draw && scene_load == m_drawn_scene_load && scene.revision() == m_drawn_revision)
        return false;
    // Asked before drawing: if the output's contents are undefined, the composer must not build on
    // the last frame.
    if (m_presenter->before_draw() == FrameComposer::Output::Undefined)
        m_draw->invalidate_output();
    m_draw->draw(scene, canvas, m_output_height);
    m_drawn_scene_load = scene_load;
    m_drawn_revision = scene.revision();
    m_force_draw = false;
    return true;
}

void Output::clear_to_black()
{
    SDL_SetRenderDrawColor(m_renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(m_renderer.get());
    // The clear went past the composer, which would otherwise take its last frame to be still on
    // the output.
    m_draw->invalidate_output();
    m_presenter->whole_next();
}

SurfacePtr Output::read_frame(std::string& error)
{
    SurfacePtr frame(SDL_CreateRGBSurfaceWithFormat(0, m_output_width, m_output_height, 24, SDL_PIXELFORMAT_RGB24));
    // The surface's own pitch is passed because its rows may be padded beyond three bytes a pixel.
    if (!frame || SDL_RenderReadPixels(m_renderer.get(), nullptr, SDL_PIXELFORMAT_RGB24, frame->pixels, frame->pitch) != 0) {
        error = std::string("cannot read the frame back (") + SDL_GetError() + ")";
        return nullptr;
    }
    return frame;
}

void Output::present()
{
    m_presenter->present(m_draw->damage());
    // The icon is set once, after the first frame is presented; headless has no window to give it
    // to.
    if (!m_presented_once) {
        m_presented_once = true;
        if (m_window)
            set_window_icon(m_window.get());
    }
}

}

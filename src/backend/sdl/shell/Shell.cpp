#include "backend/sdl/shell/Shell.h"

#include "backend/sdl/services/DesktopIdentity.h"
#include "backend/sdl/shell/ProcessClock.h"
#include "content/devtools/BoardShowcase.h"
#include "content/panel/ColourPanel.h"
#include "content/Scenes.h"
#include "core/Names.h"
#include "runtime/Runtime.h"
#include "runtime/scene/Scene.h"

#include <SDL_ttf.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cstdio>

namespace backend {

namespace {

// A window that has drawn nothing for this long is at rest: what drawing needs is let go of, to be
// made again by the next frame that needs it.
constexpr double kTrimAfterSeconds = 1.0;

// The window an event names; 0 for one that names none.
std::uint32_t window_of(SDL_Event const& e)
{
    switch (e.type) {
    case SDL_WINDOWEVENT:
        return e.window.windowID;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return e.key.windowID;
    case SDL_TEXTINPUT:
        return e.text.windowID;
    case SDL_TEXTEDITING:
        return e.edit.windowID;
    case SDL_MOUSEMOTION:
        return e.motion.windowID;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return e.button.windowID;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        return e.tfinger.windowID;
    default:
        return 0;
    }
}

}

Shell::Shell(Options options, ShellDriver* driver, SceneList scenes)
    : m_options(std::move(options))
    , m_driver(driver)
    , m_scenes(scenes)
{
}

Shell::~Shell()
{
    // The runtime's scene refers to the services; the outputs' caches hold textures of their
    // renderers, which go before SDL does.
    m_input.reset();
    m_runtime.reset();
    m_outputs.clear();
    m_services.reset();
    if (m_sdl_started) {
        TTF_Quit();
        SDL_Quit();
    }
}

bool Shell::close_store() { return !m_services || m_services->close_store(); }

double Shell::seconds_now() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_origin).count(); }

bool Shell::start_sdl(std::string& error)
{
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    announce_desktop_identity();
    if (m_options.headless)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start SDL video (") + SDL_GetError() + "); without a display, run with --headless";
        return false;
    }
    m_sdl_started = true;
    if (TTF_Init() != 0) {
        error = std::string("cannot start SDL_ttf (") + TTF_GetError() + ")";
        return false;
    }
    return true;
}

bool Shell::start(std::string& error)
{
    m_origin = std::chrono::steady_clock::now();
    if (!start_sdl(error))
        return false;

    // The first frame's pictures need only the screen's shape: they are read from the disk cache
    // (or painted) on workers while the window and the renderer start, which takes longer. A
    // headless run starts at once and paints on the virtual clock's first frame as it always did;
    // --board and --colours open on a board, not on the loading page.
    auto paint_ahead = [this](int width, int height) {
        if (!m_options.board && !m_options.colours)
            m_first_pictures = content::paint_first_pictures_ahead(m_options.scene.value_or(scenes::splash), width, height);
    };
    // A driven run keeps to its command line, so its pictures never depend on how the window was
    // last left, and it leaves the remembered placement alone.
    auto output = Output::open(m_options, m_driver ? Output::Placement::AsGiven : Output::Placement::Remembered, paint_ahead, error);
    if (!output)
        return false;
    m_outputs.push_back(std::move(output));
    m_text_input.stop();

    m_services = std::make_unique<SdlServices>(m_options);
    m_runtime = std::make_unique<rt::Runtime>(m_services->services());
    m_input = std::make_unique<InputTranslator>(*m_runtime);
    m_scenes(m_runtime->scenes());
    std::string scene = m_options.board || m_options.colours ? std::string(scenes::myscene) : m_options.scene.value_or(scenes::splash);
    if (!m_runtime->scenes().find(scene)) {
        std::string names;
        for (auto const& n : m_runtime->scenes().names())
            names += (names.empty() ? "" : ", ") + n;
        error = "no scene named \"" + scene + "\" (the scenes are " + names + ")";
        return false;
    }
    m_runtime->set_screen_size(primary().output_width(), primary().output_height(), primary().pixel_density());
    if (m_options.fps)
        m_runtime->clock().set_target_frame_rate(*m_options.fps);
    m_runtime->set_draw_callback([this](rt::Scene& s) { on_draw(s); });
    // Scenes are built a step a frame, so that no frame waits for the whole main scene; --board and
    // --colours show their part of it at once, so they build it whole.
    if (!m_options.board && !m_options.colours)
        m_runtime->set_scene_build(rt::Runtime::SceneBuild::InSteps);
    m_runtime->load_scene_now(scene);
    // The scene holds the pictures it shows now.
    m_first_pictures.clear();
    if (m_options.board)
        content::show_board(*m_runtime->scene(), *m_options.board);
    if (m_options.colours)
        content::show_colour_panel(*m_runtime->scene(), *m_options.colours);

    m_clock_origin = seconds_now();
    m_deadline = m_clock_origin;
    return true;
}

Output* Shell::output_for(std::uint32_t window_id)
{
    if (window_id == 0)
        return &primary();
    for (auto& output : m_outputs)
        if (output->window_id() == window_id)
            return output.get();
    return nullptr;
}

bool Shell::handle(SDL_Event const& e)
{
    switch (e.type) {
    case SDL_QUIT:
        m_quit = true;
        return true;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        for (auto& output : m_outputs)
            output->reset_device();
        return true;
    default:
        break;
    }
    Output* output = output_for(window_of(e));
    if (!output)
        return false;
    if (e.type != SDL_WINDOWEVENT)
        return m_input->take(e, *output);
    switch (output->take_window_event(e.window)) {
    case Output::WindowChange::Resized:
        if (output == &primary())
            m_runtime->set_screen_size(output->output_width(), output->output_height(), output->pixel_density());
        return true;
    case Output::WindowChange::PointerLeft:
        m_input->pointer_left();
        return false;
    case Output::WindowChange::Exposed:
        return true;
    case Output::WindowChange::Moved:
    case Output::WindowChange::None:
        return false;
    }
    return false;
}

bool Shell::take_event(SDL_Event const& e)
{
    bool urgent = handle(e);
    m_text_input.sync(*m_runtime, primary());
    return urgent || m_quit || m_runtime->input().has_queued_events();
}

void Shell::sync_screen_saver()
{
    if (m_options.headless)
        return;
    bool never_sleep = m_runtime->clock().never_sleep();
    if (m_never_sleep == never_sleep)
        return;
    m_never_sleep = never_sleep;
    if (never_sleep)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void Shell::on_draw(rt::Scene& scene)
{
    std::uint64_t load = m_runtime->scene_loads();
    for (auto& output : m_outputs)
        if (output->draw(scene, m_runtime->canvas(), load))
            m_drew = true;
}

void Shell::trim_at_rest(double frame_start)
{
    if (m_drew) {
        m_last_drawn = frame_start;
        m_trimmed = false;
        return;
    }
    // Headless runs keep to their virtual clock: nothing there may depend on how long a frame took.
    if (m_options.headless || m_trimmed || frame_start - m_last_drawn < kTrimAfterSeconds)
        return;
    m_trimmed = true;
    for (auto& output : m_outputs)
        output->trim();
#if defined(__GLIBC__)
    // The start-up's pictures, scene steps and painting workers leave freed memory in malloc's
    // heaps; glibc hands only the top of a heap back by itself. This gives the free pages back
    // once, when the start-up (or any burst of drawing) is over.
    malloc_trim(0);
#endif
}

Shell::Next Shell::iterate()
{
    SDL_Event e;
    while (SDL_PollEvent(&e))
        handle(e);
    m_text_input.sync(*m_runtime, primary());
    // A quit that came while the window waited ends the run before the next frame; headless, the
    // frame runs and the run ends after it.
    if (m_quit && !m_options.headless)
        return stop(0);

    double frame_start = seconds_now();
    double now = m_options.headless ? m_virtual_time : frame_start - m_clock_origin;
    bool read = false;
    if (m_driver) {
        auto step = m_driver->before_frame(now, *this);
        if (step == ShellDriver::Step::Finished)
            return stop(0);
        if (step == ShellDriver::Step::Failed)
            return stop(1);
        read = m_driver->reads_frame();
        if (read)
            primary().force_draw();
    }

    if (m_options.fps)
        m_runtime->clock().set_target_frame_rate(*m_options.fps);
    m_drew = false;
    m_runtime->tick(now);
    // Openers of addresses that nobody asks about any more are collected here.
    m_services->system().reap_openers();
    m_input->after_frame();
    m_text_input.sync(*m_runtime, primary());
    sync_screen_saver();

    if (read) {
        if (!m_drew)
            // No scene drew this frame; the picture is an empty black frame.
            primary().clear_to_black();
        std::string error;
        SurfacePtr frame = primary().read_frame(error);
        if (m_driver->take_frame(frame.get(), error) == ShellDriver::Step::Failed)
            return stop(1);
        m_drew = true;
    }
    if (m_drew) {
        for (auto& output : m_outputs)
            output->present();
        if (!m_presented_once) {
            m_presented_once = true;
            if (m_options.report_first_frame)
                std::printf("first frame: %.1f ms\n", milliseconds_since_process_start());
            m_services->audio().open_device();
        }
        std::fflush(stdout);
    }
    m_services->audio().release_if_idle();
    trim_at_rest(frame_start);
    if (m_options.report_frames)
        m_frame_report.count(m_drew, (seconds_now() - frame_start) * 1000.0);
    if (m_runtime->quit_requested() || m_quit)
        return stop(0);

    int fps = std::max(1, m_options.fps.value_or(m_runtime->clock().target_frame_rate()));
    m_virtual_time += 1.0 / fps;
    m_deadline = frame_start + 1.0 / fps;
    Next next;
    next.sleep_seconds = m_options.headless ? 0 : std::max(0.0, m_deadline - seconds_now());
    return next;
}

void Shell::finish()
{
    for (auto& output : m_outputs)
        output->store_placement();
}

void Shell::pointer_down(WindowPoint p) { m_input->pointer_down(p, primary()); }
void Shell::pointer_move(WindowPoint p) { m_input->pointer_move(p, primary()); }
void Shell::pointer_up(WindowPoint p) { m_input->pointer_up(p, primary()); }
void Shell::set_escape_held(bool held) { m_input->set_escape_held(held); }

WindowPoint Shell::window_point_of(rt::SceneObject const& o)
{
    auto const& r = o.rect();
    rt::Vec3 centre = o.transform().world_matrix().apply({ (0.5f - r.pivot.x) * r.width, (0.5f - r.pivot.y) * r.height, 0 });
    return primary().window_point_of_screen(m_runtime->canvas().canvas_to_screen({ centre.x, centre.y }));
}

bool Shell::resize(int width, int height, std::string& error)
{
    if (primary().has_window()) {
        primary().set_window_size(width, height);
    } else {
        // A software frame has its size for life: a new one of the new size takes its place, with
        // its own caches (the pictures are painted again for the new layout anyway).
        Options options = m_options;
        options.width = width;
        options.height = height;
        options.size_given = true;
        auto output = Output::open(options, Output::Placement::AsGiven, [](int, int) { }, error);
        if (!output)
            return false;
        m_outputs.front() = std::move(output);
    }
    m_runtime->set_screen_size(primary().output_width(), primary().output_height(), primary().pixel_density());
    return true;
}

WindowPoint Shell::window_point_of_canvas(WindowPoint canvas)
{
    return primary().window_point_of_screen(m_runtime->canvas().canvas_to_screen({ canvas.x, m_runtime->canvas().height() - canvas.y }));
}

}

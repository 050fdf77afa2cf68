#include "backend/sdl/SdlApp.h"

#include "backend/sdl/AppIdentity.h"
#include "backend/sdl/WindowIcon.h"
#include "backend/sdl/XdgDirs.h"
#include "backend/sdl/DesktopIdentity.h"
#include "backend/sdl/EditKeys.h"
#include "backend/sdl/PngWriter.h"
#include "backend/sdl/ProcessClock.h"
#include "backend/sdl/ScriptParser.h"
#include "content/BoardShowcase.h"
#include "content/ColourPanel.h"
#include "content/DemoScript.h"
#include "content/Scenes.h"
#include "core/Names.h"
#include "platform/store/PrefStoreSqlite.h"
#include "platform/text/TextBoundariesIcu.h"
#include "platform/text/TextCaseIcu.h"
#include "runtime/Runtime.h"
#include "runtime/log/Log.h"
#include "runtime/scene/Scene.h"
#include "runtime/store/PrefStoreMemory.h"
#include "runtime/ui/InputField.h"

#include <SDL_ttf.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace backend {

namespace {

enum PointerKind { kDown, kMove, kUp };

#ifndef __linux__
// SDL_GetPrefPath's folder names off Linux. Changing them would strand every user's store.
constexpr char const* kPrefOrg = "Scoreboard";
constexpr char const* kPrefApp = "Scoreboard";
#endif

constexpr int kMinWindowWidth = 320;
constexpr int kMinWindowHeight = 180;

// A window that has drawn nothing for this long is at rest: what drawing needs is let go of, to be
// made again by the next frame that needs it.
constexpr double kTrimAfterSeconds = 1.0;

// Where the characters of a text begin: ICU's rules, which keep no state of their own.
rt::TextBoundariesIcu const kTextBoundaries;

bool is_escape(SDL_Keycode key) { return key == SDLK_ESCAPE || key == SDLK_AC_BACK; }

// The user's first preferred language as the platform reports it ("tr_TR"), or "" for ICU's
// default locale, which follows the process locale.
std::string user_language()
{
    std::string id;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language) {
            id = locales[0].language;
            if (locales[0].country)
                id += std::string("_") + locales[0].country;
        }
        SDL_free(locales);
    }
    return id;
}

}

SdlApp::SdlApp(Options options)
    : m_options(std::move(options))
{
}

SdlApp::~SdlApp()
{
    // The runtime's scene refers to the services; the caches hold textures of the renderer.
    m_runtime.reset();
    m_runner.reset();
    m_draw.reset();
    m_text.reset();
    m_renderer.reset();
    m_window.reset();
    m_target.reset();
    m_audio.reset();
    m_text_case.reset();
    m_system.reset();
    m_store.reset();
    if (m_sdl_started) {
        TTF_Quit();
        SDL_Quit();
    }
}

bool SdlApp::close_store() { return !m_store || m_store->close(); }

double SdlApp::seconds_now() const
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_origin).count();
}

std::filesystem::path SdlApp::store_path() const
{
    if (m_options.store_path)
        return *m_options.store_path;
#ifdef __linux__
    // Under the app id, as the config and cache folders are (an older version's store moves).
    return user_store_path(identity::kAppId);
#else
    char* folder = SDL_GetPrefPath(kPrefOrg, kPrefApp);
    if (!folder)
        return {};
    std::filesystem::path path = std::filesystem::path(folder) / "prefs.sqlite";
    SDL_free(folder);
    return path;
#endif
}

bool SdlApp::start_video(std::string& error)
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

    // The first frame's pictures need only the screen's shape: they are read from the disk cache
    // (or painted) on workers while the window and the renderer start, which takes longer. A
    // headless run starts at once and paints on the virtual clock's first frame as it always did;
    // --board and --colours open on a board, not on the loading page.
    auto paint_ahead = [this](int width, int height) {
        if (!m_options.board && !m_options.colours)
            m_first_pictures = content::paint_first_pictures_ahead(m_options.scene.value_or(scenes::splash), width, height);
    };
    if (m_options.headless) {
        m_target.reset(SDL_CreateRGBSurfaceWithFormat(0, m_options.width, m_options.height, 32, SDL_PIXELFORMAT_ARGB8888));
        if (m_target)
            m_renderer.reset(SDL_CreateSoftwareRenderer(m_target.get()));
    } else {
        WindowPlacement placement = initial_placement();
        // A fullscreen window's shape is the display's, known once it is open.
        if (!placement.fullscreen)
            paint_ahead(placement.width, placement.height);
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (placement.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        m_window.reset(SDL_CreateWindow(identity::kAppName, placement.x, placement.y, placement.width, placement.height, flags));
        if (!m_window) {
            error = std::string("cannot open a window (") + SDL_GetError() + "); without a display, run with --headless";
            return false;
        }
        SDL_SetWindowMinimumSize(m_window.get(), kMinWindowWidth, kMinWindowHeight);
        m_windowed = placement;
        m_renderer.reset(SDL_CreateRenderer(m_window.get(), -1, 0));
    }
    if (!m_renderer) {
        error = std::string("cannot create a renderer (") + SDL_GetError() + ")";
        return false;
    }
    // Desktop SDL starts with text input on; it runs only while a field is being edited.
    SDL_StopTextInput();
    update_output_size();

    m_text = TextCache::open(m_renderer.get(), m_options.font_path ? std::optional<std::filesystem::path>(*m_options.font_path) : std::nullopt, error);
    if (!m_text)
        return false;
    SDL_RendererInfo info {};
    bool software = SDL_GetRendererInfo(m_renderer.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (auto problem = size_problem(m_options, info.max_texture_width, info.max_texture_height)) {
        error = *problem;
        return false;
    }
    m_draw = std::make_unique<Renderer>(m_renderer.get(), *m_text, software ? Projection::Triangles::SoftwareSafe : Projection::Triangles::Any);
    m_presenter = std::make_unique<Presenter>(m_window.get(), m_renderer.get());
    m_draw->set_output(m_presenter->output());
    return true;
}

WindowPlacement SdlApp::initial_placement()
{
    std::vector<DisplayArea> displays;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect r {};
        if (SDL_GetDisplayUsableBounds(i, &r) == 0)
            displays.push_back({ r.x, r.y, r.w, r.h });
    }
    WindowPlacement placement { 0, 0, m_options.width, m_options.height, m_options.fullscreen };
    bool centred = true;
    // A script or screenshot run keeps to its command line, so its pictures never depend on how
    // the window was last left, and it leaves the remembered placement alone.
    if (!m_runner)
        m_placement_path = window_placement_path(identity::kAppId);
    if (auto saved = m_placement_path.empty() ? std::nullopt : load_window_placement(m_placement_path)) {
        auto fitted = fit_to_displays(*saved, displays, kMinWindowWidth, kMinWindowHeight);
        placement = fitted.placement;
        centred = fitted.centred;
    } else if (!m_options.size_given && !m_placement_path.empty()) {
        // The default size, on a display smaller than it, shrinks to fit (not for a script, whose
        // pictures keep the size its command line gives).
        placement = fit_to_displays(placement, displays, kMinWindowWidth, kMinWindowHeight).placement;
    }
    // The command line wins over what was remembered: --size asks for a window of that size,
    // --fullscreen for fullscreen, and either one replaces the remembered fullscreen state.
    if (m_options.size_given) {
        placement.width = m_options.width;
        placement.height = m_options.height;
        centred = true;
    }
    if (m_options.size_given || m_options.fullscreen)
        placement.fullscreen = m_options.fullscreen;
    if (centred) {
        // Centred by hand rather than by SDL_WINDOWPOS_CENTERED, so the windowed position is known
        // even for a window that opens fullscreen.
        DisplayArea primary = displays.empty() ? DisplayArea { 0, 0, placement.width, placement.height } : displays.front();
        placement.x = primary.x + (primary.width - placement.width) / 2;
        placement.y = primary.y + (primary.height - placement.height) / 2;
    }
    return placement;
}

void SdlApp::track_placement()
{
    if (!m_window)
        return;
    Uint32 flags = SDL_GetWindowFlags(m_window.get());
    if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED))
        return;
    SDL_GetWindowPosition(m_window.get(), &m_windowed.x, &m_windowed.y);
    SDL_GetWindowSize(m_window.get(), &m_windowed.width, &m_windowed.height);
}

void SdlApp::store_placement()
{
    if (!m_window || m_placement_path.empty())
        return;
    track_placement();
    WindowPlacement placement = m_windowed;
    placement.fullscreen = (SDL_GetWindowFlags(m_window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
    std::string error;
    if (!save_window_placement(m_placement_path, placement, error))
        rt::Log::warning("the window's place is not remembered: " + error);
}

bool SdlApp::start_script(std::string& error)
{
    std::vector<ScriptCommand> commands;
    std::string label;
    std::filesystem::path base;
    if (m_options.script_path) {
        label = *m_options.script_path;
        auto parsed = read_script(label);
        if (!parsed.error.empty()) {
            error = parsed.error;
            return false;
        }
        commands = std::move(parsed.commands);
    } else if (m_options.demo_dir) {
        label = "demo";
        base = *m_options.demo_dir;
        auto parsed = parse_script(content::demo_script(), label);
        if (!parsed.error.empty()) {
            error = parsed.error;
            return false;
        }
        commands = std::move(parsed.commands);
        m_print_captures = true;
    } else if (m_options.screenshot_path) {
        label = "--screenshot";
        ScriptCommand wait;
        wait.op = ScriptOp::Wait;
        wait.seconds = *m_options.screenshot_at;
        ScriptCommand shot;
        shot.op = ScriptOp::Screenshot;
        shot.name = *m_options.screenshot_path;
        ScriptCommand quit;
        quit.op = ScriptOp::Quit;
        commands = { wait, shot, quit };
    } else {
        return true;
    }
    m_runner = std::make_unique<ScriptRunner>(std::move(commands), std::move(label), std::move(base));
    return true;
}

bool SdlApp::start(std::string& error)
{
    if (!start_video(error))
        return false;

    std::filesystem::path path = store_path();
    if (path.empty()) {
        rt::Log::warning(std::string("no per-user folder for the store (") + SDL_GetError() + "); keeping settings in memory for this run");
        m_store = std::make_unique<rt::PrefStoreMemory>();
    } else {
        m_store = rt::PrefStoreSqlite::open(path);
    }
    if (m_options.trace_commits) {
        m_commit_trace = std::make_unique<CommitTrace>(stdout);
        m_store->set_commit_observer(m_commit_trace.get());
    }
    m_system = std::make_unique<SystemServicesSdl>();
    m_audio = std::make_unique<AudioSourceSdl>(m_options.headless ? AudioSourceSdl::Output::Silent : AudioSourceSdl::Output::Device);

    m_text_case = std::make_unique<rt::TextCaseIcu>(user_language());
    m_runtime = std::make_unique<rt::Runtime>(rt::Runtime::Services { *m_store, *m_system, *m_audio, *m_text_case, kTextBoundaries });
    content::register_scenes(m_runtime->scenes());
    std::string scene = m_options.board || m_options.colours ? std::string(scenes::myscene) : m_options.scene.value_or(scenes::splash);
    if (!m_runtime->scenes().find(scene)) {
        std::string names;
        for (auto const& n : m_runtime->scenes().names())
            names += (names.empty() ? "" : ", ") + n;
        error = "no scene named \"" + scene + "\" (the scenes are " + names + ")";
        return false;
    }
    m_runtime->set_screen_size(m_output_width, m_output_height);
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
    return true;
}

void SdlApp::update_output_size()
{
    if (m_target) {
        m_output_width = m_window_width = m_target->w;
        m_output_height = m_window_height = m_target->h;
    } else {
        SDL_GetRendererOutputSize(m_renderer.get(), &m_output_width, &m_output_height);
        SDL_GetWindowSize(m_window.get(), &m_window_width, &m_window_height);
    }
    if (m_runtime)
        m_runtime->set_screen_size(m_output_width, m_output_height);
    m_force_draw = true;
}

SDL_FPoint SdlApp::window_to_drawable(WindowPoint p) const
{
    float sx = m_window_width > 0 ? static_cast<float>(m_output_width) / static_cast<float>(m_window_width) : 1.0f;
    float sy = m_window_height > 0 ? static_cast<float>(m_output_height) / static_cast<float>(m_window_height) : 1.0f;
    return { p.x * sx, p.y * sy };
}

void SdlApp::queue_pointer(SDL_FPoint drawable, int kind)
{
    // The runtime's screen has its origin at the bottom left.
    rt::Vec2 screen { drawable.x, static_cast<float>(m_output_height) - drawable.y };
    auto& input = m_runtime->input();
    if (kind == kDown)
        input.queue_pointer_down(screen);
    else if (kind == kMove)
        input.queue_pointer_move(screen);
    else
        input.queue_pointer_up(screen);
}

void SdlApp::pointer_down(WindowPoint p) { queue_pointer(window_to_drawable(p), kDown); }
void SdlApp::pointer_move(WindowPoint p) { queue_pointer(window_to_drawable(p), kMove); }
void SdlApp::pointer_up(WindowPoint p) { queue_pointer(window_to_drawable(p), kUp); }
void SdlApp::set_escape_held(bool held) { m_runtime->input().set_escape_held(held); }

WindowPoint SdlApp::window_point_of(rt::SceneObject const& o)
{
    auto const& r = o.rect();
    rt::Vec3 centre = o.transform().world_matrix().apply({ (0.5f - r.pivot.x) * r.width, (0.5f - r.pivot.y) * r.height, 0 });
    rt::Vec2 screen = m_runtime->canvas().canvas_to_screen({ centre.x, centre.y });
    float sx = m_output_width > 0 ? static_cast<float>(m_window_width) / static_cast<float>(m_output_width) : 1.0f;
    float sy = m_output_height > 0 ? static_cast<float>(m_window_height) / static_cast<float>(m_output_height) : 1.0f;
    return { screen.x * sx, (static_cast<float>(m_output_height) - screen.y) * sy };
}

WindowPoint SdlApp::window_point_of_canvas(WindowPoint canvas)
{
    rt::Vec2 screen = m_runtime->canvas().canvas_to_screen({ canvas.x, rt::Canvas::kHeight - canvas.y });
    float sx = m_output_width > 0 ? static_cast<float>(m_window_width) / static_cast<float>(m_output_width) : 1.0f;
    float sy = m_output_height > 0 ? static_cast<float>(m_window_height) / static_cast<float>(m_output_height) : 1.0f;
    return { screen.x * sx, (static_cast<float>(m_output_height) - screen.y) * sy };
}

void SdlApp::handle_key(SDL_KeyboardEvent const& key, bool& urgent)
{
    rt::InputField* field = m_runtime->event_system().editing_field();
    SDL_Keycode code = key.keysym.sym;
    if (key.type == SDL_KEYDOWN) {
        if (code == SDLK_F11 && !key.repeat && m_window) {
            bool full = (SDL_GetWindowFlags(m_window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
            SDL_SetWindowFullscreen(m_window.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        } else if (field) {
            // The field being edited takes the keys, Escape too: it cancels the edit and leaves
            // the app running.
            if (auto press = edit_key_of({ code, key.keysym.mod }))
                field->press(press->key, press->selection);
            urgent = true;
        } else if (is_escape(code) && !key.repeat) {
            m_runtime->input().set_escape_held(true);
            m_escape_down_frame = m_frames;
            m_escape_release_pending = false;
            urgent = true;
        }
        return;
    }
    if (is_escape(code)) {
        // A press shorter than a frame still gets one frame with Escape held.
        if (m_frames > m_escape_down_frame)
            m_runtime->input().set_escape_held(false);
        else
            m_escape_release_pending = true;
    }
}

void SdlApp::handle(SDL_Event const& e, bool& urgent)
{
    switch (e.type) {
    case SDL_QUIT:
        m_quit = true;
        urgent = true;
        break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            update_output_size();
            m_presenter->whole_next();
            track_placement();
            urgent = true;
            break;
        case SDL_WINDOWEVENT_MOVED:
            track_placement();
            break;
        case SDL_WINDOWEVENT_LEAVE:
            if (m_pointer == Pointer::None)
                m_runtime->input().queue_pointer_leave();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
            m_force_draw = true;
            m_presenter->whole_next();
            urgent = true;
            break;
        default:
            break;
        }
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        m_draw->reset_textures();
        m_presenter->whole_next();
        m_force_draw = true;
        urgent = true;
        break;
    case SDL_MOUSEBUTTONDOWN:
        // Touches arrive twice, as fingers and as synthesised mouse events; only fingers count.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || m_pointer != Pointer::None)
            break;
        m_pointer = Pointer::Mouse;
        pointer_down({ static_cast<float>(e.button.x), static_cast<float>(e.button.y) });
        urgent = true;
        break;
    case SDL_MOUSEMOTION:
        // A mouse moving with no button held hovers (the runtime merges hover moves and does not
        // wake for them); a finger's synthesised motion and a mouse during a finger's press do not.
        if (e.motion.which == SDL_TOUCH_MOUSEID || m_pointer == Pointer::Finger)
            break;
        pointer_move({ static_cast<float>(e.motion.x), static_cast<float>(e.motion.y) });
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || m_pointer != Pointer::Mouse)
            break;
        m_pointer = Pointer::None;
        pointer_up({ static_cast<float>(e.button.x), static_cast<float>(e.button.y) });
        urgent = true;
        break;
    case SDL_FINGERDOWN:
        // The first finger down is the pointer until it lifts; other fingers are ignored.
        if (m_pointer != Pointer::None)
            break;
        m_pointer = Pointer::Finger;
        m_finger = e.tfinger.fingerId;
        queue_pointer({ e.tfinger.x * static_cast<float>(m_output_width), e.tfinger.y * static_cast<float>(m_output_height) }, kDown);
        urgent = true;
        break;
    case SDL_FINGERMOTION:
        if (m_pointer == Pointer::Finger && e.tfinger.fingerId == m_finger)
            queue_pointer({ e.tfinger.x * static_cast<float>(m_output_width), e.tfinger.y * static_cast<float>(m_output_height) }, kMove);
        break;
    case SDL_FINGERUP:
        if (m_pointer != Pointer::Finger || e.tfinger.fingerId != m_finger)
            break;
        m_pointer = Pointer::None;
        queue_pointer({ e.tfinger.x * static_cast<float>(m_output_width), e.tfinger.y * static_cast<float>(m_output_height) }, kUp);
        urgent = true;
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        handle_key(e.key, urgent);
        break;
    case SDL_TEXTINPUT:
        if (auto* field = m_runtime->event_system().editing_field()) {
            field->insert(e.text.text);
            urgent = true;
        }
        break;
    case SDL_TEXTEDITING:
        if (auto* field = m_runtime->event_system().editing_field()) {
            field->set_composition(e.edit.text);
            urgent = true;
        }
        break;
    default:
        break;
    }
}

void SdlApp::wait_for_frame(double deadline)
{
    for (;;) {
        bool urgent = false;
        SDL_Event e;
        while (SDL_PollEvent(&e))
            handle(e, urgent);
        sync_text_input();
        if (urgent || m_quit || m_runtime->input().has_queued_events())
            return;
        double remaining = deadline - seconds_now();
        if (remaining <= 0)
            return;
        // Blocks in the video driver until an event comes or the frame is due: no polling.
        int ms = std::max(1, static_cast<int>(std::ceil(remaining * 1000.0)));
        if (SDL_WaitEventTimeout(&e, ms)) {
            handle(e, urgent);
            continue;
        }
    }
}

void SdlApp::sync_text_input()
{
    rt::InputField* field = m_runtime->event_system().editing_field();
    if (field == m_text_input_field)
        return;
    m_text_input_field = field;
    if (!field) {
        SDL_StopTextInput();
        return;
    }
    // Tell the input method where the field is, in window units, so its candidates sit beside it.
    auto const& o = field->object();
    auto const& r = o.rect();
    rt::Affine world = o.transform().world_matrix();
    float min_x = 1e9f, min_y = 1e9f, max_x = -1e9f, max_y = -1e9f;
    for (auto [u, v] : { std::pair { 0.0f, 0.0f }, { 1.0f, 0.0f }, { 0.0f, 1.0f }, { 1.0f, 1.0f } }) {
        rt::Vec3 c = world.apply({ (u - r.pivot.x) * r.width, (v - r.pivot.y) * r.height, 0 });
        rt::Vec2 s = m_runtime->canvas().canvas_to_screen({ c.x, c.y });
        float wx = s.x * static_cast<float>(m_window_width) / static_cast<float>(std::max(1, m_output_width));
        float wy = (static_cast<float>(m_output_height) - s.y) * static_cast<float>(m_window_height) / static_cast<float>(std::max(1, m_output_height));
        min_x = std::min(min_x, wx);
        max_x = std::max(max_x, wx);
        min_y = std::min(min_y, wy);
        max_y = std::max(max_y, wy);
    }
    SDL_Rect rect { static_cast<int>(min_x), static_cast<int>(min_y), static_cast<int>(max_x - min_x), static_cast<int>(max_y - min_y) };
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

void SdlApp::sync_screen_saver()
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

void SdlApp::on_draw(rt::Scene& scene)
{
    // The runtime counts scene loads, which tells a new scene (even a reload of the same one);
    // the revision then tells a changed scene.
    std::uint64_t load = m_runtime->scene_loads();
    if (!m_force_draw && load == m_drawn_scene_load && scene.revision() == m_drawn_revision)
        return;
    if (m_presenter->before_draw() == FrameComposer::Output::Undefined)
        m_draw->invalidate_output();
    m_draw->draw(scene, m_runtime->canvas(), m_output_height);
    m_drawn_scene_load = load;
    m_drawn_revision = scene.revision();
    m_force_draw = false;
    m_drew = true;
}

void SdlApp::trim_at_rest(double frame_start)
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
    m_draw->trim();
#if defined(__GLIBC__)
    // The start-up's pictures, scene steps and painting workers leave freed memory in malloc's
    // heaps; glibc hands only the top of a heap back by itself. This gives the free pages back
    // once, when the start-up (or any burst of drawing) is over.
    malloc_trim(0);
#endif
}

bool SdlApp::write_png(std::filesystem::path const& path, std::string& error)
{
    SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, m_output_width, m_output_height, 24, SDL_PIXELFORMAT_RGB24));
    if (!shot || SDL_RenderReadPixels(m_renderer.get(), nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) != 0) {
        error = std::string("cannot read the frame back (") + SDL_GetError() + ")";
        return false;
    }
    std::error_code ec;
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), ec);
    std::string why;
    if (!write_png_file(*shot, path, why)) {
        error = "cannot write " + path.string() + " (" + why + ")";
        return false;
    }
    return true;
}

int SdlApp::run()
{
    if (m_options.help) {
        std::fputs(usage_text(), stdout);
        return 0;
    }
    if (m_options.version) {
        std::printf("scoreboard %s\n", identity::kVersion);
        return 0;
    }
    m_origin = std::chrono::steady_clock::now();
    std::string error;
    if (!start_script(error)) {
        // Already "<file>:<line>: <reason>", or a script that cannot be read.
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    if (!start(error)) {
        std::fprintf(stderr, "scoreboard: %s\n", error.c_str());
        return 1;
    }

    if (m_options.report_frames)
        FrameReport::install();
    double virtual_time = 0;
    double clock_origin = seconds_now();
    double deadline = clock_origin;
    while (!m_quit) {
        if (m_options.headless) {
            SDL_Event e;
            bool urgent = false;
            while (SDL_PollEvent(&e))
                handle(e, urgent);
        } else if (m_frames > 0) {
            wait_for_frame(deadline);
            if (m_quit)
                break;
        }
        double frame_start = seconds_now();
        double now = m_options.headless ? virtual_time : frame_start - clock_origin;

        if (m_runner) {
            auto step = m_runner->before_frame(now, *this);
            if (step == ScriptRunner::Step::Finished)
                return 0;
            if (step == ScriptRunner::Step::Failed) {
                std::fprintf(stderr, "%s\n", m_runner->error().c_str());
                return 1;
            }
            if (m_runner->capture())
                m_force_draw = true;
        }

        if (m_options.fps)
            m_runtime->clock().set_target_frame_rate(*m_options.fps);
        m_drew = false;
        m_runtime->tick(now);
        // Openers of addresses that nobody asks about any more are collected here.
        m_system->reap_openers();
        ++m_frames;
        if (m_escape_release_pending) {
            m_runtime->input().set_escape_held(false);
            m_escape_release_pending = false;
        }
        sync_text_input();
        sync_screen_saver();

        if (m_runner && m_runner->capture()) {
            if (!m_drew) {
                // No scene drew this frame; the picture is the empty letterbox.
                SDL_SetRenderDrawColor(m_renderer.get(), 0, 0, 0, 255);
                SDL_RenderClear(m_renderer.get());
                m_draw->invalidate_output();
                m_presenter->whole_next();
            }
            auto const& path = *m_runner->capture();
            if (!write_png(path, error)) {
                // A screenshot asked for on the command line has no script line to point at.
                std::string where = m_runner->capture_line() > 0 ? m_runner->message_for_line(m_runner->capture_line(), error) : "scoreboard: " + error;
                std::fprintf(stderr, "%s\n", where.c_str());
                return 1;
            }
            if (m_print_captures)
                std::printf("%s\n", path.c_str());
            m_drew = true;
        }
        if (m_drew) {
            m_presenter->present(m_draw->damage());
            if (!m_presented_once) {
                m_presented_once = true;
                // After the first frame, which it would only delay.
                if (m_window)
                    set_window_icon(m_window.get());
                if (m_options.report_first_frame)
                    std::printf("first frame: %.1f ms\n", milliseconds_since_process_start());
                m_audio->open_device();
            }
            std::fflush(stdout);
        }
        m_audio->release_if_idle();
        trim_at_rest(frame_start);
        if (m_options.report_frames)
            m_frame_report.count(m_drew, (seconds_now() - frame_start) * 1000.0);
        if (m_runtime->quit_requested())
            break;

        int fps = std::max(1, m_options.fps.value_or(m_runtime->clock().target_frame_rate()));
        virtual_time += 1.0 / fps;
        deadline = frame_start + 1.0 / fps;
    }
    store_placement();
    return 0;
}

}

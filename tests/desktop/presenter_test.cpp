// The presenter on a real X window drawn with GLX (run under a virtual X display): what the window
// shows is read back from the X server, and what the back buffer holds from GL, after presents
// that copy only the changed areas.
#include "backend/sdl/output/Presenter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

// Xlib's macros (None, Bool, Status) would break the headers above; it comes last.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 200;

struct Colour {
    Uint8 r, g, b;
    bool operator==(Colour const&) const = default;
};

std::string text(Colour c)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", c.r, c.g, c.b);
    return buffer;
}

class PresenterWindow : public ::testing::Test {
protected:
    // SDL's video starts once for all the tests: started again after SDL_Quit, on a loaded machine,
    // it now and then came up without its X11 driver.
    static void SetUpTestSuite() { s_started = SDL_Init(SDL_INIT_VIDEO) == 0; }
    static void TearDownTestSuite() { SDL_Quit(); }

    void SetUp() override
    {
        ASSERT_TRUE(s_started) << SDL_GetError();
        m_window = SDL_CreateWindow("presenter", 0, 0, kWidth, kHeight, SDL_WINDOW_SHOWN);
        ASSERT_NE(m_window, nullptr) << SDL_GetError();
        m_renderer = SDL_CreateRenderer(m_window, -1, 0);
        ASSERT_NE(m_renderer, nullptr) << SDL_GetError();
        SDL_SysWMinfo wm;
        SDL_VERSION(&wm.version);
        ASSERT_TRUE(SDL_GetWindowWMInfo(m_window, &wm)) << SDL_GetError();
        ASSERT_EQ(wm.subsystem, SDL_SYSWM_X11);
        m_display = wm.info.x11.display;
        m_x_window = wm.info.x11.window;
        // Let the window be mapped before anything is copied onto it.
        for (int i = 0; i < 20; ++i) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) { }
            SDL_Delay(10);
        }
    }
    void TearDown() override
    {
        if (m_renderer)
            SDL_DestroyRenderer(m_renderer);
        if (m_window)
            SDL_DestroyWindow(m_window);
    }

    void fill(SDL_Rect r, Colour c)
    {
        SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, 255);
        SDL_RenderFillRect(m_renderer, &r);
    }
    // The pixel as the X server shows it in the window.
    Colour shown(int x, int y)
    {
        XSync(m_display, False);
        XImage* image = XGetImage(m_display, m_x_window, x, y, 1, 1, AllPlanes, ZPixmap);
        if (!image)
            return { 0, 0, 0 };
        unsigned long pixel = XGetPixel(image, 0, 0);
        XDestroyImage(image);
        return { static_cast<Uint8>(pixel >> 16), static_cast<Uint8>(pixel >> 8), static_cast<Uint8>(pixel) };
    }
    // The pixel as the back buffer holds it.
    Colour held(int x, int y)
    {
        Uint32 pixel = 0;
        SDL_Rect one { x, y, 1, 1 };
        SDL_RenderReadPixels(m_renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
        return { static_cast<Uint8>(pixel >> 16), static_cast<Uint8>(pixel >> 8), static_cast<Uint8>(pixel) };
    }

    static inline bool s_started { false };
    SDL_Window* m_window { nullptr };
    SDL_Renderer* m_renderer { nullptr };
    Display* m_display { nullptr };
    Window m_x_window { 0 };
};

constexpr Colour kBlue { 20, 60, 200 };
constexpr Colour kRed { 200, 40, 40 };
constexpr Colour kGreen { 30, 180, 60 };
constexpr Colour kYellow { 230, 210, 40 };

}

TEST_F(PresenterWindow, CopiesOnlyTheChangedAreasAndKeepsTheBackBuffer)
{
    backend::Presenter presenter(m_window, m_renderer);
    if (presenter.output() != backend::FrameComposer::Output::Kept)
        GTEST_SKIP() << "this display's GL has no GLX_MESA_copy_sub_buffer: frames are presented through SDL";

    // The first frame is drawn and copied whole.
    EXPECT_EQ(presenter.before_draw(), backend::FrameComposer::Output::Undefined);
    fill({ 0, 0, kWidth, kHeight }, kBlue);
    presenter.present({});
    // Two frames that each change one square, presented by their own areas only.
    SDL_Rect const red { 20, 30, 40, 50 }, green { 200, 120, 60, 40 };
    EXPECT_EQ(presenter.before_draw(), backend::FrameComposer::Output::Kept);
    fill(red, kRed);
    presenter.present({ red });
    EXPECT_EQ(presenter.before_draw(), backend::FrameComposer::Output::Kept);
    fill(green, kGreen);
    presenter.present({ green });
    struct Probe {
        char const* where;
        int x, y;
        Colour colour;
    };
    Probe const probes[] = {
        { "the red square", 21, 31, kRed },
        { "the red square's last pixel", 59, 79, kRed },
        { "beside the red square", 60, 79, kBlue },
        { "the green square", 259, 121, kGreen },
        { "below the green square", 259, 160, kBlue },
        { "a corner", 0, kHeight - 1, kBlue },
    };
    for (auto const& p : probes) {
        SCOPED_TRACE(p.where);
        EXPECT_EQ(text(shown(p.x, p.y)), text(p.colour)) << "the window";
        EXPECT_EQ(text(held(p.x, p.y)), text(p.colour)) << "the back buffer, kept from frame to frame";
    }

    // A change outside the presented areas does not show until the window is copied whole.
    SDL_Rect const yellow { 100, 100, 20, 20 };
    EXPECT_EQ(presenter.before_draw(), backend::FrameComposer::Output::Kept);
    fill(yellow, kYellow);
    presenter.present({ red });
    EXPECT_EQ(text(shown(105, 105)), text(kBlue));
    presenter.whole_next();
    EXPECT_EQ(presenter.before_draw(), backend::FrameComposer::Output::Kept);
    presenter.present({});
    EXPECT_EQ(text(shown(105, 105)), text(kYellow));
    EXPECT_EQ(text(shown(21, 31)), text(kRed));
}

// The driver sizes the back buffer to the window only at a swap; copying a grown window's area from
// the old, smaller buffer would be an X error that ends the program. The frame after a resize is
// drawn whole into a buffer of the new size.
TEST_F(PresenterWindow, AResizedWindowIsDrawnWholeAtItsNewSize)
{
    backend::Presenter presenter(m_window, m_renderer);
    if (presenter.output() != backend::FrameComposer::Output::Kept)
        GTEST_SKIP() << "this display's GL has no GLX_MESA_copy_sub_buffer: frames are presented through SDL";
    (void)presenter.before_draw();
    fill({ 0, 0, kWidth, kHeight }, kBlue);
    presenter.present({});

    SDL_SetWindowSize(m_window, 2 * kWidth, 2 * kHeight);
    for (int i = 0; i < 20; ++i) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) { }
        SDL_Delay(10);
    }
    EXPECT_EQ(presenter.before_draw(), backend::FrameComposer::Output::Undefined);
    fill({ 0, 0, 2 * kWidth, 2 * kHeight }, kGreen);
    presenter.present({ { 0, 0, 2 * kWidth, 2 * kHeight } });
    EXPECT_EQ(text(shown(2 * kWidth - 1, 2 * kHeight - 1)), text(kGreen));
    EXPECT_EQ(text(shown(0, 0)), text(kGreen));
    EXPECT_EQ(presenter.before_draw(), backend::FrameComposer::Output::Kept);
}

// Reports the top-level window on the X display as the desktop sees it:
//
//   wm_probe SECONDS
//
// waits up to SECONDS for a mapped window with a class, then for its geometry to hold still, and
// prints three lines: "class RES_NAME RES_CLASS", "geometry WIDTHxHEIGHT+X+Y" (root coordinates)
// and "icon WIDTHxHEIGHT OPAQUE" for the first picture of the window's _NET_WM_ICON, OPAQUE
// counting its pixels of full alpha ("icon none" without one).
// Under a bare X server with no window manager nothing grants fullscreen, so a fullscreen window
// keeps its windowed geometry there.
// Exits 1 when no such window showed in time.
#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

struct Seen {
    Window window { 0 };
    std::string name;
    std::string klass;
    int x { 0 }, y { 0 }, width { 0 }, height { 0 };
    bool operator==(Seen const&) const = default;
};

// A window listed by XQueryTree can be gone by the time it is asked about (the program creates and
// drops helper windows as it starts). Xlib's default handler ends the process on that BadWindow;
// this one lets the call fail instead, and the window is skipped.
int ignore_vanished_windows(Display*, XErrorEvent* error)
{
    if (error->error_code == BadWindow)
        return 0;
    std::fprintf(stderr, "wm_probe: X error %d\n", error->error_code);
    std::exit(1);
}

bool find_window(Display* display, Seen& seen)
{
    Window root = DefaultRootWindow(display), parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, root, &root, &parent, &children, &count))
        return false;
    bool found = false;
    for (unsigned i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes {};
        if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable)
            continue;
        XClassHint hint {};
        if (!XGetClassHint(display, children[i], &hint))
            continue;
        Window child = 0;
        int x = 0, y = 0;
        XTranslateCoordinates(display, children[i], root, 0, 0, &x, &y, &child);
        seen = { children[i], hint.res_name ? hint.res_name : "", hint.res_class ? hint.res_class : "", x, y, attributes.width,
            attributes.height };
        XFree(hint.res_name);
        XFree(hint.res_class);
        found = true;
    }
    if (children)
        XFree(children);
    return found;
}

// The window's icon as the task bar reads it: _NET_WM_ICON holds width, height, then ARGB pixels.
std::string icon_of(Display* display, Window window)
{
    Atom property = XInternAtom(display, "_NET_WM_ICON", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, property, 0, 1 << 20, False, XA_CARDINAL, &type, &format, &count, &left, &data) != Success
        || !data || format != 32 || count < 2) {
        if (data)
            XFree(data);
        return "icon none";
    }
    // Xlib hands 32-bit items as longs.
    auto const* items = reinterpret_cast<unsigned long const*>(data);
    unsigned long width = items[0], height = items[1], opaque = 0;
    for (unsigned long i = 0; i < width * height && 2 + i < count; ++i)
        opaque += ((items[2 + i] >> 24) & 0xff) == 0xff ? 1 : 0;
    XFree(data);
    return "icon " + std::to_string(width) + "x" + std::to_string(height) + " " + std::to_string(opaque);
}

}

int main(int argc, char** argv)
{
    double seconds = argc > 1 ? std::atof(argv[1]) : 10;
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "wm_probe: cannot open the X display\n");
        return 2;
    }
    XSetErrorHandler(ignore_vanished_windows);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    Seen last;
    int steady = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        Seen now;
        if (find_window(display, now)) {
            steady = now == last ? steady + 1 : 0;
            last = now;
            // Half a second unchanged: the window has taken its place.
            if (steady >= 10) {
                std::printf("class %s %s\ngeometry %dx%d+%d+%d\n%s\n", last.name.c_str(), last.klass.c_str(), last.width, last.height,
                    last.x, last.y, icon_of(display, last.window).c_str());
                XCloseDisplay(display);
                return 0;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::fprintf(stderr, "wm_probe: no window with a class showed within %g s\n", seconds);
    XCloseDisplay(display);
    return 1;
}

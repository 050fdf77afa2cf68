#pragma once

#include <optional>
#include <string>

namespace rt {
class Runtime;
class SceneObject;
}

namespace backend {

struct WindowPoint {
    float x { 0 };
    float y { 0 };
};

// What a script run needs of the program: pointer events at window positions (taking the same
// way as the mouse), the Escape key, and where an object shows in the window.
class ScriptHost {
public:
    virtual ~ScriptHost() = default;
    virtual rt::Runtime& runtime() = 0;
    virtual void pointer_down(WindowPoint) = 0;
    virtual void pointer_move(WindowPoint) = 0;
    virtual void pointer_up(WindowPoint) = 0;
    virtual void set_escape_held(bool) = 0;
    // The centre of the object's rectangle in window pixels (origin top left), placed as the
    // pointer routing sees it.
    virtual WindowPoint window_point_of(rt::SceneObject const&) = 0;
    // Where a point of the 1280x720 canvas (pixels from its top left) shows in the window. As given
    // here for a host whose window is the canvas, one to one.
    virtual WindowPoint window_point_of_canvas(WindowPoint canvas) { return canvas; }
    // Makes the window (or the headless frame) this size, as a person dragging its corner does; the
    // scene is laid out for it in the next frame. False with `error` when it cannot be.
    virtual bool resize(int width, int height, std::string& error)
    {
        (void)width;
        (void)height;
        error = "this program cannot resize its window";
        return false;
    }
};

}

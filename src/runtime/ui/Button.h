#pragma once

#include "runtime/scene/Component.h"

#include <functional>

namespace rt {

// Runs on_click when the pointer is pressed and released over it while it is interactable.
class Button : public ComponentOf<Button> {
public:
    std::function<void()> on_click;

    bool interactable() const { return m_interactable; }
    void set_interactable(bool on) { m_interactable = on; }
    void click();

private:
    bool m_interactable { true };
};

// Pointer callbacks for an area (touch areas): down when pressed over it, up when the press that
// began over it ends, click when it also ends over it.
class PointerHandler : public ComponentOf<PointerHandler> {
public:
    std::function<void()> on_down;
    std::function<void()> on_up;
    std::function<void()> on_click;
};

}

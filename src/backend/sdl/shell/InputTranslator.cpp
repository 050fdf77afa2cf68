#include "backend/sdl/shell/InputTranslator.h"

#include "backend/sdl/shell/EditKeys.h"
#include "backend/sdl/output/Output.h"
#include "runtime/Runtime.h"
#include "runtime/ui/InputField.h"

namespace backend {

namespace {

bool is_escape(SDL_Keycode key) { return key == SDLK_ESCAPE || key == SDLK_AC_BACK; }

}

void InputTranslator::queue(SDL_FPoint point, Kind kind, Output const& output)
{
    // The runtime's screen has its origin at the bottom left.
    rt::Vec2 screen { point.x, static_cast<float>(output.output_height()) - point.y };
    auto& input = m_runtime.input();
    if (kind == Kind::Down)
        input.queue_pointer_down(screen);
    else if (kind == Kind::Move)
        input.queue_pointer_move(screen);
    else
        input.queue_pointer_up(screen);
}

void InputTranslator::queue_finger(SDL_TouchFingerEvent const& finger, Kind kind, Output const& output)
{
    // A finger's place is a fraction of the window.
    queue({ finger.x * static_cast<float>(output.output_width()), finger.y * static_cast<float>(output.output_height()) }, kind, output);
}

void InputTranslator::pointer_down(WindowPoint p, Output const& output) { queue(output.to_output(p), Kind::Down, output); }
void InputTranslator::pointer_move(WindowPoint p, Output const& output) { queue(output.to_output(p), Kind::Move, output); }
void InputTranslator::pointer_up(WindowPoint p, Output const& output) { queue(output.to_output(p), Kind::Up, output); }
void InputTranslator::set_escape_held(bool held) { m_runtime.input().set_escape_held(held); }

void InputTranslator::pointer_left()
{
    if (m_pointer == Pointer::None)
        m_runtime.input().queue_pointer_leave();
}

void InputTranslator::after_frame()
{
    ++m_frames;
    if (m_escape_release_pending) {
        m_runtime.input().set_escape_held(false);
        m_escape_release_pending = false;
    }
}

bool InputTranslator::take(SDL_Event const& e, Output& output)
{
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
        // Touches arrive twice, as fingers and as synthesised mouse events; only fingers count.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || m_pointer != Pointer::None)
            return false;
        m_pointer = Pointer::Mouse;
        pointer_down({ static_cast<float>(e.button.x), static_cast<float>(e.button.y) }, output);
        return true;
    case SDL_MOUSEMOTION:
        // A mouse moving with no button held hovers (the runtime merges hover moves and does not
        // wake for them); a finger's synthesised motion and a mouse during a finger's press do not.
        if (e.motion.which == SDL_TOUCH_MOUSEID || m_pointer == Pointer::Finger)
            return false;
        pointer_move({ static_cast<float>(e.motion.x), static_cast<float>(e.motion.y) }, output);
        return false;
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || m_pointer != Pointer::Mouse)
            return false;
        m_pointer = Pointer::None;
        pointer_up({ static_cast<float>(e.button.x), static_cast<float>(e.button.y) }, output);
        return true;
    case SDL_FINGERDOWN:
        // The first finger down is the pointer until it lifts; other fingers are ignored.
        if (m_pointer != Pointer::None)
            return false;
        m_pointer = Pointer::Finger;
        m_finger = e.tfinger.fingerId;
        queue_finger(e.tfinger, Kind::Down, output);
        return true;
    case SDL_FINGERMOTION:
        if (m_pointer == Pointer::Finger && e.tfinger.fingerId == m_finger)
            queue_finger(e.tfinger, Kind::Move, output);
        return false;
    case SDL_FINGERUP:
        if (m_pointer != Pointer::Finger || e.tfinger.fingerId != m_finger)
            return false;
        m_pointer = Pointer::None;
        queue_finger(e.tfinger, Kind::Up, output);
        return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return take_key(e.key, output);
    case SDL_TEXTINPUT:
        if (auto* field = m_runtime.event_system().editing_field()) {
            field->insert(e.text.text);
            return true;
        }
        return false;
    case SDL_TEXTEDITING:
        if (auto* field = m_runtime.event_system().editing_field()) {
            field->set_composition(e.edit.text);
            return true;
        }
        return false;
    default:
        return false;
    }
}

bool InputTranslator::take_key(SDL_KeyboardEvent const& key, Output& output)
{
    rt::InputField* field = m_runtime.event_system().editing_field();
    SDL_Keycode code = key.keysym.sym;
    if (key.type == SDL_KEYDOWN) {
        if (code == SDLK_F11 && !key.repeat && output.has_window()) {
            output.toggle_fullscreen();
        } else if (field) {
            // The field being edited takes the keys, Escape too: it cancels the edit and leaves
            // the app running.
            if (auto press = edit_key_of({ code, key.keysym.mod }))
                field->press(press->key, press->selection);
            return true;
        } else if (is_escape(code) && !key.repeat) {
            m_runtime.input().set_escape_held(true);
            m_escape_down_frame = m_frames;
            m_escape_release_pending = false;
            return true;
        }
        return false;
    }
    if (is_escape(code)) {
        // A press shorter than a frame still gets one frame with Escape held.
        if (m_frames > m_escape_down_frame)
            m_runtime.input().set_escape_held(false);
        else
            m_escape_release_pending = true;
    }
    return false;
}

}

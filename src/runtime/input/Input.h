#pragma once

#include "runtime/math/Math.h"

#include <deque>

namespace rt {

// The primary pointer and the Escape key as the app sees them in one frame. Positions are screen
// pixels with the origin at the bottom left and y up.
//
// The back end queues raw events between frames; latch() turns them into this frame's state. A
// press and a release that arrive between the same two frames are spread over two frames, so
// every tap has a frame in which the pointer went down and a later one in which it came up.
class Input {
public:
    bool pointer_went_down() const { return m_went_down; }
    bool pointer_came_up() const { return m_came_up; }
    bool pointer_held() const { return m_held; }
    // A pointer that moved over the screen without being pressed (a mouse) hovers there until it
    // is pressed or leaves the screen; after a release it hovers again from its next move. A
    // finger never hovers.
    bool pointer_hovering() const { return m_hovering; }
    Vec2 pointer_position() const { return m_position; }
    bool escape_held() const { return m_escape_held; }

    // Back-end side.
    void queue_pointer_down(Vec2 position)
    {
        m_queue.push_back({ Kind::Down, position });
        m_queued_press = true;
    }
    // A move while no press is queued or held is hover: successive hover moves are merged into
    // the last one, and hover alone never counts as a queued event, so a mouse moving over an
    // idle app does not make it run frames sooner than its frame rate.
    void queue_pointer_move(Vec2 position);
    void queue_pointer_up(Vec2 position)
    {
        m_queue.push_back({ Kind::Up, position });
        m_queued_press = false;
    }
    // The pointer left the screen (the mouse left the window): it hovers nowhere.
    void queue_pointer_leave();
    void set_escape_held(bool held) { m_escape_held = held; }
    bool has_queued_events() const;

    void latch();

private:
    enum class Kind { Down, Move, Up, Hover, Leave };
    struct Event {
        Kind kind;
        Vec2 position;
    };
    std::deque<Event> m_queue;
    Vec2 m_position {};
    bool m_went_down { false };
    bool m_came_up { false };
    bool m_held { false };
    bool m_hovering { false };
    // The last press queued has not been released in the queue (or is held).
    bool m_queued_press { false };
    bool m_escape_held { false };
};

}

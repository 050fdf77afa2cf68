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
    Vec2 pointer_position() const { return m_position; }
    bool escape_held() const { return m_escape_held; }

    // Back-end side.
    void queue_pointer_down(Vec2 position) { m_queue.push_back({ Kind::Down, position }); }
    void queue_pointer_move(Vec2 position) { m_queue.push_back({ Kind::Move, position }); }
    void queue_pointer_up(Vec2 position) { m_queue.push_back({ Kind::Up, position }); }
    void set_escape_held(bool held) { m_escape_held = held; }
    bool has_queued_events() const { return !m_queue.empty(); }

    void latch();

private:
    enum class Kind { Down, Move, Up };
    struct Event {
        Kind kind;
        Vec2 position;
    };
    std::deque<Event> m_queue;
    Vec2 m_position {};
    bool m_went_down { false };
    bool m_came_up { false };
    bool m_held { false };
    bool m_escape_held { false };
};

}

/*
 * Turns queued pointer events into one frame's state. The queueing methods append events, merging
 * hovers; latch() consumes from the front and leaves behind what must wait for a later call. Held,
 * hovering and position persist between calls, while the down and up flags last for one.
 */
#include "runtime/input/Input.h"

#include <algorithm>

namespace rt {

void Input::queue_pointer_move(Vec2 position)
{
    // Stays set after latch() takes the press, until a release is queued, so drag moves are never
    // taken for hover.
    if (m_queued_press) {
        m_queue.push_back({ Kind::Move, position });
        return;
    }
    if (!m_queue.empty() && m_queue.back().kind == Kind::Hover)
        m_queue.back().position = position;
    else
        m_queue.push_back({ Kind::Hover, position });
}

void Input::queue_pointer_leave()
{
    if (!m_queue.empty() && m_queue.back().kind == Kind::Hover)
        m_queue.pop_back();
    m_queue.push_back({ Kind::Leave, m_position });
}

bool Input::has_queued_events() const
{
    // A release that latch() held back still counts here.
    return std::any_of(m_queue.begin(), m_queue.end(), [](Event const& e) { return e.kind != Kind::Hover && e.kind != Kind::Leave; });
}

// With Down, Move, Up queued, the first call reports the press at the Move's position; the second
// reports the release.
void Input::latch()
{
    m_went_down = false;
    m_came_up = false;
    while (!m_queue.empty()) {
        Event e = m_queue.front();
        if (e.kind == Kind::Down) {
            if (m_went_down || m_came_up)
                break; // the next press belongs to a later frame
            m_went_down = true;
            m_held = true;
            m_hovering = false;
        } else if (e.kind == Kind::Up) {
            if (m_went_down)
                break; // released after pressed in the same gap: release next frame
            // A release without a held press is dropped, position included.
            if (!m_held) {
                m_queue.pop_front();
                continue;
            }
            m_came_up = true;
            m_held = false;
            m_hovering = false;
        } else if (e.kind == Kind::Hover) {
            // The release's frame keeps the release's place; hover resumes in the next frame.
            if (m_came_up)
                break;
            if (m_held) {
                m_queue.pop_front();
                continue;
            }
            m_hovering = true;
        } else if (e.kind == Kind::Leave) {
            if (m_came_up)
                break;
            // Leaving skips the position update below, so the last position stays.
            m_hovering = false;
            m_queue.pop_front();
            continue;
        }
        m_position = e.position;
        m_queue.pop_front();
        if (m_came_up)
            break;
    }
}

}

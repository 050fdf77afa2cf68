#include "runtime/input/Input.h"

namespace rt {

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
        } else if (e.kind == Kind::Up) {
            if (m_went_down)
                break; // released after pressed in the same gap: release next frame
            if (!m_held) {
                m_queue.pop_front();
                continue;
            }
            m_came_up = true;
            m_held = false;
        }
        m_position = e.position;
        m_queue.pop_front();
        if (m_came_up)
            break;
    }
}

}

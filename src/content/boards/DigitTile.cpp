/*
 * Watches a tile's animator each frame and writes its two digit faces when a roll starts.
 */
#include "content/boards/DigitTile.h"

#include <string>

namespace content {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}

void DigitTile::late_update()
{
    std::string state = animator->current_state();
    float time = animator->state_time();
    // Time running backwards within one state means the same roll was played again.
    bool restarted = state == m_state && time < m_time;
    m_time = time;
    if (state == m_state && !restarted)
        return;
    m_state = state;

    int from = m_digit;
    int to = 0;
    if (state.size() == 1 && is_digit(state[0])) {
        to = state[0] - '0';
    } else if (state.size() == 2 && state[0] == '-' && is_digit(state[1])) {
        from = state[1] - '0';
        // Adding 9 steps down without going negative: "-3" brings in 2, "-0" brings in 9.
        to = (from + 9) % 10;
    } else {
        return; // the tile's rest: it keeps its digit
    }
    outgoing->set_text(from == to ? std::string() : std::to_string(from));
    incoming->set_text(std::to_string(to));
    m_digit = to;
}

}

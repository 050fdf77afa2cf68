/*
 * Turns either swipe request shown by the animator into the slide that fits the current
 * arrangement, kept in one flag that flips at each request.
 */
#include "content/boards/SideSwapper.h"

#include "runtime/anim/Animator.h"
#include "runtime/scene/SceneObject.h"

namespace content {

void SideSwapper::configure(rt::Animator& animator, int layer, States states)
{
    m_animator = &animator;
    m_layer = layer;
    m_states = std::move(states);
}

void SideSwapper::late_update()
{
    if (!m_animator)
        throw rt::MissingReference("SideSwapper's animator on " + object().name());
    std::string shown = m_animator->current_state(m_layer);
    if (shown != m_states.request_a && shown != m_states.request_b)
        return;
    // Flipped first, because both choices below go by the new arrangement: from home, the first
    // request picks to_swapped and rest_swapped.
    m_swapped = !m_swapped;
    m_animator->play(m_swapped ? m_states.to_swapped : m_states.to_home);
    m_animator->set_default_state(m_swapped ? m_states.rest_swapped : m_states.rest_home, m_layer);
}

}

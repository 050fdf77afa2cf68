/*
 * Turns a side-swap request seen on the animator into the slide that fits, checked once a frame in
 * late_update. configure must run before the first late_update, which throws without an animator.
 */
#include "content/SideSwapper.h"

#include "runtime/anim/Animator.h"
#include "runtime/scene/SceneObject.h"

namespace content {

void SideSwapper::configure(rt::Animator& animator, int layer, std::string request_a, std::string request_b, std::string to_swapped,
    std::string to_home)
{
    m_animator = &animator;
    m_layer = layer;
    m_request_a = std::move(request_a);
    m_request_b = std::move(request_b);
    m_to_swapped = std::move(to_swapped);
    m_to_home = std::move(to_home);
}

void SideSwapper::late_update()
{
    if (!m_animator)
        throw rt::MissingReference("SideSwapper's animator on " + object().name());
    std::string shown = m_animator->current_state(m_layer);
    // The slides themselves end here too, so a request is answered once.
    if (shown != m_request_a && shown != m_request_b)
        return;
    m_animator->play(m_swapped ? m_to_home : m_to_swapped);
    m_swapped = !m_swapped;
}

}

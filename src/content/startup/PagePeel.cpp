#include "content/startup/PagePeel.h"

#include "core/Keys.h"
#include "runtime/Runtime.h"
#include "runtime/input/Input.h"
#include "runtime/store/PrefStore.h"
#include "runtime/time/Clock.h"
#include "runtime/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {

constexpr float kPi = 3.1415927f;
// A drag released beyond this share of the page's width peels the page away.
constexpr float kPeelDistance = 0.3f;
// The angle the page leaves at, in degrees from the corner's x axis: up and to the right, a little
// flatter than the diagonal, as a hand pulls a sheet off a pad.
constexpr float kLeaveAngle = 36;

float ease_in_out(float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// A page once peeled is never shown again: its images let go of their pictures (the page's print
// and its back, full-screen both), so the pictures, and with them their textures, go instead of
// staying for the rest of the run behind an inactive object.
void let_go_of_pictures(rt::SceneObject& o)
{
    if (auto* image = o.get_component<rt::Image>())
        image->set_picture(nullptr);
    for (auto const& child : o.children())
        let_go_of_pictures(*child);
}

}

void LoadingPage::start()
{
    handle->transform().set_local_position(kRest);
}

void LoadingPage::grab()
{
    if (m_phase == Phase::Resting || m_phase == Phase::Returning)
        m_phase = Phase::Dragging;
}

void LoadingPage::begin(Phase phase, rt::Vec3 from)
{
    if (phase == Phase::Peeling) {
        ground->set_active(false);
        uncover_when_done();
    }
    m_phase = phase;
    m_phase_start = clock().time();
    m_from = from;
}

rt::Vec3 LoadingPage::pointer_in_corner_space() const
{
    rt::Vec2 canvas = runtime().canvas().screen_to_canvas(input().pointer_position());
    rt::Vec3 corner = handle->parent()->transform().position();
    // The fold needs the handle up and to the right of the corner.
    return { std::max(1.0f, canvas.x - corner.x), std::max(1.0f, canvas.y - corner.y), 0 };
}

void LoadingPage::uncover_when_done()
{
    if (under_page.empty() && board_views.empty())
        return;
    if (!sequence_done() && ground->active_self()) {
        // Read each frame: the first-run defaults are written as the scene wakes, after the
        // clips were made.
        std::int32_t shown = prefs().get_int(keys::DefaultBoard);
        for (std::size_t i = 0; i < board_views.size(); ++i) {
            if (auto* c = board_views[i].try_get())
                c->set_enabled(static_cast<std::int32_t>(i) != shown - 1);
        }
        return;
    }
    for (auto* clips : { &under_page, &board_views }) {
        for (auto& clip : *clips) {
            if (auto* c = clip.try_get())
                c->set_enabled(false);
        }
        clips->clear();
    }
}

bool LoadingPage::sequence_done() const { return !sequence.alive() || !sequence->active_in_hierarchy(); }

void LoadingPage::late_update()
{
    // The sequence's last row runs after the updates: a page that rested all through this frame
    // starts to peel in the frame of that row.
    if (m_phase_at_update == Phase::Resting && m_phase == Phase::Resting && sequence_done())
        begin(Phase::Peeling, handle->transform().local_position());
}

void LoadingPage::update()
{
    m_phase_at_update = m_phase;
    uncover_when_done();
    float now = clock().time();
    auto& h = handle->transform();
    switch (m_phase) {
    case Phase::Resting:
        // Back at rest after the sequence ended while the page was held: it peels now.
        if (sequence_done())
            begin(Phase::Peeling, h.local_position());
        return;
    case Phase::Dragging: {
        h.set_local_position(pointer_in_corner_space());
        if (!input().pointer_held()) {
            rt::Vec3 at = h.local_position();
            begin(std::hypot(at.x, at.y) > kPeelDistance * size.x ? Phase::Peeling : Phase::Returning, at);
        }
        return;
    }
    case Phase::Returning: {
        float t = ease_in_out((now - m_phase_start) / kReturnSeconds);
        h.set_local_position(rt::lerp(m_from, kRest, t));
        if (t >= 1)
            m_phase = Phase::Resting;
        return;
    }
    case Phase::Peeling: {
        // Out along an arc from where the handle is to well past the far corner, so the whole
        // page has turned over and left the screen by the end.
        float t = std::clamp((now - m_phase_start) / kPeelSeconds, 0.0f, 1.0f);
        float start_angle = std::atan2(m_from.y, m_from.x) * 180 / kPi;
        float start_distance = std::hypot(m_from.x, m_from.y);
        float end_distance = 2.6f * std::hypot(size.x, size.y);
        float angle = start_angle + (kLeaveAngle - start_angle) * ease_in_out(t);
        float distance = start_distance + (end_distance - start_distance) * t * t;
        float radians = angle * kPi / 180;
        h.set_local_position({ distance * std::cos(radians), distance * std::sin(radians), 0 });
        if (t >= 1) {
            m_phase = Phase::Gone;
            page->set_active(false);
            let_go_of_pictures(*page);
        }
        return;
    }
    case Phase::Gone:
        return;
    }
}

}

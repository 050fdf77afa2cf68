/*
 * Moves a row of panels past a centre point and styles each by its distance from it. One number,
 * m_position, drives everything: snaps and drags change it, and lay_out() derives every panel's
 * place, scale, depth and shade from it. Snaps are computed from the clock, so advance() can be
 * called at any moment to bring the position up to date, and the stepping methods do so before
 * they measure from it. Nothing moves until awake() has checked the wiring and set m_ready.
 */
#include "runtime/ui/PanelSnapper.h"

#include "runtime/Runtime.h"
#include "runtime/input/Input.h"
#include "runtime/log/Log.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/time/Clock.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace rt {

Ref<PanelSnapper> PanelSnapper::instance { "PanelSnapper.instance" };

static_assert(PanelSnapper::kDepthPerSpacing * 0.5f == PanelSnapper::kOffCentreDepth,
    "half a spacing from the centre must be exactly the off-centre depth");
// The end is noticed at most one frame late: 0.35 + 0.1 = 0.45 seconds.
static_assert(PanelSnapper::kSnapSeconds < 0.5f - 0.1f, "a snap must end within half a second even at 10 frames per second");

namespace {

constexpr float kShrinkPerSpacing = 0.3f;
// The shade darkens with distance towards kDeepestShade without reaching it; half of it at
// kHalfShadeSpacings from the centre.
constexpr float kDeepestShade = 0.7f;
constexpr float kHalfShadeSpacings = 0.6f;

// Fast at first, settling gently on the target.
float ease_out(float t)
{
    float u = 1 - t;
    // Halfway through the time, 1 - 0.125 = 0.875 of the way is done.
    return 1 - u * u * u;
}

}

float PanelSnapper::depth_for(float distance) { return kDepthPerSpacing * std::abs(distance); }
// A neighbour at distance 1 is drawn at 1 / 1.3, about 0.77 of its own size.
float PanelSnapper::scale_for(float distance) { return 1 / (1 + kShrinkPerSpacing * std::abs(distance)); }
float PanelSnapper::shade_for(float distance)
{
    float d = std::abs(distance);
    // At distance 0.6 this is 0.7 * 0.6 / 1.2 = 0.35, half the deepest shade.
    return kDeepestShade * d / (d + kHalfShadeSpacings);
}

SceneObject* PanelSnapper::panel(int index) const
{
    if (index < 0 || index >= panel_count())
        return nullptr;
    return m_panels[static_cast<std::size_t>(index)].object.try_get();
}

void PanelSnapper::awake()
{
    if (!validate())
        return;
    // The depth orders the panels for readers; flattening it keeps the perspective from drawing
    // the deeper panels nearer the viewer.
    Vec3 s = content->transform().local_scale();
    content->transform().set_local_scale({ s.x, s.y, kContentDepthScale });
    content->set_child_order(ChildOrder::FarthestFirst);
    for (auto& p : m_panels) {
        SceneObject& panel = *p.object;
        // The starting height and scale are kept because lay_out() overwrites the transform;
        // scaling the current value instead would compound with every update.
        p.home_y = panel.transform().local_position().y;
        p.home_scale = panel.transform().local_scale();
        SceneObject& shade_object = panel.add_child(std::string(kShadeName));
        shade_object.set_rect(panel.rect());
        Image& shade = shade_object.add_component<Image>();
        // The shade copies rounded corners, so that it does not darken the area outside them.
        if (auto* look = panel.get_component<Image>(); look && look->shape() == ImageShape::RoundedRect) {
            shade.set_shape(ImageShape::RoundedRect);
            shade.set_corner_radius(look->corner_radius());
        }
        shade.set_color({ 0, 0, 0, 0 });
        // Without this the shade, lying over the panel, would catch the presses meant for it.
        shade.set_raycast_target(false);
        p.shade = shade;
    }
    m_ready = true;
    // Published last, so whoever finds the instance finds its panels and shades set up.
    instance = *this;
}

bool PanelSnapper::validate()
{
    std::string const where = "PanelSnapper on \"" + object().name() + "\": ";
    if (!content) {
        Log::error(where + "no content holder is wired; the carousel does nothing");
        return false;
    }
    if (content->children().empty()) {
        Log::error(where + "the content holder \"" + content->name() + "\" has no panels; the carousel does nothing");
        return false;
    }
    // Panel numbers are fixed here: children added to the holder later do not become panels.
    for (auto const& child : content->children())
        m_panels.push_back({ *child, {}, 0, {} });
    if (m_spacing <= 0)
        m_spacing = m_panels.front().object->rect().width;
    // Written as a negation so that NaN is refused too. The list is emptied again, so
    // panel_count() stays 0 for an inert control.
    if (!(m_spacing > 0)) {
        m_panels.clear();
        Log::error(where + "no panel spacing and the first panel has no width; the carousel does nothing");
        return false;
    }
    return true;
}

void PanelSnapper::on_enable()
{
    if (!m_ready)
        return;
    // Laying out here puts the panels in place before the first update, and catches up with a snap
    // whose time ran on while the control was disabled.
    advance();
    lay_out();
}

void PanelSnapper::update()
{
    if (!m_ready)
        return;
    if (m_drag == Drag::On)
        follow_drag();
    advance();
    lay_out();
}

void PanelSnapper::on_destroy()
{
    // If another control has since been published, its reference is kept.
    if (instance.try_get() == this)
        instance = nullptr;
}

void PanelSnapper::GoToPanel(int panelNumber)
{
    if (!m_ready || panelNumber < 0 || panelNumber >= panel_count())
        return;
    advance();
    float delta = static_cast<float>(panelNumber) - m_position;
    // From panel 4 of 5 to panel 0 the difference of -4 wraps to 1, so the view takes one step
    // forward.
    if (m_wrap == Wrap::Around)
        delta = wrapped(delta);
    snap_to(panelNumber, delta);
}

void PanelSnapper::GoToNextPanel()
{
    if (!m_ready)
        return;
    advance();
    int next = nearest_unwrapped() + 1;
    if (m_wrap == Wrap::Off)
        next = std::min(next, panel_count() - 1);
    // The index is wrapped but the distance is not: stepping on from 4 of 5 gives index 0 and a
    // delta of 1. At the end with wrapping off, the delta leads back to the last panel.
    snap_to(normalised(next), static_cast<float>(next) - m_position);
}

void PanelSnapper::GoToPreviousPanel()
{
    if (!m_ready)
        return;
    advance();
    int previous = nearest_unwrapped() - 1;
    if (m_wrap == Wrap::Off)
        previous = std::max(previous, 0);
    snap_to(normalised(previous), static_cast<float>(previous) - m_position);
}

void PanelSnapper::snap_to(int index, float delta)
{
    // A snap takes over from a drag in progress, which would otherwise keep overwriting the
    // position.
    m_dragging = false;
    m_target = index;
    // Nothing to animate, but the position is still set: a drag that stopped at exactly 5 of 5
    // panels becomes 0.
    if (delta == 0) {
        m_position = static_cast<float>(index);
        m_moving = false;
        return;
    }
    m_from = m_position;
    m_to = m_position + delta;
    m_started_at = clock().time();
    m_moving = true;
}

void PanelSnapper::advance()
{
    if (!m_moving)
        return;
    float t = (clock().time() - m_started_at) / kSnapSeconds;
    // This also brings a wrapped snap back into range: one that ran from 4 to 5 ends at 0.
    if (t >= 1) {
        // The end is the target itself, not the eased sum, so that it is exact.
        m_position = static_cast<float>(m_target);
        m_moving = false;
        return;
    }
    m_position = m_from + (m_to - m_from) * ease_out(std::max(t, 0.0f));
}

void PanelSnapper::follow_drag()
{
    Input const& in = input();
    Vec2 pointer = runtime().canvas().screen_to_canvas(in.pointer_position());
    if (!m_dragging) {
        if (!in.pointer_went_down() || !EventSystem::contains(object(), pointer))
            return;
        // The drag picks up the view where a running snap has it now. The snap must then be
        // stopped, or the advance() that follows in update() would move the view away from the
        // pointer.
        advance();
        m_moving = false;
        m_dragging = true;
        m_drag_start_x = pointer.x;
        m_drag_start_position = m_position;
        return;
    }
    Affine world = content->transform().world_matrix();
    // The length of the holder's world x axis converts the spacing to canvas units, in which the
    // pointer is measured. With a spacing of 800 at scale 0.5, dragging 100 to the left adds 0.25
    // to the position.
    float units_per_spacing = m_spacing * std::hypot(world.m[0][0], world.m[1][0]);
    if (units_per_spacing <= 0)
        return;
    // Dragging to the left brings the panels on the right towards the centre.
    m_position = m_drag_start_position - (pointer.x - m_drag_start_x) / units_per_spacing;
    if (m_wrap == Wrap::Off)
        m_position = std::clamp(m_position, 0.0f, static_cast<float>(panel_count() - 1));
    // Testing the held state as well ends a drag whose release was not seen here, such as one in
    // the same update as the press.
    if (!in.pointer_came_up() && in.pointer_held())
        return;
    m_dragging = false;
    float moved = m_position - m_drag_start_position;
    // From 2, a release at 2.2 exceeds the flick distance and goes on to 3, one at 1.8 goes to 1,
    // and one at 2.1 falls back to 2.
    float target = moved > kFlickSpacings ? std::ceil(m_position) : moved < -kFlickSpacings ? std::floor(m_position) : std::round(m_position);
    int index = static_cast<int>(target);
    if (m_wrap == Wrap::Off)
        index = std::clamp(index, 0, panel_count() - 1);
    snap_to(normalised(index), static_cast<float>(index) - m_position);
}

void PanelSnapper::lay_out()
{
    for (int i = 0; i < panel_count(); ++i) {
        auto& p = m_panels[static_cast<std::size_t>(i)];
        auto* panel = p.object.try_get();
        // A destroyed panel leaves a gap; the others keep their numbers and places.
        if (!panel)
            continue;
        float d = distance_of(i);
        float s = scale_for(d);
        panel->transform().set_local_position({ d * m_spacing, p.home_y, depth_for(d) });
        panel->transform().set_local_scale({ p.home_scale.x * s, p.home_scale.y * s, p.home_scale.z });
        if (auto* shade = p.shade.try_get())
            shade->set_color({ 0, 0, 0, shade_for(d) });
    }
}

float PanelSnapper::distance_of(int index) const
{
    float d = static_cast<float>(index) - m_position;
    return m_wrap == Wrap::Around ? wrapped(d) : d;
}

float PanelSnapper::wrapped(float distance) const
{
    float n = static_cast<float>(panel_count());
    // With 5 panels, 4 becomes -1 and 2.5 becomes -2.5, so a panel exactly opposite the centre
    // lies on the left.
    return distance - n * std::floor((distance + n / 2) / n);
}

int PanelSnapper::nearest_unwrapped() const
{
    // During a wrapped snap or drag this may lie outside the panel numbers; callers use
    // normalised() to get an index.
    int nearest = static_cast<int>(std::lround(m_position));
    if (m_wrap == Wrap::Off)
        nearest = std::clamp(nearest, 0, panel_count() - 1);
    return nearest;
}

int PanelSnapper::nearest_panel() const { return normalised(nearest_unwrapped()); }

int PanelSnapper::normalised(int index) const
{
    int n = panel_count();
    // The remainder of a negative number is negative in C++, hence the second step: -1 of 5 gives
    // -1, then 4.
    return ((index % n) + n) % n;
}

}

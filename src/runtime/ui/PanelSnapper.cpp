/*
 * Derives each panel's place, depth, scale and shade from one number, m_position, measured in
 * panels. In each update() a drag may set that number, advance() then moves a snap along by the
 * clock, and lay_out() writes the result to the panels. Steps, jumps and releases all go through
 * snap_to(), which ends a hold and starts the motion that advance() carries out. A release is
 * settled in late_update(), so that a step called earlier in the frame takes precedence. awake()
 * has to succeed first: until it sets m_ready, the motion and layout entry points return without
 * doing anything.
 */
#include "runtime/ui/PanelSnapper.h"

#include "runtime/Runtime.h"
#include "runtime/input/Input.h"
#include "runtime/log/Log.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/scene/SoleInstance.h"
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
    // Works on the time left, cubed: halfway through, u is 0.5 and the result is 1 - 0.125 =
    // 0.875.
    float u = 1 - t;
    return 1 - u * u * u;
}

}

float PanelSnapper::depth_for(float distance) { return kDepthPerSpacing * std::abs(distance); }
// Dividing keeps the scale positive at any distance: 1 at the centre, 1 / 1.3 (about 0.77) one
// spacing away.
float PanelSnapper::scale_for(float distance) { return 1 / (1 + kShrinkPerSpacing * std::abs(distance)); }
float PanelSnapper::shade_for(float distance)
{
    float d = std::abs(distance);
    // At d = 0.6 this is 0.7 * 0.6 / 1.2 = 0.35; at d = 1 it is 0.7 / 1.6, about 0.44.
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
    // The home height and scale are read before the first lay_out() overwrites the transforms;
    // read later, they would already contain the shrinking.
    for (auto& p : m_panels) {
        SceneObject& panel = *p.object;
        p.home_y = panel.transform().local_position().y;
        p.home_scale = panel.transform().local_scale();
        SceneObject& shade_object = panel.add_child(std::string(kShadeName));
        shade_object.set_rect(panel.rect());
        Image& shade = shade_object.add_component<Image>();
        // The shade takes on the panel's rounded corners, as a plain rectangle would darken the
        // area outside them.
        if (auto* look = panel.get_component<Image>(); look && look->shape() == ImageShape::RoundedRect) {
            shade.set_shape(ImageShape::RoundedRect);
            shade.set_corner_radius(look->corner_radius());
        }
        shade.set_color({ 0, 0, 0, 0 });
        shade.set_raycast_target(false);
        p.shade = shade;
    }
    m_ready = true;
    rt::claim_instance(instance, *this);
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
    // The panels are fixed here: children added to the holder afterwards are not laid out.
    for (auto const& child : content->children())
        m_panels.push_back({ *child, {}, 0, {} });
    // Has to follow the loop above, because the fallback reads the first gathered panel.
    if (m_spacing <= 0)
        m_spacing = m_panels.front().object->rect().width;
    // Written as a negated comparison so that a NaN spacing is rejected too.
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
    // A snap runs on clock time, so one whose time ran out while the control was disabled lands on
    // its target here, before the panels are placed.
    advance();
    lay_out();
}

void PanelSnapper::on_disable()
{
    // A hold cannot outlive the view: it rests on the panel nearest the centre.
    if (!held())
        return;
    m_dragging = false;
    m_released = false;
    // A held position may lie outside the panel range when wrapping; with 5 panels, 5.2 rests on
    // panel 0.
    m_position = static_cast<float>(nearest_panel());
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

void PanelSnapper::late_update()
{
    if (!m_released)
        return;
    // Nobody stepped at the release: the view falls to the nearest panel, or steps on after a flick.
    m_released = false;
    int from = drag_start_panel();
    float travel = m_position - m_drag_start_position;
    int target = static_cast<int>(std::lround(m_position));
    // With a press at 2 released at 2.2, rounding gives 2 but the travel of 0.2 passes the flick
    // limit, so the target is 3. A drag on to 4.1 keeps the farther target, 4.
    if (travel >= kFlickSpacings)
        target = std::max(target, from + 1);
    else if (travel <= -kFlickSpacings)
        target = std::min(target, from - 1);
    if (m_wrap == Wrap::Off)
        target = std::clamp(target, 0, panel_count() - 1);
    // The index is normalised but the distance is not: with 5 panels, going from 4.3 to 5 passes
    // index 0 and +0.7, so the view moves on across the seam instead of running back through all
    // panels.
    snap_to(normalised(target), static_cast<float>(target) - m_position);
}

void PanelSnapper::on_destroy() { rt::release_instance(instance, *this); }

void PanelSnapper::add_grab_area(SceneObject& area) { m_grab_areas.emplace_back(area); }

void PanelSnapper::GoToPanel(int panelNumber)
{
    if (!m_ready || panelNumber < 0 || panelNumber >= panel_count())
        return;
    // Calls can come between updates, so the snap or drag is first brought up to this moment; the
    // new snap then starts without a jump.
    advance();
    m_position = pointer_position();
    float delta = static_cast<float>(panelNumber) - m_position;
    // With 5 panels, going from 0 to 4 turns a distance of 4 into -1.
    if (m_wrap == Wrap::Around)
        delta = wrapped(delta);
    snap_to(panelNumber, delta);
}

void PanelSnapper::GoToNextPanel()
{
    if (!m_ready)
        return;
    advance();
    m_position = pointer_position();
    // Read before snap_to(), which clears the hold and replaces the snap target that this choice
    // depends on.
    int next = next_unwrapped();
    snap_to(normalised(next), static_cast<float>(next) - m_position);
}

void PanelSnapper::GoToPreviousPanel()
{
    if (!m_ready)
        return;
    advance();
    m_position = pointer_position();
    int previous = previous_unwrapped();
    snap_to(normalised(previous), static_cast<float>(previous) - m_position);
}

int PanelSnapper::drag_start_panel() const
{
    int from = static_cast<int>(std::lround(m_drag_start_position));
    if (m_wrap == Wrap::Off)
        from = std::clamp(from, 0, panel_count() - 1);
    return from;
}

// The panel a step forwards goes to, unwrapped: one on from the hold's first panel (or farther, to
// the nearest, after a long drag), from a snap's target, or from the panel nearest the centre.
int PanelSnapper::next_unwrapped() const
{
    // m_to is a float sum that can miss a whole number slightly, hence rounding instead of
    // truncating. It stays unwrapped: with 5 panels, a second step during a snap to 5 gives 6,
    // which callers normalise to panel 1.
    int next = held() ? std::max(drag_start_panel() + 1, static_cast<int>(std::lround(pointer_position())))
        : m_moving    ? static_cast<int>(std::lround(m_to)) + 1
                      : nearest_unwrapped() + 1;
    if (m_wrap == Wrap::Off)
        next = std::min(next, panel_count() - 1);
    return next;
}

int PanelSnapper::previous_unwrapped() const
{
    // Mirrors next_unwrapped(); when wrapping, a step back from panel 0 gives -1, which callers
    // normalise to the last panel.
    int previous = held() ? std::min(drag_start_panel() - 1, static_cast<int>(std::lround(pointer_position())))
        : m_moving        ? static_cast<int>(std::lround(m_to)) - 1
                          : nearest_unwrapped() - 1;
    if (m_wrap == Wrap::Off)
        previous = std::max(previous, 0);
    return previous;
}

// The m_ready check also keeps normalised() from dividing by a panel count of zero.
int PanelSnapper::next_panel() const { return m_ready ? normalised(next_unwrapped()) : 0; }
int PanelSnapper::previous_panel() const { return m_ready ? normalised(previous_unwrapped()) : 0; }

void PanelSnapper::snap_to(int index, float delta)
{
    // Clearing both flags makes late_update() skip this release, so a swipe steps once. If the
    // pointer is still down, the view is not held again until a new press.
    m_dragging = false;
    m_released = false;
    m_target = index;
    if (delta == 0) {
        // Set from the index, not left as it was: a view dragged to exactly 5 of 5 panels has to
        // come to rest at 0.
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
    if (t >= 1) {
        // The end is the target itself, not the eased sum, so that it is exact.
        m_position = static_cast<float>(m_target);
        m_moving = false;
        return;
    }
    m_position = m_from + (m_to - m_from) * ease_out(std::max(t, 0.0f));
}

// Whether a press at this canvas point takes hold of the view: inside its rectangle, with nothing
// over the view taking the press but its own objects and its grab areas.
bool PanelSnapper::takes_hold(Vec2 point) const
{
    if (!EventSystem::contains(object(), point))
        return false;
    SceneObject const* top = nullptr;
    bool reached = false;
    // Each later catcher replaces the earlier one, so the last one visited counts; objects visited
    // before this one are ignored and cannot block the press.
    scene().visit_active([&](SceneObject& o) {
        if (&o == &object())
            reached = true;
        if (reached && EventSystem::catches(o, point))
            top = &o;
        return true;
    });
    if (!top)
        return true;
    for (SceneObject const* o = top; o; o = o->parent()) {
        if (o == &object())
            return true;
    }
    // A press may hit a child of a grab area that has no handler of its own, so the object
    // handling the hit is compared as well.
    SceneObject const* handler = EventSystem::handler_for(const_cast<SceneObject*>(top));
    for (auto const& area : m_grab_areas) {
        auto const* a = area.try_get();
        if (a && (a == top || a == handler))
            return true;
    }
    return false;
}

// Where the pointer puts the view now, while it holds it (else where the view is).
float PanelSnapper::pointer_position() const
{
    if (!m_dragging)
        return m_position;
    Vec2 pointer = runtime().canvas().screen_to_canvas(input().pointer_position());
    Affine world = content->transform().world_matrix();
    // The length of the holder's x axis in the world converts a spacing to canvas units, whatever
    // the rotation. A spacing of 400 at scale 0.5 is 200 units, so dragging 100 to the left adds
    // 0.5 to the position.
    float units_per_spacing = m_spacing * std::hypot(world.m[0][0], world.m[1][0]);
    if (!(units_per_spacing > 0))
        return m_position;
    // Dragging to the left brings the panels on the right towards the centre.
    float position = m_drag_start_position - (pointer.x - m_drag_start_x) / units_per_spacing;
    if (m_wrap == Wrap::Off)
        position = std::clamp(position, 0.0f, static_cast<float>(panel_count() - 1));
    return position;
}

void PanelSnapper::follow_drag()
{
    Input const& in = input();
    if (!m_dragging) {
        Vec2 pointer = runtime().canvas().screen_to_canvas(in.pointer_position());
        if (!in.pointer_went_down() || !takes_hold(pointer))
            return;
        // Advancing before the snap is stopped catches the view where it is now, not where the
        // last frame left it.
        advance();
        m_moving = false;
        m_released = false;
        m_dragging = true;
        m_drag_start_x = pointer.x;
        m_drag_start_position = m_position;
        return;
    }
    m_position = pointer_position();
    // The hold also ends if the pointer is no longer held though no release was seen, so the view
    // cannot stay stuck to it.
    if (!in.pointer_came_up() && in.pointer_held())
        return;
    // Let go: a step asked for in this frame decides where the view goes; else late_update does.
    m_dragging = false;
    m_released = true;
}

void PanelSnapper::lay_out()
{
    for (int i = 0; i < panel_count(); ++i) {
        auto& p = m_panels[static_cast<std::size_t>(i)];
        auto* panel = p.object.try_get();
        if (!panel)
            continue;
        float d = distance_of(i);
        float s = scale_for(d);
        panel->transform().set_local_position({ d * m_spacing, p.home_y, depth_for(d) });
        // Scales from the stored home scale, not the current one, which would shrink further every
        // frame.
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
    // Subtracts whole turns to land in [-n/2, n/2): with 5 panels 3 becomes -2, and with 4 panels
    // exactly 2 becomes -2. It holds for positions several turns away too.
    return distance - n * std::floor((distance + n / 2) / n);
}

int PanelSnapper::nearest_unwrapped() const
{
    int nearest = static_cast<int>(std::lround(m_position));
    if (m_wrap == Wrap::Off)
        nearest = std::clamp(nearest, 0, panel_count() - 1);
    return nearest;
}

int PanelSnapper::nearest_panel() const { return normalised(nearest_unwrapped()); }

int PanelSnapper::normalised(int index) const
{
    int n = panel_count();
    // The remainder of a negative number is negative in C++, so n is added before the second one:
    // -1 with 5 panels gives 4. Needs at least one panel.
    return ((index % n) + n) % n;
}

}

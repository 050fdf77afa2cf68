/*
 * Turns one frame's pointer state into callbacks on scene objects. process() converts the pointer
 * to canvas units, then handles the press, the release and last the hover, so a press and a
 * release in the same frame both take effect. Each step pairs hit_test(), which finds what was
 * hit, with handler_for(), which climbs to the object that listens, and notify() then calls that
 * object's receivers. The pressed, hovered and edited objects are held between frames in Refs,
 * read through try_get() and tested for null before use.
 */
#include "runtime/ui/EventSystem.h"

#include "runtime/input/Input.h"
#include "runtime/scene/Scene.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/InputField.h"
#include "runtime/ui/PointerReceiver.h"
#include "runtime/ui/Text.h"

#include <vector>

namespace rt {

bool EventSystem::contains(SceneObject const& o, Vec2 p) { return contains(o, p, {}); }

bool EventSystem::contains(SceneObject const& o, Vec2 p, RaycastPadding inset)
{
    auto const& r = o.rect();
    if (r.width <= 0 || r.height <= 0)
        return false;
    Affine m = o.transform().world_matrix();
    // The rectangle's edges are measured from the pivot, which is the local origin. With a width
    // of 100, a pivot of 0.5 and insets of 10, x runs from -40 to 40.
    float x0 = -r.pivot.x * r.width + inset.left, x1 = (1 - r.pivot.x) * r.width - inset.right;
    float y0 = -r.pivot.y * r.height + inset.bottom, y1 = (1 - r.pivot.y) * r.height - inset.top;
    // Insets that meet or cross leave nothing to hit. Written as a negation, the test also refuses
    // NaN.
    if (!(x1 > x0) || !(y1 > y0))
        return false;
    Vec3 c[4] = { m.apply({ x0, y0, 0 }), m.apply({ x1, y0, 0 }), m.apply({ x1, y1, 0 }), m.apply({ x0, y1, 0 }) };
    // Inside a convex quad when the point is on the same side of all four edges.
    int sign = 0;
    for (int i = 0; i < 4; ++i) {
        Vec3 a = c[i], b = c[(i + 1) % 4];
        float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        int s = cross > 0 ? 1 : cross < 0 ? -1 : 0;
        // A point exactly on an edge's line decides nothing, so the border counts as inside.
        // Either sign is accepted as long as the edges agree, because a mirroring scale reverses
        // the corner order.
        if (s == 0)
            continue;
        if (sign == 0)
            sign = s;
        else if (s != sign)
            return false;
    }
    // The sign is still 0 when every cross product was 0, as for a quad that a zero scale
    // collapsed to a point; that is a miss.
    return sign != 0;
}

bool EventSystem::catches(SceneObject const& o, Vec2 canvas_point)
{
    if (auto* image = o.get_component<Image>(); image && image->enabled() && image->raycast_target())
        return contains(o, canvas_point, image->raycast_padding());
    if (auto* text = o.get_component<Text>(); text && text->enabled() && text->raycast_target())
        return contains(o, canvas_point);
    return false;
}

SceneObject* EventSystem::hit_test(Scene const& scene, Vec2 canvas_point)
{
    SceneObject* hit = nullptr;
    scene.visit_active([&](SceneObject& o) {
        // The visit goes on after a hit, so a later object replaces an earlier one.
        if (catches(o, canvas_point))
            hit = &o;
        return true;
    });
    return hit;
}

static bool handles_pointer(SceneObject const& o)
{
    for (auto& c : o.components()) {
        if (c->enabled() && dynamic_cast<PointerReceiver*>(c.get()))
            return true;
    }
    return false;
}

// Calls `call` on each receiver of the object that is enabled when its turn comes. The list is
// taken first: a callback may add components to the object.
static void notify(SceneObject const& o, void (PointerReceiver::*call)())
{
    std::vector<Component*> receivers;
    for (auto& c : o.components()) {
        if (dynamic_cast<PointerReceiver*>(c.get()))
            receivers.push_back(c.get());
    }
    for (auto* c : receivers) {
        if (c->enabled())
            (dynamic_cast<PointerReceiver&>(*c).*call)();
    }
}

SceneObject* EventSystem::handler_for(SceneObject* hit)
{
    // The walk starts at the hit object itself, so a label without receivers passes the press up
    // to the button that holds it.
    for (SceneObject* o = hit; o; o = o->parent()) {
        if (handles_pointer(*o))
            return o;
    }
    return nullptr;
}

void EventSystem::focus(InputField* field)
{
    m_editing = field;
}

void EventSystem::process(Scene& scene, Input const& input, Canvas const& canvas)
{
    Vec2 point = canvas.screen_to_canvas(input.pointer_position());
    if (input.pointer_went_down()) {
        SceneObject* target = handler_for(hit_test(scene, point));
        m_press_ended_edit = false;
        if (auto* editing = m_editing.try_get()) {
            // A target without an InputField yields null here, which also differs from the edited
            // field. The old edit ends before the new target hears pointer_down().
            if (!target || target->get_component<InputField>() != editing) {
                editing->end_edit();
                m_press_ended_edit = true;
            }
        }
        m_pressed = target;
        if (target)
            notify(*target, &PointerReceiver::pointer_down);
    }
    if (input.pointer_came_up())
        release(scene, point);
    // Runs last because it compares the hovered object with m_pressed, which the press and release
    // above have just updated.
    track_over(scene, input, point);
}

void EventSystem::release(Scene& scene, Vec2 point)
{
    SceneObject* pressed = m_pressed.try_get();
    // Cleared before the early returns and callbacks, so no path leaves an old press behind.
    m_pressed = nullptr;
    if (!pressed || !pressed->active_in_hierarchy())
        return;
    notify(*pressed, &PointerReceiver::pointer_up);
    // Handlers are compared, not hits: pressing a button's label and releasing on its image is
    // still a click. The test follows pointer_up(), so it sees whatever that callback moved or
    // hid.
    if (handler_for(hit_test(scene, point)) != pressed)
        return;
    notify(*pressed, &PointerReceiver::pointer_click);
}

// Hit-tests again only when the pointer moved, was pressed or released, or began or stopped
// pointing, so a still or absent pointer costs nothing per frame.
void EventSystem::track_over(Scene& scene, Input const& input, Vec2 point)
{
    bool pointing = input.pointer_held() || input.pointer_hovering();
    bool changed = input.pointer_went_down() || input.pointer_came_up() || pointing != m_was_pointing || (pointing && point != m_over_point);
    m_was_pointing = pointing;
    m_over_point = point;
    SceneObject* was = m_over.try_get();
    if (was && !was->active_in_hierarchy()) {
        // Its receivers reset themselves as they were disabled.
        m_over = nullptr;
        was = nullptr;
    }
    if (!changed)
        return;
    SceneObject* over = pointing ? handler_for(hit_test(scene, point)) : nullptr;
    // A held press is over the object it pressed, or over none.
    if (input.pointer_held() && over != m_pressed.try_get())
        over = nullptr;
    if (over == was)
        return;
    m_over = over;
    if (was)
        notify(*was, &PointerReceiver::pointer_exit);
    if (over)
        notify(*over, &PointerReceiver::pointer_enter);
}

}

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

bool EventSystem::contains(SceneObject const& o, Vec2 p)
{
    auto const& r = o.rect();
    if (r.width <= 0 || r.height <= 0)
        return false;
    Affine m = o.transform().world_matrix();
    float x0 = -r.pivot.x * r.width, x1 = (1 - r.pivot.x) * r.width;
    float y0 = -r.pivot.y * r.height, y1 = (1 - r.pivot.y) * r.height;
    Vec3 c[4] = { m.apply({ x0, y0, 0 }), m.apply({ x1, y0, 0 }), m.apply({ x1, y1, 0 }), m.apply({ x0, y1, 0 }) };
    // Inside a convex quad when the point is on the same side of all four edges.
    int sign = 0;
    for (int i = 0; i < 4; ++i) {
        Vec3 a = c[i], b = c[(i + 1) % 4];
        float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        int s = cross > 0 ? 1 : cross < 0 ? -1 : 0;
        if (s == 0)
            continue;
        if (sign == 0)
            sign = s;
        else if (s != sign)
            return false;
    }
    return sign != 0;
}

static bool is_pointer_target(SceneObject const& o)
{
    if (auto* image = o.get_component<Image>(); image && image->enabled() && image->raycast_target())
        return true;
    if (auto* text = o.get_component<Text>(); text && text->enabled() && text->raycast_target())
        return true;
    return false;
}

SceneObject* EventSystem::hit_test(Scene const& scene, Vec2 canvas_point)
{
    SceneObject* hit = nullptr;
    scene.visit_active([&](SceneObject& o) {
        if (is_pointer_target(o) && contains(o, canvas_point))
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
            if (!target || target->get_component<InputField>() != editing) {
                editing->end_edit();
                m_press_ended_edit = true;
            }
        }
        m_pressed = target;
        if (target)
            notify(*target, &PointerReceiver::pointer_down);
    }
    if (input.pointer_came_up()) {
        SceneObject* pressed = m_pressed.try_get();
        m_pressed = nullptr;
        if (!pressed || !pressed->active_in_hierarchy())
            return;
        notify(*pressed, &PointerReceiver::pointer_up);
        if (handler_for(hit_test(scene, point)) != pressed)
            return;
        notify(*pressed, &PointerReceiver::pointer_click);
    }
}

}

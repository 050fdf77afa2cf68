/*
 * Turns a press and drag on a rectangle into changes of the picker's colour. A press sets the drag
 * flag, which update and the release both check. While it is set, each pick maps the pointer to a
 * 0..1 position, applies that to the picker's core and hands the core back through take.
 */
#include "content/panel/PickerArea.h"

#include "runtime/Runtime.h"
#include "runtime/input/Input.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"
#include "settings/TintPicker.h"

#include <algorithm>

namespace content {

rt::Vec2 PickerArea::position_of(rt::Vec2 canvas_point) const
{
    auto const& r = object().rect();
    // The rectangle hangs on the pivot, so the pivot's share is added back: width 200, pivot 0.5
    // and local x 50 give (50 + 100) / 200 = 0.75. An empty side gives 0 instead of a division by
    // zero.
    rt::Vec3 local = object().transform().world_matrix().inverse().apply({ canvas_point.x, canvas_point.y, 0 });
    float u = r.width > 0 ? (local.x + r.pivot.x * r.width) / r.width : 0;
    float v = r.height > 0 ? (local.y + r.pivot.y * r.height) / r.height : 0;
    return { std::clamp(u, 0.0f, 1.0f), std::clamp(v, 0.0f, 1.0f) };
}

void PickerArea::pick()
{
    rt::Vec2 at = position_of(runtime().canvas().screen_to_canvas(input().pointer_position()));
    rt::TintPickerCore core = picker->core();
    float along = orientation == rt::Orientation::Horizontal ? at.x : at.y;
    switch (drives) {
    case Drives::Square:
        core.set_square_point(at);
        break;
    case Drives::MainSlider:
        core.set_main_slider(along);
        break;
    case Drives::Component:
        core.set_component(component, along);
        break;
    }
    picker->take(core);
}

void PickerArea::pointer_down()
{
    m_dragging = true;
    rt::Scene::guarded(*this, "pointer_down", [this] { pick(); });
}

void PickerArea::pointer_up()
{
    if (!m_dragging)
        return;
    m_dragging = false;
    rt::Scene::guarded(*this, "pointer_up", [this] { pick(); });
}

// The press that started the drag may end in a frame whose release went to another object (the
// pointer left the area): the held state ends the drag then.
void PickerArea::update()
{
    if (!m_dragging)
        return;
    // A release seen in this frame still reaches the pick below, so the place of release counts
    // even when pointer_up went elsewhere.
    if (!input().pointer_held() && !input().pointer_came_up()) {
        m_dragging = false;
        return;
    }
    pick();
}

}

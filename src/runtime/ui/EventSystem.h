#pragma once

#include "runtime/math/Math.h"
#include "runtime/scene/Ref.h"
#include "runtime/ui/Image.h"

namespace rt {

class InputField;
class Scene;
class SceneObject;
class Input;
class Canvas;

// Routes the latched pointer to UI elements. At a press, the topmost pointer target under the
// pointer (the last one in draw order whose rectangle holds the point) is hit, and the nearest
// object on its parent chain with an enabled PointerReceiver component (Button, Toggle,
// InputField, PointerHandler, or any class that implements it) is pressed: its receivers'
// pointer_down() runs at once. At the release, the pressed object's receivers get pointer_up(),
// and pointer_click() when the release hits the same object. A press anywhere ends the edit of a
// focused input field other than the one pressed. After the press and release of a frame, the
// object the pointer is over gets pointer_enter() and the one it left pointer_exit(): the handler
// under a hovering pointer, or under a held press while that is the pressed object; none after a
// release until the pointer hovers again. An image catches the pointer inside its raycast padding.
class EventSystem {
public:
    void process(Scene&, Input const&, Canvas const&);

    InputField* editing_field() const { return m_editing.try_get(); }
    // Whether the pointer's latest press ended the edit of a field (it went down outside the field
    // being edited). It holds from that press until the next one, so a reader that runs after the
    // event system (a late update) sees it in the frames of the press and of its release.
    bool press_ended_edit() const { return m_press_ended_edit; }
    void focus(InputField*);

    // The topmost pointer target at a canvas point, and the object that would handle it.
    static SceneObject* hit_test(Scene const&, Vec2 canvas_point);
    static SceneObject* handler_for(SceneObject* hit);
    // Whether a canvas point lies in the object's rectangle as placed in the canvas (less an inset
    // from each edge).
    static bool contains(SceneObject const&, Vec2 canvas_point);
    static bool contains(SceneObject const&, Vec2 canvas_point, RaycastPadding inset);
    // Whether the object is a pointer target (an enabled Image or Text that catches pointers) that
    // catches one at this canvas point.
    static bool catches(SceneObject const&, Vec2 canvas_point);

private:
    void release(Scene&, Vec2 point);
    void track_over(Scene&, Input const&, Vec2 point);

    Ref<SceneObject> m_pressed { "pressed" };
    Ref<SceneObject> m_over { "over" };
    Vec2 m_over_point {};
    bool m_was_pointing { false };
    Ref<InputField> m_editing { "editing" };
    bool m_press_ended_edit { false };
};

}

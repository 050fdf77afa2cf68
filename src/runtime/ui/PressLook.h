#pragma once

#include "runtime/math/Math.h"
#include "runtime/scene/Ref.h"

#include <string_view>

namespace rt {

class Image;
class SceneObject;

// The visual state of a control that the event system presses: normal, highlighted while the
// pointer hovers over it, pressed while a press that began on it is held over it, and disabled
// while it takes no presses (which looks as normal: the owner greys a disabled control itself).
enum class ControlState { Normal, Highlighted, Pressed, Disabled };

// Shows a control's state without touching the colours that the app gives the control's own
// images: a shade over the control's face (a child object named kShadeName, drawn over the face
// and its labels, not a pointer target), lighter than the face while highlighted and darker while
// pressed, clear otherwise. The shade takes the face's rectangle, rounded by the face image's
// corner radius (a picture face gives the radius its picture is painted with), and is made at the
// first state other than normal, so a control never hovered or pressed costs nothing.
class PressLook {
public:
    static constexpr std::string_view kShadeName = "PressShade";
    // A highlighted light face (mostly white) darkens a little instead, so that hover shows on it.
    static constexpr Color kHighlight { 1, 1, 1, 0.16f };
    static constexpr Color kHighlightOnLight { 0, 0, 0, 0.08f };
    static constexpr Color kPressed { 0, 0, 0, 0.3f };

    ControlState state(bool interactable) const;
    void set_hovered(bool on) { m_hovered = on; }
    void set_held(bool on) { m_held = on; }
    void clear()
    {
        m_hovered = false;
        m_held = false;
    }
    // Shows the state on the control's object.
    void show(SceneObject& control, ControlState);

    // The shade's colour for a state over a face of this colour.
    static Color shade_for(ControlState, Color face);

private:
    bool m_hovered { false };
    bool m_held { false };
    Ref<Image> m_shade { "press shade" };
};

}

/*
 * Reduces the hover and held flags, together with the caller's interactable flag, to one state,
 * and paints that state as a translucent shade over the control. Every show() refits an existing
 * shade to the control before colouring it, so the shade follows a control that was moved or
 * resized.
 */
#include "runtime/ui/PressLook.h"

#include "runtime/scene/SceneObject.h"
#include "runtime/ui/Image.h"

#include <string>

namespace rt {

ControlState PressLook::state(bool interactable) const
{
    // Tested first, so a disabled control ignores both flags. A press held after the pointer has
    // left matches no case below and looks normal.
    if (!interactable)
        return ControlState::Disabled;
    if (m_held && m_hovered)
        return ControlState::Pressed;
    if (m_hovered && !m_held)
        return ControlState::Highlighted;
    return ControlState::Normal;
}

Color PressLook::shade_for(ControlState state, Color face)
{
    switch (state) {
    case ControlState::Highlighted: {
        // The comparison is strict: white at alpha 1 counts as light, while white at alpha 0.5
        // does not and gets the white highlight.
        bool light = face.a > 0.8f && face.r > 0.8f && face.g > 0.8f && face.b > 0.8f;
        return light ? kHighlightOnLight : kHighlight;
    }
    case ControlState::Pressed:
        return kPressed;
    case ControlState::Normal:
    case ControlState::Disabled:
        break;
    }
    return kPressed.with_alpha(0);
}

void PressLook::show(SceneObject& control, ControlState state)
{
    auto* face = control.get_component<Image>();
    Image* shade = m_shade.try_get();
    if (!shade) {
        // Only a shade that already exists has to be turned clear again.
        if (state == ControlState::Normal || state == ControlState::Disabled)
            return;
        SceneObject& object = control.add_child(std::string(kShadeName));
        shade = &object.add_component<Image>();
        shade->set_raycast_target(false);
        m_shade = *shade;
    }
    shade->object().set_rect(control.rect());
    if (face && face->corner_radius() > 0) {
        shade->set_shape(ImageShape::RoundedRect);
        shade->set_corner_radius(face->corner_radius());
    }
    Color face_colour = face ? face->color() : Color {};
    if (face && face->shape() == ImageShape::Picture)
        face_colour = face_colour.with_alpha(0); // a picture's own colours are unknown: not a light face
    shade->set_color(shade_for(state, face_colour));
}

}

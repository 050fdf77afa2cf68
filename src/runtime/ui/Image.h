#pragma once

#include "runtime/math/Math.h"
#include "runtime/scene/Component.h"
#include "runtime/ui/Picture.h"

namespace rt {

enum class ImageShape { Solid, RoundedRect, VerticalGradient, Picture };

// How far in from each edge of an image's rectangle the part that catches pointers begins, in its
// object's units.
struct RaycastPadding {
    float left { 0 };
    float bottom { 0 };
    float right { 0 };
    float top { 0 };

    static constexpr RaycastPadding all(float inset) { return { inset, inset, inset, inset }; }
};

// A filled rectangle of its object's size: a solid colour, a rounded rectangle, a vertical gradient
// (colour at the top, gradient_bottom at the bottom) or a picture tinted by the colour. An image
// catches pointers unless raycast_target is off; a fully transparent image still catches them, which
// is how invisible touch areas are made. It catches them over its whole rectangle, or only inside
// its raycast padding: a picture whose face is ringed by a soft shadow is padded by the shadow's
// width, so the shadow takes no press from what lies under it.
class Image : public ComponentOf<Image> {
public:
    Color color() const { return m_color; }
    void set_color(Color);
    ImageShape shape() const { return m_shape; }
    void set_shape(ImageShape);
    float corner_radius() const { return m_corner_radius; }
    void set_corner_radius(float);
    Color gradient_bottom() const { return m_gradient_bottom; }
    void set_gradient_bottom(Color);
    PictureRef const& picture() const { return m_picture; }
    void set_picture(PictureRef);

    bool raycast_target() const { return m_raycast_target; }
    void set_raycast_target(bool on) { m_raycast_target = on; }
    RaycastPadding raycast_padding() const { return m_raycast_padding; }
    void set_raycast_padding(RaycastPadding padding) { m_raycast_padding = padding; }

private:
    void changed();

    Color m_color { 1, 1, 1, 1 };
    ImageShape m_shape { ImageShape::Solid };
    float m_corner_radius { 0 };
    Color m_gradient_bottom { 1, 1, 1, 1 };
    PictureRef m_picture;
    bool m_raycast_target { true };
    RaycastPadding m_raycast_padding {};
};

}

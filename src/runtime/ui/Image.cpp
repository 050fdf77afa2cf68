/*
 * Holds the look of an image and tells the scene when it changes. Each setter here returns early
 * on an equal value, so code may set the same look in every update without marking the scene as
 * changed.
 */
#include "runtime/ui/Image.h"

#include "runtime/scene/Scene.h"

namespace rt {

void Image::changed() { scene().mark_changed(); }

void Image::set_color(Color c)
{
    if (c == m_color)
        return;
    m_color = c;
    changed();
}

void Image::set_shape(ImageShape shape)
{
    if (shape == m_shape)
        return;
    m_shape = shape;
    changed();
}

void Image::set_corner_radius(float radius)
{
    if (radius == m_corner_radius)
        return;
    m_corner_radius = radius;
    changed();
}

void Image::set_gradient_bottom(Color c)
{
    if (c == m_gradient_bottom)
        return;
    m_gradient_bottom = c;
    changed();
}

void Image::set_picture(PictureRef picture)
{
    if (picture == m_picture)
        return;
    m_picture = std::move(picture);
    // Only a solid image switches to showing its picture; other shapes are kept. Setting an empty
    // picture leaves the shape as it is.
    if (m_picture && m_shape == ImageShape::Solid)
        m_shape = ImageShape::Picture;
    changed();
}

}

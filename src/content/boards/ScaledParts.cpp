/*
 * Records the built geometry of whole subtrees once, then derives each placement from that record.
 * Since place() never reads back a scaled value as its base, repeated layouts don't add up
 * rounding or scale.
 */
#include "content/boards/ScaledParts.h"

#include "runtime/scene/SceneObject.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace content {

ScaledParts::ScaledParts(std::initializer_list<rt::SceneObject*> roots, rt::Vec2 centre)
    : m_centre(centre)
{
    for (auto* root : roots)
        record(*root, true);
}

void ScaledParts::record(rt::SceneObject& object, bool root)
{
    auto* text = object.get_component<rt::Text>();
    auto* image = object.get_component<rt::Image>();
    // The raw pointers are kept for later place() calls, so the recorded objects and their texts
    // and images must outlive this one.
    m_parts.push_back({ &object, root, object.transform().local_position(), { object.rect().width, object.rect().height }, text,
        text ? text->font_size() : 0, image, image ? image->corner_radius() : 0 });
    for (auto const& child : object.children())
        record(*child, false);
}

void ScaledParts::repaint(rt::Image& image, Paint paint) { m_painted.push_back({ &image, std::move(paint) }); }

void ScaledParts::place(rt::Vec2 centre, float scale, float pixels_per_unit)
{
    for (auto const& part : m_parts) {
        // A root's offset from the built centre is scaled, then added to the new centre: x 150
        // about centre 100, at scale 2 and new centre 0, lands at 100. A child's position is
        // relative to its parent, so scaling is enough.
        rt::Vec2 at = part.root ? centre + (rt::Vec2 { part.at.x, part.at.y } - m_centre) * scale : rt::Vec2 { part.at.x, part.at.y } * scale;
        part.object->transform().set_local_position({ at.x, at.y, part.at.z });
        auto rect = part.object->rect();
        rect.width = part.size.x * scale;
        rect.height = part.size.y * scale;
        part.object->set_rect(rect);
        if (part.text)
            part.text->set_font_size(part.font * scale);
        if (part.image && part.radius > 0)
            part.image->set_corner_radius(part.radius * scale);
    }
    // Must follow the loop above, which sets the rectangles read here. Sizes round to whole units
    // and are at least 1, so 40.6 paints as 41 and 0.2 as 1.
    for (auto const& painted : m_painted) {
        auto const& rect = painted.image->object().rect();
        painted.image->set_picture(painted.paint(std::max(1, static_cast<int>(std::lround(rect.width))),
            std::max(1, static_cast<int>(std::lround(rect.height))), pixels_per_unit));
    }
}

}

/*
 * Copies a label's text and its faded colour onto the Text beside this component.
 */
#include "content/boards/FadedEcho.h"

#include "runtime/scene/SceneObject.h"

namespace content {

rt::Color FadedEcho::shown(rt::Color source, float fade, std::optional<rt::Color> tint)
{
    rt::Color base = tint ? *tint : source;
    // A tint alpha of 0.5, source 0.8 and fade 0.5 give 0.2.
    float alpha = base.a * fade * (tint ? source.a : 1.0f);
    return base.with_alpha(alpha);
}

void FadedEcho::echo()
{
    auto* own = object().get_component<rt::Text>();
    if (!own)
        throw rt::MissingReference("the Text of FadedEcho on " + object().name());
    own->set_text(source->text());
    own->set_color(shown(source->color(), fade->color().a, tint));
}

}

/*
 * Gives this object's Text the `base` colour, its alpha multiplied by that of the `source` colour.
 */
#include "content/boards/AlphaEcho.h"

#include "runtime/scene/SceneObject.h"
#include "runtime/ui/Text.h"

namespace content {

void AlphaEcho::echo()
{
    auto* text = object().get_component<rt::Text>();
    if (!text)
        throw rt::MissingReference("the Text of AlphaEcho on " + object().name());
    // Starting from `base`, not the text's current colour, keeps repeated calls from compounding
    // the fade.
    text->set_color(base.with_alpha(base.a * source->color().a));
}

}

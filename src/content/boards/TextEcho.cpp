/*
 * Rewrites the object's own Text only when it differs from the source's.
 */
#include "content/boards/TextEcho.h"

#include "runtime/scene/SceneObject.h"

namespace content {

void TextEcho::echo()
{
    auto* own = object().get_component<rt::Text>();
    if (own && own->text() != source->text())
        own->set_text(source->text());
}

}

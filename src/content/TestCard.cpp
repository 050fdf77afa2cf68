/*
 * Fills a scene with one root object, "Canvas", and adds nothing under it.
 */
#include "content/TestCard.h"

#include "runtime/scene/Scene.h"

namespace content {

void build_test_card(rt::Scene& scene)
{
    scene.add_root("Canvas");
}

}

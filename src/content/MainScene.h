/*
 * Declares the builder that fills a scene, partly in deferred steps.
 */
#pragma once

namespace rt {
class Scene;
}

namespace content {

void build_main_scene(rt::Scene&);

}

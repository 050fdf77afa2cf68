#pragma once

namespace rt {
class Scene;
}

namespace content {

void build_splash_scene(rt::Scene&);

}

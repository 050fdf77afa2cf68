#pragma once

namespace rt {
class SceneRegistry;
}

namespace content {

// Registers every scene of the app under its name in core/Names.h (scenes::).
void register_scenes(rt::SceneRegistry&);

}

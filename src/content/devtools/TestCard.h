#pragma once

namespace rt {
class Scene;
class SceneRegistry;
}

namespace content {

// A card of flat colours, pictures, an animation and text that a pixel probe can check: it shows
// the back end drawing right (row 0 at the top, colours, clipping, text), nothing of the app.
void build_test_card(rt::Scene&);

// Registers the developer's scenes (the test card, scenes::testcard) beside the app's. Only test
// builds call it: the program built for tests (scoreboard_dev) and the test programs; the app's
// own scene list is content::register_scenes.
void register_dev_scenes(rt::SceneRegistry&);

}

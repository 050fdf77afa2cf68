#pragma once

class GameController;

namespace rt {
class Scene;
class SceneObject;
}

namespace content {

// The loading overlay of the main scene: a root of its own ("Loading", added last, so it is drawn
// over everything and takes every press) with the loading component and its two pictures, the
// splash's own ("Image1" wide, "image2" narrow) with dots that light up while the start-up
// sequence runs. The sequence switches the five board views of `controller` on and off once
// (ScoreBoardObjects) and deactivates this root when it ends.
rt::SceneObject& build_loading_overlay(rt::Scene&, GameController&);

}

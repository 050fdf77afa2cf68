#pragma once

namespace rt {
class SceneObject;
}
class falseTouch;

namespace content {

// The splash, carried over into the main scene as a page over the boards that peels away from its
// bottom-left corner: by itself 1.9 s after the scene starts (as the start-up work under it ends),
// or earlier when a finger or the mouse drags the dog-ear at the corner far enough. It shows the
// same picture the splash showed on this screen's shape, so the change of scene is not seen.
// Pointers pass through the page except at the corner, which scores nothing.
//
// FIXME: once the loading sequence exists, its loading picture is this page: build the curl on
// the loading pictures instead and start the peel where its last step hides them.
rt::SceneObject& build_cover_page(rt::SceneObject& canvas, int screen_width, int screen_height, falseTouch&);

}

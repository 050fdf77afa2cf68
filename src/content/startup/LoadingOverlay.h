#pragma once

#include "runtime/ui/Picture.h"

class GameController;
class falseTouch;

namespace rt {
class Scene;
class SceneObject;
}

namespace content {

class LoadingPage;

// The main scene's loading page: one page over everything that shows the splash's own picture
// for the screen's shape, with the loading sequence's dots on it, and peels away at the end.
//
// Two roots, added after the canvas so that they are drawn over it: "CoverPage", the page (a page
// curl whose front is the splash picture, "Image1" wide or "image2" narrow), and "Loading", the
// root of the loading component with the six dots that light up while the start-up sequence runs.
// The sequence deactivates "Loading" at its last row (1.9 s), which the page's own peel starts
// with; the page then curls away from its bottom-left corner in 0.85 s, or earlier when a finger
// drags the dog-ear at the corner far enough. While the page rests, presses stop at its ground
// and reach nothing under it (the corner takes them, and scores nothing); once it peels, they
// reach the board. The ground is clear: where the page is lifted, from the dog-ear on, the board
// shows, while what the sequence works on over it (the settings panel, the chooser and the other
// board views) is drawn only where the page still covers it, until the sequence is done.
//
// Only the picture of this screen's shape is fetched (the splash's, still held while the splash
// goes, so the change of scene is not seen and it is not painted again); the other shape's object
// is an empty, inactive stand-in, which the loading component leaves so when it wakes, as the
// screen keeps its shape.
//
// The page is one object, the LoadingPage on the page curl's root ("CoverPage/Page"): it is the
// loading page while the scene builds under it and the page that peels (PagePeel.h), and it holds
// every part the rest of the scene is wired to.

// The canvas's backdrop, which the page leaves whole under its lifted part.
inline constexpr char kCanvasBackground[] = "Background";

// Builds the page: what the main scene shows first, before anything under it is built.
LoadingPage& build_loading_page(rt::Scene&);
// The back of the loading page whose front is `front` (the splash picture), shared while held.
rt::PictureRef loading_page_back(rt::PictureRef const& front);
// Wires the page to the rest of the scene once that is built: the sequence switches the five
// board views of `controller` on and off once (ScoreBoardObjects), the corner scores nothing,
// and what the sequence works under the page is cut to the page: every object of `canvas` but
// its backdrop (kCanvasBackground) and the board views' holder, and every board view but the
// stored default board's.
void wire_loading_page(LoadingPage&, rt::SceneObject& canvas, GameController&, falseTouch&);

}

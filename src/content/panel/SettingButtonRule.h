#pragma once

#include <vector>

namespace rt {
class SceneObject;
}

namespace content {

// Keeps the settings button active exactly while a board is shown and the panel is closed: while
// some board view has its own active flag set and none of the panel's objects (the panel itself,
// the chooser layer over the board) has. The gesture dispatch and the Escape key read the button's
// flag as "a board shows with the panel closed". Follows the views and panel objects as they are
// switched, with nothing checked per frame.
void keep_setting_button(rt::SceneObject& button, std::vector<rt::SceneObject*> views, std::vector<rt::SceneObject*> panel);

}

/*
 * Keeps the button's look and its response to presses in step: offer sets both together, and
 * offered reads the answer back from the Button, so no separate flag is stored.
 */
#include "settings/ColourPickerButton.h"

#include "runtime/scene/Ref.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"

#include <string>

namespace colour_picker {

namespace {

// The message names both the part and the object, so a wrongly built button can be found from the
// error.
template<typename T>
T& part(rt::SceneObject const& button, char const* what)
{
    if (T* found = button.get_component<T>())
        return *found;
    throw rt::MissingReference("ColorPickerBTN's " + std::string(what) + " on \"" + button.name() + "\"");
}

}

void offer(rt::SceneObject& button, Offered offered)
{
    bool on = offered == Offered::Yes;
    part<rt::Button>(button, "Button").set_interactable(on);
    part<rt::Image>(button, "Image").set_color({ 1, 1, 1, on ? 1.0f : 0.5f });
}

bool offered(rt::SceneObject const& button) { return part<rt::Button>(button, "Button").interactable(); }

}

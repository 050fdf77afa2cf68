#pragma once

#include "runtime/ui/InputField.h"

#include <SDL.h>

#include <optional>
#include <string_view>

namespace backend {

// A key press: the key and the modifiers held.
struct KeyStroke {
    SDL_Keycode code { SDLK_UNKNOWN };
    Uint16 mods { KMOD_NONE };
};

// The key a script names: "escape", "enter", "left", "right", "home", "end", "backspace",
// "delete", each with "shift+" before it or not, and "ctrl+" with a letter ("ctrl+a"). nullopt for
// any other name.
std::optional<KeyStroke> key_named(std::string_view name);

// What a key press does in a text field being edited, as in any text field: the caret keys (with
// Shift extending the selection), Backspace and Delete, Enter, Escape (and Android's back key),
// Ctrl (or the Command key) with A, C, X or V. nullopt for a key a field does not take.
struct EditKeyPress {
    rt::EditKey key;
    rt::Selection selection;
};
std::optional<EditKeyPress> edit_key_of(KeyStroke);

}

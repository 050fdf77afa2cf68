/*
 * Turns key names into key strokes and key strokes into editing actions, by lookup alone and with
 * no state kept between calls. key_named() builds the same KeyStroke form that a keyboard event
 * gives, so edit_key_of() can take a stroke from either source. Both answer nullopt for what they
 * do not know.
 */
#include "backend/sdl/shell/EditKeys.h"

#include <array>
#include <utility>

namespace backend {

namespace {

constexpr std::array<std::pair<std::string_view, SDL_Keycode>, 8> kNamedKeys { {
    { "escape", SDLK_ESCAPE },
    { "enter", SDLK_RETURN },
    { "left", SDLK_LEFT },
    { "right", SDLK_RIGHT },
    { "home", SDLK_HOME },
    { "end", SDLK_END },
    { "backspace", SDLK_BACKSPACE },
    { "delete", SDLK_DELETE },
} };

}

std::optional<KeyStroke> key_named(std::string_view name)
{
    KeyStroke stroke;
    if (name.starts_with("ctrl+")) {
        name.remove_prefix(5);
        // SDL's keycode for a letter is its lower-case character, so "ctrl+a" leaves "a", which
        // casts straight to SDLK_a. "ctrl+A", "ctrl+left" and a bare "ctrl+" are refused.
        if (name.size() != 1 || name[0] < 'a' || name[0] > 'z')
            return std::nullopt;
        return KeyStroke { static_cast<SDL_Keycode>(name[0]), KMOD_LCTRL };
    }
    if (name.starts_with("shift+")) {
        name.remove_prefix(6);
        stroke.mods = KMOD_LSHIFT;
    }
    for (auto const& [known, code] : kNamedKeys) {
        if (name == known) {
            stroke.code = code;
            return stroke;
        }
    }
    return std::nullopt;
}

std::optional<EditKeyPress> edit_key_of(KeyStroke stroke)
{
    using rt::EditKey;
    rt::Selection selection = (stroke.mods & KMOD_SHIFT) ? rt::Selection::Extend : rt::Selection::Move;
    bool command = (stroke.mods & (KMOD_CTRL | KMOD_GUI)) != 0;
    // A command key with no case here falls through to the plain keys: Ctrl+Left acts as Left,
    // while Ctrl+B ends as nullopt.
    if (command) {
        switch (stroke.code) {
        case SDLK_a:
            return EditKeyPress { EditKey::SelectAll, rt::Selection::Move };
        case SDLK_c:
        case SDLK_INSERT:
            return EditKeyPress { EditKey::Copy, rt::Selection::Move };
        case SDLK_x:
            return EditKeyPress { EditKey::Cut, rt::Selection::Move };
        case SDLK_v:
            return EditKeyPress { EditKey::Paste, rt::Selection::Move };
        default:
            break;
        }
    }
    switch (stroke.code) {
    case SDLK_LEFT:
        return EditKeyPress { EditKey::Left, selection };
    case SDLK_RIGHT:
        return EditKeyPress { EditKey::Right, selection };
    case SDLK_HOME:
        return EditKeyPress { EditKey::Home, selection };
    case SDLK_END:
        return EditKeyPress { EditKey::End, selection };
    case SDLK_BACKSPACE:
        return EditKeyPress { EditKey::Backspace, rt::Selection::Move };
    case SDLK_DELETE:
        return EditKeyPress { EditKey::Delete, rt::Selection::Move };
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return EditKeyPress { EditKey::Enter, rt::Selection::Move };
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return EditKeyPress { EditKey::Escape, rt::Selection::Move };
    // Ctrl+Insert has already returned as Copy, even with Shift held, so only Shift+Insert pastes
    // and Insert alone does nothing.
    case SDLK_INSERT:
        if (stroke.mods & KMOD_SHIFT)
            return EditKeyPress { EditKey::Paste, rt::Selection::Move };
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

}

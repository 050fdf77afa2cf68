#pragma once

#include "runtime/scene/Component.h"
#include "runtime/scene/Ref.h"
#include "runtime/ui/PointerReceiver.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace rt {

class SceneObject;
class Text;
class TextBoundaries;

// The editing keys a text field takes. Left and Right step by user-perceived characters
// (the runtime's TextBoundaries) in the order of the text, Home and End go to its ends.
enum class EditKey { Left, Right, Home, End, Backspace, Delete, SelectAll, Copy, Cut, Paste, Enter, Escape };
// Whether a caret key moves the caret alone or extends the selection from where it started.
enum class Selection { Move, Extend };

// A one-line text field. A click starts editing (the event system focuses it) with the whole text
// selected, so what is typed replaces it; the caret keys, Backspace and Delete work by
// user-perceived characters, Ctrl+A selects all, copy, cut and paste go through the system's
// clipboard. Enter or a click elsewhere ends the edit, which raises on_end_edit with the text;
// Escape cancels it: the text is put back as it was when the edit began and no on_end_edit is
// raised. Every change typed raises on_value_changed. Setting the text from code raises no event
// and puts the caret at its end.
//
// The character limit counts user-perceived characters and never splits one: of a typed or pasted
// text only the characters that fit go in, each whole.
//
// The field shows its text in text_component, with the composition of an input method at the
// caret (underlined) and the caret and selection as the label's marks while editing; the
// placeholder while it is empty and not being edited.
class InputField
    : public ComponentOf<InputField>
    , public PointerReceiver {
public:
    std::function<void(std::string const&)> on_end_edit;
    std::function<void(std::string const&)> on_value_changed;
    Ref<Text> text_component { "text_component" };
    Ref<SceneObject> placeholder { "placeholder" };

    std::string const& text() const { return m_text; }
    void set_text(std::string);
    int character_limit() const { return m_limit; }
    void set_character_limit(int limit) { m_limit = limit; }
    bool interactable() const { return m_interactable; }
    void set_interactable(bool on) { m_interactable = on; }

    bool editing() const { return m_editing; }
    void begin_edit();
    // Replaces the selection (or inserts at the caret) with as much of `utf8` as the limit lets in.
    // Line breaks become spaces and other control characters are left out: the field holds one line.
    void insert(std::string_view utf8);
    void backspace() { press(EditKey::Backspace); }
    // Handles one editing key; false when the field is not being edited.
    bool press(EditKey, Selection = Selection::Move);
    // The input method's text being composed, shown at the caret until it is committed by
    // insert(). Starting a composition replaces the selection, as typing does.
    void set_composition(std::string utf8);
    std::string const& composition() const { return m_composition; }
    void end_edit();
    // Ends the edit without raising on_end_edit and puts back the text it began with.
    void cancel_edit();

    // The caret and the other end of the selection, in bytes of text(); equal when nothing is
    // selected.
    std::size_t caret() const { return m_caret; }
    std::size_t anchor() const { return m_anchor; }
    std::string selected_text() const;

    void pointer_click() override { begin_edit(); }

protected:
    void start() override { refresh(); }
    void update() override;
    void on_disable() override;

private:
    std::size_t selection_begin() const { return std::min(m_caret, m_anchor); }
    std::size_t selection_end() const { return std::max(m_caret, m_anchor); }
    // Replaces the selection by `utf8`, cut to the limit; raises on_value_changed when the text
    // changed.
    void replace_selection(std::string_view utf8);
    void erase(std::size_t from, std::size_t to);
    void move_caret(std::size_t to, Selection);
    void changed_by_user(std::string const& before);
    void restart_blink();
    void refresh();
    // The rules that say where the text's characters begin: the runtime's.
    TextBoundaries const& characters() const;

    std::string m_text;
    std::string m_composition;
    // The text when the edit began, for Escape.
    std::string m_before_edit;
    std::size_t m_caret { 0 };
    std::size_t m_anchor { 0 };
    int m_limit { 0 };
    bool m_interactable { true };
    bool m_editing { false };
    bool m_caret_on { false };
    float m_caret_since { 0 };
};

}

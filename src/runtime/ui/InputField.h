#pragma once

#include "runtime/scene/Component.h"
#include "runtime/scene/Ref.h"
#include "runtime/ui/PointerReceiver.h"

#include <functional>
#include <string>

namespace rt {

class SceneObject;
class Text;

// A one-line text field. A click starts editing (the event system focuses it); typing inserts,
// Backspace removes the last character, and Enter or a click elsewhere ends the edit, which raises
// on_end_edit with the text. Setting the text from code raises no event. The field shows its text
// (with the composition and a caret while editing) in text_component, and placeholder while empty.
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
    void insert(std::string_view utf8);
    void backspace();
    void set_composition(std::string utf8);
    std::string const& composition() const { return m_composition; }
    void end_edit();

    void pointer_click() override { begin_edit(); }

protected:
    void start() override { refresh(); }
    void update() override;
    void on_disable() override;

private:
    void refresh();

    std::string m_text;
    std::string m_composition;
    int m_limit { 0 };
    bool m_interactable { true };
    bool m_editing { false };
    bool m_caret_on { false };
    float m_caret_since { 0 };
};

}

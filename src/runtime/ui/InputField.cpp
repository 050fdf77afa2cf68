/*
 * Edits a line of UTF-8 text and mirrors it into a label. Input acts on m_text or m_composition,
 * then refresh() rebuilds the label and the placeholder from the whole state. begin_edit() and
 * end_edit() keep m_editing in step with the event system's focus. Callbacks run last, through
 * Scene::guarded, after the field's own state is settled.
 */
#include "runtime/ui/InputField.h"

#include "runtime/Runtime.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/ui/Text.h"

namespace rt {

static std::size_t utf8_length(std::string const& s)
{
    std::size_t n = 0;
    for (unsigned char c : s) {
        // Bytes of the form 10xxxxxx continue a character and are not counted: 0xC3 0xA9 is one
        // character.
        if ((c & 0xC0) != 0x80)
            ++n;
    }
    return n;
}

void InputField::set_text(std::string text)
{
    m_text = std::move(text);
    refresh();
}

void InputField::begin_edit()
{
    if (m_editing || !m_interactable)
        return;
    m_editing = true;
    m_caret_on = true;
    m_caret_since = clock().time();
    runtime().event_system().focus(this);
    refresh();
}

void InputField::insert(std::string_view utf8)
{
    if (!m_editing)
        return;
    // Inserted text replaces the pending composition, which would otherwise be shown after it.
    m_composition.clear();
    for (std::size_t i = 0; i < utf8.size();) {
        unsigned char lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte gives the length: 0xC3 >> 5 is 6, so two bytes. Anything unrecognised
        // advances by one byte, so the loop always moves on.
        std::size_t len = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        // The limit counts characters, not bytes, and is tested before each one: with a limit of 5
        // and 3 present, a longer paste adds two. A limit of 0 or less means none.
        if (m_limit > 0 && utf8_length(m_text) >= static_cast<std::size_t>(m_limit))
            break;
        m_text.append(utf8.substr(i, len));
        i += len;
    }
    m_caret_on = true;
    m_caret_since = clock().time();
    refresh();
    if (on_value_changed)
        Scene::guarded(*this, "on_value_changed", [&] { on_value_changed(m_text); });
}

void InputField::backspace()
{
    if (!m_editing || m_text.empty())
        return;
    std::size_t i = m_text.size() - 1;
    // Steps back over continuation bytes to the lead byte, so that a whole character is removed.
    while (i > 0 && (static_cast<unsigned char>(m_text[i]) & 0xC0) == 0x80)
        --i;
    m_text.erase(i);
    refresh();
    if (on_value_changed)
        Scene::guarded(*this, "on_value_changed", [&] { on_value_changed(m_text); });
}

void InputField::set_composition(std::string utf8)
{
    m_composition = std::move(utf8);
    refresh();
}

void InputField::end_edit()
{
    if (!m_editing)
        return;
    m_editing = false;
    m_composition.clear();
    // Focus is released only if this field still holds it, so another field's focus is left alone.
    if (runtime().event_system().editing_field() == this)
        runtime().event_system().focus(nullptr);
    refresh();
    if (on_end_edit) {
        // The callback gets a copy, so it may call set_text() without changing the string it is
        // reading.
        std::string text = m_text;
        Scene::guarded(*this, "on_end_edit", [&] { on_end_edit(text); });
    }
}

void InputField::update()
{
    if (!m_editing)
        return;
    // The caret blinks twice a second.
    bool on = static_cast<int>((clock().time() - m_caret_since) * 2.0f) % 2 == 0;
    // The label is rebuilt only when the caret flips. At 0.7 seconds, 1.4 truncates to 1, which is
    // odd, so the caret is off.
    if (on != m_caret_on) {
        m_caret_on = on;
        refresh();
    }
}

void InputField::on_disable()
{
    if (m_editing)
        end_edit();
}

void InputField::refresh()
{
    if (auto* label = text_component.try_get()) {
        std::string shown = m_text + m_composition;
        // A space stands in for the hidden caret.
        if (m_editing)
            shown += m_caret_on ? "|" : " ";
        label->set_text(shown);
    }
    if (auto* ph = placeholder.try_get())
        ph->set_active(m_text.empty() && m_composition.empty() && !m_editing);
}

}

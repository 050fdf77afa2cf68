/*
 * Keeps the text, caret and selection of a one-line field and redraws its label after each change.
 * Edits arrive through insert(), press() and set_composition(), which do nothing to the text
 * unless begin_edit() has run. Each takes a copy of the text first, changes it, refreshes the
 * label and then lets changed_by_user() compare the two. Caret and anchor are byte offsets into
 * m_text, and the selection lies between them in either order. The text being composed stays in
 * m_composition, apart from m_text, until it is committed.
 */
#include "runtime/ui/InputField.h"

#include "runtime/Runtime.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/services/SystemServices.h"
#include "runtime/text/TextBoundaries.h"
#include "runtime/ui/Text.h"

#include <algorithm>
#include <vector>

namespace rt {

namespace {

// One line of text: a line break or tab is a space, other C0 and C1 controls and DEL are left out.
std::string one_line(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        // Unsigned, so that bytes of multi-byte characters do not compare as negative, and thus
        // below 0x20, where char is signed.
        auto c = static_cast<unsigned char>(utf8[i]);
        // Only the CR of a CR LF pair is dropped; the LF then gives the one space, so "a\r\nb"
        // becomes "a b".
        if (c == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n')
            continue;
        if (c == '\n' || c == '\r' || c == '\t')
            out += ' ';
        else if (c < 0x20 || c == 0x7F)
            continue;
        else if (c == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) >= 0x80 && static_cast<unsigned char>(utf8[i + 1]) < 0xA0)
            ++i; // U+0080..U+009F
        else
            out += static_cast<char>(c);
    }
    return out;
}

}

void InputField::set_text(std::string text)
{
    // m_before_edit is left alone, so cancelling an edit still goes back to the text from before
    // it began.
    m_text = std::move(text);
    m_caret = m_anchor = m_text.size();
    refresh();
}

void InputField::begin_edit()
{
    // Without the m_editing test, a second click in the field would overwrite m_before_edit and
    // select everything again.
    if (m_editing || !m_interactable)
        return;
    m_editing = true;
    m_before_edit = m_text;
    m_composition.clear();
    // The whole text is selected: what is typed first replaces it.
    m_anchor = 0;
    m_caret = m_text.size();
    restart_blink();
    runtime().event_system().focus(this);
    refresh();
}

TextBoundaries const& InputField::characters() const { return runtime().text_boundaries(); }

std::string InputField::selected_text() const { return m_text.substr(selection_begin(), selection_end() - selection_begin()); }

void InputField::insert(std::string_view utf8)
{
    if (!m_editing)
        return;
    m_composition.clear();
    std::string before = m_text;
    replace_selection(one_line(utf8));
    restart_blink();
    refresh();
    changed_by_user(before);
}

void InputField::replace_selection(std::string_view utf8)
{
    std::size_t from = selection_begin(), to = selection_end();
    std::string head = m_text.substr(0, from), tail = m_text.substr(to);
    std::string whole = head + std::string(utf8) + tail;
    std::size_t kept = utf8.size();
    // A limit of zero or less means no limit.
    auto limit = static_cast<std::size_t>(std::max(0, m_limit));
    // The joined text is counted, not its parts, since characters may merge where the new text
    // meets its neighbours.
    if (limit > 0 && grapheme_count(characters(), whole) > limit) {
        // The longest start of the typed text that fits and ends where a character of the whole
        // text ends, so no character is split: not a family emoji cut inside its joiners, nor a
        // consonant parted from its virama or vowel sign.
        std::vector<std::size_t> ends;
        for (std::size_t b : characters().grapheme_boundaries(whole)) {
            if (b > from && b <= from + utf8.size())
                ends.push_back(b);
        }
        // A start of k characters fits only if k is at most the limit and two (each of its ends
        // may join a neighbour), so a long paste is tried at a few lengths only.
        kept = 0;
        // Longest first, so the first length that fits is the best. With a limit of 5, "abcd" and
        // "xyz" pasted at its end, ends holds 5, 6 and 7; three and two characters give 7 and 6,
        // one gives 5, so only "x" goes in. If none fits, kept stays 0 and the selection is still
        // removed.
        for (std::size_t k = std::min(ends.size(), limit + 2); k > 0; --k) {
            std::size_t length = ends[k - 1] - from;
            if (grapheme_count(characters(), head + std::string(utf8.substr(0, length)) + tail) <= limit) {
                kept = length;
                break;
            }
        }
    }
    m_text = head + std::string(utf8.substr(0, kept)) + tail;
    m_caret = m_anchor = from + kept;
}

void InputField::erase(std::size_t from, std::size_t to)
{
    // Expects from <= to, both on character boundaries. Caret and anchor collapse to the cut, so
    // neither points past the shortened text.
    m_text.erase(from, to - from);
    m_caret = m_anchor = from;
}

void InputField::move_caret(std::size_t to, Selection selection)
{
    m_caret = to;
    if (selection == Selection::Move)
        m_anchor = to;
}

bool InputField::press(EditKey key, Selection selection)
{
    if (!m_editing)
        return false;
    std::string before = m_text;
    bool selected = m_caret != m_anchor;
    switch (key) {
    case EditKey::Left:
        // A plain Left drops the selection at its start instead of stepping: caret 5 and anchor 2
        // give 2. When extending, the caret steps and the anchor stays.
        if (selected && selection == Selection::Move)
            move_caret(selection_begin(), selection);
        else
            move_caret(previous_grapheme(characters(), m_text, m_caret), selection);
        break;
    case EditKey::Right:
        if (selected && selection == Selection::Move)
            move_caret(selection_end(), selection);
        else
            move_caret(next_grapheme(characters(), m_text, m_caret), selection);
        break;
    case EditKey::Home:
        move_caret(0, selection);
        break;
    case EditKey::End:
        move_caret(m_text.size(), selection);
        break;
    case EditKey::Backspace:
        if (selected)
            erase(selection_begin(), selection_end());
        else if (m_caret > 0)
            erase(previous_grapheme(characters(), m_text, m_caret), m_caret);
        break;
    case EditKey::Delete:
        if (selected)
            erase(selection_begin(), selection_end());
        else if (m_caret < m_text.size())
            erase(m_caret, next_grapheme(characters(), m_text, m_caret));
        break;
    case EditKey::SelectAll:
        m_anchor = 0;
        m_caret = m_text.size();
        break;
    case EditKey::Copy:
    case EditKey::Cut:
        // With nothing selected, the clipboard keeps what it had.
        if (!selected)
            break;
        runtime().system().set_clipboard(selected_text());
        if (key == EditKey::Cut)
            erase(selection_begin(), selection_end());
        break;
    case EditKey::Paste: {
        // An empty clipboard pastes nothing and leaves the selection as it is.
        std::string pasted = one_line(runtime().system().clipboard_text());
        if (pasted.empty())
            break;
        m_composition.clear();
        replace_selection(pasted);
        break;
    }
    // Enter and Escape return early because the functions they call do their own refresh and raise
    // their own events.
    case EditKey::Enter:
        end_edit();
        return true;
    case EditKey::Escape:
        cancel_edit();
        return true;
    }
    restart_blink();
    refresh();
    // Keys that only move the caret or copy leave the text equal to the copy, so no event is
    // raised.
    changed_by_user(before);
    return true;
}

void InputField::set_composition(std::string utf8)
{
    if (!m_editing) {
        m_composition.clear();
        return;
    }
    std::string before = m_text;
    // An empty composition, as when composing is abandoned, leaves the selection alone. The event
    // below can only report this erasure, since composed text is not part of m_text.
    if (!utf8.empty() && m_caret != m_anchor)
        erase(selection_begin(), selection_end());
    m_composition = one_line(utf8);
    restart_blink();
    refresh();
    changed_by_user(before);
}

void InputField::changed_by_user(std::string const& before)
{
    if (m_text != before && on_value_changed)
        Scene::guarded(*this, "on_value_changed", [&] { on_value_changed(m_text); });
}

void InputField::end_edit()
{
    if (!m_editing)
        return;
    // Cleared before anything is called, so a nested end_edit(), from a callback for example,
    // returns at once and the event is not raised twice.
    m_editing = false;
    m_composition.clear();
    m_caret = m_anchor = m_text.size();
    // The focus is given up only if this field still holds it, so another field's focus is not
    // taken away.
    if (runtime().event_system().editing_field() == this)
        runtime().event_system().focus(nullptr);
    refresh();
    if (on_end_edit) {
        // The callback gets a copy, because it may call set_text() and change m_text while still
        // reading its argument.
        std::string text = m_text;
        Scene::guarded(*this, "on_end_edit", [&] { on_end_edit(text); });
    }
}

void InputField::cancel_edit()
{
    if (!m_editing)
        return;
    m_editing = false;
    m_composition.clear();
    std::string before = m_text;
    m_text = m_before_edit;
    m_caret = m_anchor = m_text.size();
    if (runtime().event_system().editing_field() == this)
        runtime().event_system().focus(nullptr);
    refresh();
    // Putting the old text back counts as a change, so on_value_changed is raised if the edit had
    // altered anything.
    changed_by_user(before);
}

void InputField::restart_blink()
{
    // Starting from the shown state keeps the caret visible while someone types or moves it.
    m_caret_on = true;
    m_caret_since = clock().time();
}

void InputField::update()
{
    // refresh() hides the caret while there is a selection, so there is nothing to blink.
    if (!m_editing || m_caret != m_anchor)
        return;
    // The caret blinks twice a second.
    bool on = static_cast<int>((clock().time() - m_caret_since) * 2.0f) % 2 == 0;
    // Each state lasts half a second: 0.3 s gives 0 and shows the caret, 0.7 s gives 1 and hides
    // it. The label is redrawn only when the state flips.
    if (on != m_caret_on) {
        m_caret_on = on;
        refresh();
    }
}

void InputField::on_disable()
{
    // A field disabled during an edit ends it as Enter would: the text is kept and on_end_edit is
    // raised.
    if (m_editing)
        end_edit();
}

void InputField::refresh()
{
    if (auto* label = text_component.try_get()) {
        TextMarks marks;
        if (m_editing) {
            std::size_t at = std::min(m_caret, m_text.size());
            // The composition is spliced into the label only. With "abc", the caret at 1 and "xy"
            // being composed, the label shows "axybc", the caret mark is 3 and the underline runs
            // from 1 to 3.
            label->set_text(m_text.substr(0, at) + m_composition + m_text.substr(at));
            marks.caret = at + m_composition.size();
            marks.caret_shown = m_caret_on && m_caret == m_anchor;
            // Selection offsets refer to m_text and match the label only while no composition is
            // spliced in.
            if (m_composition.empty()) {
                marks.selection_begin = selection_begin();
                marks.selection_end = selection_end();
            } else {
                marks.underline_begin = at;
                marks.underline_end = at + m_composition.size();
            }
        } else {
            label->set_text(m_text);
        }
        // Also set when not editing, so that default marks replace those of the finished edit.
        label->set_marks(marks);
    }
    if (auto* ph = placeholder.try_get())
        ph->set_active(m_text.empty() && m_composition.empty() && !m_editing);
}

}

#pragma once

#include "runtime/math/Math.h"
#include "runtime/scene/Component.h"

#include <compare>
#include <cstddef>
#include <optional>
#include <string>

namespace rt {

enum class TextAlign { Left, Center, Right };
enum class FontWeight { Regular, Bold };

// What an edit marks in a label's text, in bytes of its UTF-8: the caret, the selection (drawn
// knocked out of a bar in the text's colour) and the composition of an input method (underlined).
// While `caret` is set its room is kept after the text whether or not the caret shows, so a
// blinking caret does not move a centred text.
struct TextMarks {
    std::optional<std::size_t> caret {};
    bool caret_shown { false };
    std::size_t selection_begin { 0 };
    std::size_t selection_end { 0 };
    std::size_t underline_begin { 0 };
    std::size_t underline_end { 0 };

    bool any() const { return caret || selection_begin < selection_end || underline_begin < underline_end; }
    // Ordered member by member (a cache key). The ordering is named rather than deduced, so that it
    // is built from std::optional's == and < where a standard library has no <=> for optional.
    std::strong_ordering operator<=>(TextMarks const&) const = default;
};

// A text label drawn inside its object's rectangle, vertically centred.
class Text : public ComponentOf<Text> {
public:
    std::string const& text() const { return m_text; }
    void set_text(std::string);
    Color color() const { return m_color; }
    void set_color(Color);
    float font_size() const { return m_font_size; }
    void set_font_size(float);
    TextAlign alignment() const { return m_align; }
    void set_alignment(TextAlign);
    FontWeight weight() const { return m_weight; }
    void set_weight(FontWeight);
    TextMarks const& marks() const { return m_marks; }
    void set_marks(TextMarks);

    bool raycast_target() const { return m_raycast_target; }
    // Stored without calling changed(), unlike the other setters, so switching it does not mark
    // the scene.
    void set_raycast_target(bool on) { m_raycast_target = on; }

private:
    void changed();

    std::string m_text;
    Color m_color { 0, 0, 0, 1 };
    float m_font_size { 32 };
    TextAlign m_align { TextAlign::Center };
    FontWeight m_weight { FontWeight::Regular };
    TextMarks m_marks;
    bool m_raycast_target { false };
};

}

/*
 * Stores a label's text and look without drawing anything itself; the setters defined out of line
 * report a new value to the scene through changed(). A new label is empty, opaque black, size 32,
 * centred and regular.
 */
#pragma once

#include "runtime/math/Math.h"
#include "runtime/scene/Component.h"

#include <string>

namespace rt {

enum class TextAlign { Left, Center, Right };
enum class FontWeight { Regular, Bold };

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
    bool m_raycast_target { false };
};

}

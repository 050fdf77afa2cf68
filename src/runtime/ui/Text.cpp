/*
 * Holds a label's drawing properties and marks the scene changed when one of them takes a new
 * value. Each setter returns early on an equal value, so repeating the same text every frame does
 * not mark the scene again.
 */
#include "runtime/ui/Text.h"

#include "runtime/scene/Scene.h"

namespace rt {

void Text::changed() { scene().mark_changed(); }

void Text::set_text(std::string text)
{
    if (text == m_text)
        return;
    m_text = std::move(text);
    changed();
}

void Text::set_color(Color c)
{
    if (c == m_color)
        return;
    m_color = c;
    changed();
}

void Text::set_font_size(float size)
{
    if (size == m_font_size)
        return;
    m_font_size = size;
    changed();
}

void Text::set_alignment(TextAlign align)
{
    if (align == m_align)
        return;
    m_align = align;
    changed();
}

void Text::set_weight(FontWeight weight)
{
    if (weight == m_weight)
        return;
    m_weight = weight;
    changed();
}

void Text::set_marks(TextMarks marks)
{
    if (marks == m_marks)
        return;
    m_marks = marks;
    changed();
}

}

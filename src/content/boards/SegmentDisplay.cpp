#include "content/boards/SegmentDisplay.h"

#include "content/Builders.h"
#include "runtime/scene/SceneObject.h"

#include <string>

namespace content {

namespace {

constexpr unsigned kDigits[10] = {
    0b0111111, // 0: a b c d e f
    0b0000110, // 1: b c
    0b1011011, // 2: a b d e g
    0b1001111, // 3: a b c d g
    0b1100110, // 4: b c f g
    0b1101101, // 5: a c d f g
    0b1111101, // 6: a c d e f g
    0b0000111, // 7: a b c
    0b1111111, // 8
    0b1101111, // 9: a b c d f g
};
constexpr unsigned kMinus = 0b1000000;

}

unsigned SegmentDisplay::segments_of(char c)
{
    if (c >= '0' && c <= '9')
        return kDigits[c - '0'];
    return c == '-' ? kMinus : 0;
}

std::string SegmentDisplay::shown() const
{
    std::string out;
    for (auto const& cell : cells) {
        unsigned lit = 0;
        for (std::size_t s = 0; s < 7; ++s) {
            if (cell[s]->color().a > unlit.a + 1e-3f)
                lit |= 1u << s;
        }
        char c = ' ';
        for (int d = 0; d < 10; ++d) {
            if (kDigits[d] == lit)
                c = static_cast<char>('0' + d);
        }
        if (lit == kMinus)
            c = '-';
        out += c;
    }
    return out;
}

void SegmentDisplay::refresh(bool always)
{
    auto const& text = source->text();
    rt::Color color = source->color();
    if (fade)
        color.a *= fade->color().a;
    if (!always && text == m_text && color == m_color)
        return;
    m_text = text;
    m_color = color;
    std::size_t n = cells.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Right-aligned: the last character goes into the last cell.
        std::size_t from_end = n - 1 - i;
        char c = from_end < text.size() ? text[text.size() - 1 - from_end] : ' ';
        unsigned lit = segments_of(c);
        for (std::size_t s = 0; s < 7; ++s)
            cells[i][s]->set_color((lit >> s) & 1u ? color : unlit);
    }
}

SegmentDisplay& build_segment_display(rt::SceneObject& parent, rt::Text& source, int count, SegmentStyle const& style)
{
    auto& display = parent.add_component<SegmentDisplay>();
    display.source = source;
    source.set_enabled(false);
    float w = style.cell.x, h = style.cell.y, t = style.thickness;
    float total = static_cast<float>(count) * w + static_cast<float>(count - 1) * style.gap;
    // Segment boxes in a cell's space: horizontals lie on three rows, verticals on two columns,
    // each a pill whose round ends stop short of the corner it shares with a neighbour; an inset of
    // 0.32 of the thickness leaves a gap of about a sixth of it between the two ends.
    float inset = t * 0.32f;
    float hx = w - t - 2 * inset, vy = (h - t) / 2 - 2 * inset;
    struct Box {
        rt::Vec2 at;
        rt::Vec2 size;
    };
    Box const boxes[7] = {
        { { 0, (h - t) / 2 }, { hx, t } },             // a
        { { (w - t) / 2, (h - t) / 4 }, { t, vy } },   // b
        { { (w - t) / 2, -(h - t) / 4 }, { t, vy } },  // c
        { { 0, -(h - t) / 2 }, { hx, t } },            // d
        { { -(w - t) / 2, -(h - t) / 4 }, { t, vy } }, // e
        { { -(w - t) / 2, (h - t) / 4 }, { t, vy } },  // f
        { { 0, 0 }, { hx, t } },                       // g
    };
    char const* names[7] = { "a", "b", "c", "d", "e", "f", "g" };
    for (int i = 0; i < count; ++i) {
        float x = -total / 2 + w / 2 + static_cast<float>(i) * (w + style.gap);
        auto& cell = make_object(parent, "Cell " + std::to_string(i), { x, 0 }, style.cell);
        SegmentDisplay::Cell refs;
        for (std::size_t s = 0; s < 7; ++s) {
            auto& segment = make_rounded(cell, names[s], boxes[s].at, boxes[s].size, display.unlit, t / 2);
            segment.set_raycast_target(false);
            refs[s] = segment;
        }
        display.cells.push_back(refs);
    }
    return display;
}

}

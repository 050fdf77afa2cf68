/*
 * Keeps a colour and a remembered hue and saturation in step, in two directions. Setting red,
 * green or blue goes through set_color(), which updates the memory from the colour; setting hue,
 * saturation or value goes through rebuild(), which makes the colour from the memory.
 */
#include "runtime/ui/BufferedColor.h"

#include "runtime/ui/Hsv.h"

#include <algorithm>

namespace rt {

namespace {

float unit(float x) { return std::clamp(x, 0.0f, 1.0f); }

}

BufferedColor::BufferedColor(Color color) { set_color(color); }

BufferedColor::BufferedColor(Color color, BufferedColor const& earlier)
    : m_hue(earlier.m_hue)
    , m_saturation(earlier.m_saturation)
{
    // Overwrites the copied hue and saturation only where the new colour determines them.
    set_color(color);
}

float BufferedColor::value() const { return std::max({ m_color.r, m_color.g, m_color.b }); }

void BufferedColor::set_color(Color c)
{
    m_color = { unit(c.r), unit(c.g), unit(c.b), unit(c.a) };
    Hsv hsv = to_hsv(m_color);
    // Black tells neither hue nor saturation; a grey tells its saturation (0) but no hue.
    if (hsv.v <= 0)
        return;
    m_saturation = hsv.s;
    if (hsv.s > 0)
        m_hue = hsv.h;
}

void BufferedColor::set_red(float r) { set_color({ r, m_color.g, m_color.b, m_color.a }); }
void BufferedColor::set_green(float g) { set_color({ m_color.r, g, m_color.b, m_color.a }); }
void BufferedColor::set_blue(float b) { set_color({ m_color.r, m_color.g, b, m_color.a }); }
// Bypasses set_color() because alpha has no bearing on hue or saturation.
void BufferedColor::set_alpha(float a) { m_color.a = unit(a); }

void BufferedColor::set_hue(float h)
{
    m_hue = unit(h);
    // value() still reads the old colour here, so the brightness carries over.
    rebuild(value());
}

void BufferedColor::set_saturation(float s)
{
    m_saturation = unit(s);
    rebuild(value());
}

void BufferedColor::set_value(float v) { rebuild(unit(v)); }

void BufferedColor::rebuild(float v) { m_color = from_hsv({ m_hue, m_saturation, v }, m_color.a); }

}

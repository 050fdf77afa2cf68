#pragma once

#include "runtime/math/Math.h"

namespace rt {

// A colour together with the hue and saturation last seen or set, so that a picker keeps them
// while the colour itself no longer tells them: black (value 0) has neither, a grey (saturation 0)
// has no hue. Dragging the value down to 0 and up again comes back to the same hue and saturation.
//
// The colour is the truth for red, green, blue, value (its largest channel) and alpha; hue() and
// saturation() are the remembered ones. Setting hue, saturation or value rebuilds the colour from
// the three; setting the colour or a channel takes up the colour's own hue and saturation where it
// has them. Every input is clamped to 0..1.
class BufferedColor {
public:
    // Opaque black with hue and saturation 0.
    BufferedColor() = default;
    explicit BufferedColor(Color);
    // `color`, remembering `earlier`'s hue and saturation where `color` leaves them open.
    BufferedColor(Color color, BufferedColor const& earlier);

    Color color() const { return m_color; }
    float red() const { return m_color.r; }
    float green() const { return m_color.g; }
    float blue() const { return m_color.b; }
    float alpha() const { return m_color.a; }
    float hue() const { return m_hue; }
    float saturation() const { return m_saturation; }
    float value() const;

    void set_color(Color);
    void set_red(float);
    void set_green(float);
    void set_blue(float);
    void set_alpha(float);
    void set_hue(float);
    void set_saturation(float);
    void set_value(float);

    bool operator==(BufferedColor const&) const = default;

private:
    void rebuild(float value);

    Color m_color { 0, 0, 0, 1 };
    float m_hue { 0 };
    float m_saturation { 0 };
};

}

/*
 * Keeps the picker's pictures, markers, value texts and hex field in step with its colour and
 * mode. After each frame's updates, refresh compares the picker with what was last shown and
 * redraws only what the change touches, which depends on lightweightMode. The hex field also works
 * the other way: typed text that parses goes into the picker's core and back through take. The
 * last accepted text is shared by both directions, so a refused edit can be undone.
 */
#include "content/panel/PickerView.h"

#include "runtime/scene/SceneObject.h"
#include "runtime/ui/TintPickerCore.h"
#include "settings/TintPicker.h"

#include <cmath>
#include <cstdio>

namespace content {

namespace {

char const* component_name(rt::PickerComponent c)
{
    switch (c) {
    case rt::PickerComponent::Hue:
        return "Hue";
    case rt::PickerComponent::Saturation:
        return "Sat";
    case rt::PickerComponent::Value:
        return "Val";
    // Components without a case here have no name, and mode_name leaves their side of the sign
    // blank.
    default:
        return "";
    }
}

bool is_hex_digit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// What a slider's value reads: channels 0..255, hue in degrees, the rest in per cent.
std::string value_text(rt::PickerComponent c, float v)
{
    // Values are rounded to the nearest whole number, not cut: a channel at 0.5 is 127.5 and reads
    // 128, and a hue at 0.5 reads 180 degrees.
    char text[16];
    switch (c) {
    case rt::PickerComponent::Red:
    case rt::PickerComponent::Green:
    case rt::PickerComponent::Blue:
        std::snprintf(text, sizeof text, "%d", static_cast<int>(std::lround(v * 255)));
        break;
    case rt::PickerComponent::Hue:
        std::snprintf(text, sizeof text, "%d\u00b0", static_cast<int>(std::lround(v * 360)));
        break;
    default:
        std::snprintf(text, sizeof text, "%d%%", static_cast<int>(std::lround(v * 100)));
        break;
    }
    return text;
}

}

std::string PickerView::mode_name(rt::MainPickingMode mode)
{
    auto const& axes = rt::axes_of(mode);
    return std::string(component_name(axes.horizontal)) + " \u00d7 " + component_name(axes.vertical);
}

// Tells whether the text could still grow into a colour, so half-typed input passes: an empty
// field, "#" and "#12" do, "12" and "#1g" don't. Nine characters are the sign and eight digits.
bool PickerView::hex_prefix(std::string_view text)
{
    if (text.empty())
        return true;
    if (text.front() != '#' || text.size() > 9)
        return false;
    for (char c : text.substr(1)) {
        if (!is_hex_digit(c))
            return false;
    }
    return true;
}

void PickerView::hex_changed(std::string const& text)
{
    // A refused edit is replaced by the last accepted text, and the picker isn't touched.
    if (!hex_prefix(text)) {
        hex->set_text(m_hex_accepted);
        return;
    }
    m_hex_accepted = text;
    // Only six or eight digits after the sign reach the picker; shorter text stays in the field
    // and leaves the colour alone.
    if (text.size() == 7 || text.size() == 9) {
        rt::TintPickerCore core = picker->core();
        if (core.set_hex(text))
            picker->take(core);
    }
}

void PickerView::hex_entered(std::string const& text)
{
    rt::TintPickerCore core = picker->core();
    // Text that set_hex turns down leaves the picker as it was, so the field falls back to the
    // current colour.
    if (core.set_hex(text))
        picker->take(core);
    // The field shows the colour as the picker writes it, whatever was typed.
    m_hex_accepted = picker->core().hex();
    hex->set_text(m_hex_accepted);
}

void PickerView::on_enable()
{
    m_shown_colour.reset();
    m_shown_mode.reset();
    m_square_third.reset();
    // Forced, because on_disable took the pictures away and an unchanged colour would otherwise
    // leave them missing.
    refresh(true);
}

void PickerView::on_disable()
{
    square->set_picture(nullptr);
    main_slider->set_picture(nullptr);
    for (auto& slider : sliders)
        slider->set_picture(nullptr);
    m_shown_colour.reset();
    m_shown_mode.reset();
    m_square_third.reset();
}

void PickerView::late_update() { refresh(false); }

// The area's local position is where its pivot lies, so the marker must share the area's parent.
// With the pivot at 0.5, x 100 and width 200, a value of 0.75 lands at 100 + 0.25 * 200 = 150.
void PickerView::place_marker(rt::SceneObject& marker, rt::SceneObject const& area, rt::Vec2 at)
{
    auto const& r = area.rect();
    rt::Vec3 centre = area.transform().local_position();
    float x = centre.x + (at.x - r.pivot.x) * r.width;
    float y = centre.y + (at.y - r.pivot.y) * r.height;
    marker.transform().set_local_position({ x, y, 0 });
}

void PickerView::refresh(bool always)
{
    TintPicker& p = *picker;
    if (!always && m_shown_colour == p.bufferedColor && m_shown_mode == p.mode)
        return;
    rt::TintPickerCore core = p.core();
    auto look = lightweightMode ? rt::PictureLook::Standard : rt::PictureLook::Live;
    auto const& axes = core.axes();

    // The square changes only with the mode and the component it leaves to the main slider.
    float third = lightweightMode ? 0.0f : core.main_slider();
    // In lightweight mode the third component is held at 0, so there only a forced refresh or a
    // new mode rebuilds the square. Otherwise a drag inside the square leaves its picture alone,
    // and a move of the main slider redraws it.
    if (always || m_shown_mode != p.mode || m_square_third != third) {
        square->set_picture(core.square_picture(kSquarePixels, kSquarePixels, look));
        main_slider->set_picture(core.slider_picture(axes.slider, 2, kSliderPixels, rt::Orientation::Vertical, look));
        ++m_square_builds;
        m_square_third = third;
    } else if (!lightweightMode) {
        main_slider->set_picture(core.slider_picture(axes.slider, 2, kSliderPixels, rt::Orientation::Vertical, look));
    }
    // Live sliders are drawn again on every colour change; lightweight ones keep their pictures
    // until the mode changes, and only their markers and texts move.
    if (always || !lightweightMode || m_shown_mode != p.mode) {
        for (std::size_t i = 0; i < kSliders.size(); ++i) {
            bool alpha = kSliders[i] == rt::PickerComponent::Alpha;
            sliders[i]->set_picture(core.slider_picture(kSliders[i], alpha ? kAlphaSliderPixels : kSliderPixels,
                alpha ? kAlphaSliderThickness : 2, rt::Orientation::Horizontal, look));
        }
        ++m_slider_builds;
    }

    place_marker(*square_marker, square->object(), core.square_point());
    square_marker_fill->set_color(core.opaque_color());
    place_marker(*main_marker, main_slider->object(), { 0.5f, core.main_slider() });
    for (std::size_t i = 0; i < kSliders.size(); ++i) {
        float v = core.component(kSliders[i]);
        place_marker(*slider_markers[i], sliders[i]->object(), { v, 0.5f });
        values[i]->set_text(value_text(kSliders[i], v));
    }
    swatch_opaque->set_color(core.opaque_color());
    swatch_alpha->set_color(core.color());
    // While someone is typing, the field is left alone, or a half-typed "#12" would be overwritten
    // by the full colour.
    if (!hex->editing()) {
        m_hex_accepted = core.hex();
        hex->set_text(m_hex_accepted);
    }
    mode_label->set_text(mode_name(p.mode));

    // Recorded last, since the tests above need the mode that was shown before this refresh.
    m_shown_colour = p.bufferedColor;
    m_shown_mode = p.mode;
}

}

#pragma once

#include "runtime/math/Math.h"
#include "runtime/scene/Component.h"
#include "runtime/scene/Ref.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/ui/BufferedColor.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/InputField.h"
#include "runtime/ui/MainPickingMode.h"
#include "runtime/ui/Text.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

class TintPicker;

namespace content {

// What the colour picker shows: the picking square and the sliders with their pictures, the
// markers on them, the preview swatch with and without alpha, the hex text, the slider values and
// the mode drop-down's label. It sits on the picker's object after TintPicker, so its pictures are
// made when it is enabled, after the picker has chosen its colour and mode, and released when it
// is disabled. After the frame's updates (the drags) and animators it makes again the pictures
// that the colour or the mode changed, so the square and sliders follow a drag every frame.
//
// The hex field takes "#" and hex digits only: a character typed that is neither (or a "#" after
// the first place, or a tenth character) is refused and the text stays as it was. A complete text
// ("#RRGGBB" or "#RRGGBBAA") sets the colour as it is typed; ending the edit on anything else puts
// the picker's colour back into the field, and the colour stays.
class PickerView : public rt::ComponentOf<PickerView> {
public:
    // The sliders in this order.
    static constexpr std::array<rt::PickerComponent, 7> kSliders { rt::PickerComponent::Red, rt::PickerComponent::Green,
        rt::PickerComponent::Blue, rt::PickerComponent::Hue, rt::PickerComponent::Saturation, rt::PickerComponent::Value,
        rt::PickerComponent::Alpha };
    // Picture sizes: the square's side, and a slider's length in pixels (the back end scales them
    // smoothly to their places).
    static constexpr int kSquarePixels = 256;
    static constexpr int kSliderPixels = 256;
    static constexpr int kAlphaSliderPixels = 512;
    static constexpr int kAlphaSliderThickness = 24;

    rt::Ref<TintPicker> picker { "picker" };
    rt::Ref<rt::Image> square { "square" };
    rt::Ref<rt::SceneObject> square_marker { "square_marker" };
    rt::Ref<rt::Image> square_marker_fill { "square_marker_fill" };
    rt::Ref<rt::Image> main_slider { "main_slider" };
    rt::Ref<rt::SceneObject> main_marker { "main_marker" };
    std::array<rt::Ref<rt::Image>, 7> sliders;
    std::array<rt::Ref<rt::SceneObject>, 7> slider_markers;
    std::array<rt::Ref<rt::Text>, 7> values;
    rt::Ref<rt::Image> swatch_opaque { "swatch_opaque" };
    rt::Ref<rt::Image> swatch_alpha { "swatch_alpha" };
    rt::Ref<rt::InputField> hex { "hex" };
    rt::Ref<rt::Text> mode_label { "mode_label" };
    // Draws the pictures in their standard form (fixed colours), so that they need not be made
    // again while the colour changes.
    bool lightweightMode { false };

    // The areas were placed anew (the canvas changed shape): the markers go to their places on
    // them at the next refresh.
    void areas_moved() { m_shown_colour.reset(); }

    // The hex field's edit events.
    void hex_changed(std::string const& text);
    void hex_entered(std::string const& text);

    // What a mode's drop-down entry reads ("Val \u00d7 Hue" for VH: across, then up).
    static std::string mode_name(rt::MainPickingMode);
    // Whether a text could still become a hex colour as it is typed: "#" then at most eight hex digits.
    static bool hex_prefix(std::string_view);

    // How many times the square's picture and a slider's picture were made, for tests.
    int square_builds() const { return m_square_builds; }
    int slider_builds() const { return m_slider_builds; }

protected:
    void on_enable() override;
    void on_disable() override;
    void late_update() override;

private:
    void refresh(bool always);
    void place_marker(rt::SceneObject& marker, rt::SceneObject const& area, rt::Vec2 at);

    std::optional<rt::BufferedColor> m_shown_colour;
    std::optional<rt::MainPickingMode> m_shown_mode;
    std::optional<float> m_square_third; // the component the square's picture was drawn with
    std::string m_hex_accepted;
    int m_square_builds { 0 };
    int m_slider_builds { 0 };
};

}

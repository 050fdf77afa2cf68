#pragma once

#include <array>
#include <cstddef>

namespace rt {

// What a colour picker's sliders and picking square drive.
enum class PickerComponent { Red, Green, Blue, Hue, Saturation, Value, Alpha };

// Which two of hue (H), saturation (S) and value (V) the picking square spans: the first letter
// runs along the square from left to right, the second from bottom to top, and the main slider
// drives the third. The numbers 0..5 are the modes' stored and bound values.
enum class MainPickingMode { HS = 0, HV = 1, SH = 2, SV = 3, VH = 4, VS = 5 };

struct PickingAxes {
    MainPickingMode mode;
    PickerComponent horizontal;
    PickerComponent vertical;
    PickerComponent slider;
};

inline constexpr std::array<PickingAxes, 6> kPickingAxes { {
    { MainPickingMode::HS, PickerComponent::Hue, PickerComponent::Saturation, PickerComponent::Value },
    { MainPickingMode::HV, PickerComponent::Hue, PickerComponent::Value, PickerComponent::Saturation },
    { MainPickingMode::SH, PickerComponent::Saturation, PickerComponent::Hue, PickerComponent::Value },
    { MainPickingMode::SV, PickerComponent::Saturation, PickerComponent::Value, PickerComponent::Hue },
    { MainPickingMode::VH, PickerComponent::Value, PickerComponent::Hue, PickerComponent::Saturation },
    { MainPickingMode::VS, PickerComponent::Value, PickerComponent::Saturation, PickerComponent::Hue },
} };

constexpr PickingAxes const& axes_of(MainPickingMode mode) { return kPickingAxes[static_cast<std::size_t>(mode)]; }

namespace detail {

constexpr bool picking_axes_are_consistent()
{
    for (std::size_t i = 0; i < kPickingAxes.size(); ++i) {
        auto const& a = kPickingAxes[i];
        if (static_cast<std::size_t>(a.mode) != i)
            return false;
        // The three are hue, saturation and value, each once.
        int seen = 0;
        for (auto c : { a.horizontal, a.vertical, a.slider }) {
            if (c != PickerComponent::Hue && c != PickerComponent::Saturation && c != PickerComponent::Value)
                return false;
            seen |= 1 << static_cast<int>(c);
        }
        if (seen != ((1 << static_cast<int>(PickerComponent::Hue)) | (1 << static_cast<int>(PickerComponent::Saturation)) | (1 << static_cast<int>(PickerComponent::Value))))
            return false;
    }
    return true;
}

}

static_assert(detail::picking_axes_are_consistent(), "each mode's row sits at its number and spans H, S and V once each");
static_assert(axes_of(MainPickingMode::SH).horizontal == PickerComponent::Saturation && axes_of(MainPickingMode::SH).vertical == PickerComponent::Hue);
static_assert(axes_of(MainPickingMode::VH).horizontal == PickerComponent::Value && axes_of(MainPickingMode::VH).slider == PickerComponent::Saturation);

}

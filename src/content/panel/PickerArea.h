#pragma once

#include "runtime/scene/Component.h"
#include "runtime/scene/Ref.h"
#include "runtime/ui/MainPickingMode.h"
#include "runtime/ui/PointerReceiver.h"
#include "runtime/ui/TintPickerCore.h"

class TintPicker;

namespace content {

// A part of the colour picker that a finger or the mouse drags on: the picking square (the two
// components of the picker's mode) or one slider (a component of its own, or the main slider,
// which drives the component the square leaves out). Pressing picks at the pointer at once, and
// every frame until the press ends the pointer picks again, wherever it has moved (a drag that
// leaves the area keeps picking at its edge). The area is its object's rectangle.
class PickerArea
    : public rt::ComponentOf<PickerArea>
    , public rt::PointerReceiver {
public:
    enum class Drives { Square, MainSlider, Component };

    rt::Ref<TintPicker> picker { "picker" };
    Drives drives { Drives::Square };
    // For Drives::Component.
    rt::PickerComponent component { rt::PickerComponent::Red };
    rt::Orientation orientation { rt::Orientation::Horizontal };

    bool dragging() const { return m_dragging; }

    void pointer_down() override;
    void pointer_up() override;

    // Where a canvas point falls on the area, 0..1 each way from its bottom-left corner.
    rt::Vec2 position_of(rt::Vec2 canvas_point) const;

protected:
    void update() override;
    void on_disable() override { m_dragging = false; }

private:
    void pick();

    bool m_dragging { false };
};

}

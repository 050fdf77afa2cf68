#pragma once

#include "runtime/scene/Component.h"
#include "runtime/scene/Ref.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"

class TintPicker;
class TP_ExampleScript;

// The colour panel's controller: it fills the preview of the current board, lays out the two side
// entries after the board's arrangement, and copies the edited side's preview colour into the
// board's miniature every frame.
//
// Callbacks: when its object wakes it publishes `instance`; when it is enabled (as the panel's
// content becomes active) it runs the enable step, which may add the swatch bridges, whose own
// enable steps run at once; every frame it runs the copy step. The scene activates it before the
// picker, so that the picker's choice of colour comes after the bridges'.
class ColorPickerHandler : public rt::ComponentOf<ColorPickerHandler> {
public:
    static rt::Ref<ColorPickerHandler> instance;

    rt::Ref<TintPicker> fcp { "fcp" };
    // The preview's swatches, named "SB1_BLUE" and "SB1_RED": each has an image and, on boards 1,
    // 2 and 5, a TP_ExampleScript.
    rt::Ref<rt::SceneObject> BlueImage { "BlueImage" };
    rt::Ref<rt::SceneObject> RedImage { "RedImage" };
    // The preview's scores on boards 1, 2 and 5.
    rt::Ref<rt::Text> BlueScoreText { "BlueScoreText" };
    rt::Ref<rt::Text> RedScoreText { "RedScoreText" };
    // The preview's coloured digits on boards 3 and 4, named "blue_image_counteSB3_SB4" and
    // "red_image_counteSB3_SB4": each has a text label and a TP_Text.
    rt::Ref<rt::SceneObject> DigitalFont_Blue { "DigitalFont_Blue" };
    rt::Ref<rt::SceneObject> DigitalFont_Red { "DigitalFont_Red" };
    // The preview's score text on board 4.
    rt::Ref<rt::Text> CustomFontBlue { "CustomFontBlue" };
    rt::Ref<rt::Text> CustomFontRed { "CustomFontRed" };
    // The preview's team names.
    rt::Ref<rt::Text> BlueText { "BlueText" };
    rt::Ref<rt::Text> RedText { "RedText" };
    // Exactly one is active: the side being edited.
    rt::Ref<rt::SceneObject> BlueSide { "BlueSide" };
    rt::Ref<rt::SceneObject> RedSide { "RedSide" };
    // The miniatures' side images of boards 1 and 2 and score labels of boards 3 and 4.
    rt::Ref<rt::Image> SB1miniBLUE { "SB1miniBLUE" };
    rt::Ref<rt::Image> SB1miniRED { "SB1miniRED" };
    rt::Ref<rt::Image> SB2miniBLUE { "SB2miniBLUE" };
    rt::Ref<rt::Image> SB2miniRED { "SB2miniRED" };
    rt::Ref<rt::Text> SB3miniBlue { "SB3miniBlue" };
    rt::Ref<rt::Text> SB3miniRed { "SB3miniRed" };
    rt::Ref<rt::Text> SB4miniBlue { "SB4miniBlue" };
    rt::Ref<rt::Text> SB4miniRed { "SB4miniRed" };
    // The two side entries; their places follow the board's arrangement of its sides.
    rt::Ref<rt::SceneObject> Position1 { "Position1" };
    rt::Ref<rt::SceneObject> position2 { "position2" };

    void SetBlueSideON();
    void SetRedSideON();
    // Fills the preview (names, scores, swatch colours) from the current board.
    void dataUpdate();

    // The bridge on a swatch that is not being removed, or nullptr.
    static TP_ExampleScript* bridge_on(rt::SceneObject&);

protected:
    void awake() override;
    void on_enable() override;
    void update() override;
    void on_destroy() override;

private:
    enum class Layout { Board1, Boards2To4 };
    void lay_out_entries(rt::SceneObject& full_size_blue_half, Layout);
};

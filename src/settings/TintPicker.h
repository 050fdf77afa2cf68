#pragma once

#include "runtime/math/Math.h"
#include "runtime/scene/Component.h"
#include "runtime/scene/Ref.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/ui/BufferedColor.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/MainPickingMode.h"
#include "runtime/ui/Text.h"
#include "runtime/ui/TintPickerCore.h"

#include <optional>

// The colour panel's picker: the colour being picked (a BufferedColor, so that hue and saturation
// survive a value or saturation of 0) and the picking mode, with the app's rules for the colour it
// starts from and for keeping the colours of boards 1 and 2. The square, the sliders, the hex
// field and the mode drop-down are scene controls on the picker's object that work through core()
// and take(); they build their pictures when they are enabled, after this component (content puts
// them after it on the object).
//
// Callbacks:
// - on creation the picker holds pure blue, as startingColor and as its colour;
// - when enabled: the mode (SH on boards 3 and 4, VH otherwise), then GetColor(), which picks the
//   edited side's colour. The scene enables the picker after the panel's controller and bridges,
//   so that this choice is the one the panel starts from;
// - before its first frame it publishes `instance`, and changes nothing else: the bridges' enable
//   steps, which reach the picker through `instance`, do nothing until then;
// - when disabled on board 1 or 2 it stores the colours of that board's two miniature side images.
class TintPicker : public rt::ComponentOf<TintPicker> {
public:
    static rt::Ref<TintPicker> instance;

    // The side objects whose active flag tells the edited side: the panel controller's BlueSide and
    // RedSide.
    rt::Ref<rt::SceneObject> Blue { "Blue" };
    rt::Ref<rt::SceneObject> Red { "Red" };
    // The miniatures' side images of boards 1 and 2 and score labels of boards 3 and 4.
    rt::Ref<rt::Image> miniSb1Blue { "miniSb1Blue" };
    rt::Ref<rt::Image> minisb1Red { "minisb1Red" };
    rt::Ref<rt::Image> miniSb2Blue { "miniSb2Blue" };
    rt::Ref<rt::Image> minisb2Red { "minisb2Red" };
    rt::Ref<rt::Text> SB3Blue { "SB3Blue" };
    rt::Ref<rt::Text> SB3Red { "SB3Red" };
    rt::Ref<rt::Text> SB4Blue { "SB4Blue" };
    rt::Ref<rt::Text> SB4Red { "SB4Red" };
    // The preview's score labels of boards 3 and 4.
    rt::Ref<rt::Text> SB3_4_Blue { "SB3_4_Blue" };
    rt::Ref<rt::Text> SB3_4_Red { "SB3_4_Red" };

    rt::Color startingColor { 0, 0, 1, 1 };
    rt::BufferedColor bufferedColor { rt::Color { 0, 0, 1, 1 } };
    rt::MainPickingMode mode { rt::MainPickingMode::HS };

    // The property `color`: the colour of bufferedColor.
    rt::Color color() const { return bufferedColor.color(); }
    void set_color(rt::Color c) { bufferedColor.set_color(c); }

    void ChangeMode(rt::MainPickingMode);
    // Chooses the colour the edited side starts from (see the .cpp for the table).
    void GetColor();

    // Each loads one side's current miniature colour: it becomes startingColor and the colour.
    void SB1DefaultColorBlue();
    void SB1DefaultColorRed();
    void SB2DefaultColorBlue();
    void SB2DefaultColorRed();
    void SB3DefaultColorBlue();
    void SB3DefaultColorRed();
    void SB4DefaultColorBlue();
    void SB4DefaultColorRed();

    // The picking core over this picker's colour and mode, for the scene controls; take() keeps
    // what a control picked with it.
    rt::TintPickerCore core() const;
    void take(rt::TintPickerCore const&);

protected:
    void on_enable() override;
    void start() override;
    void on_disable() override;
    void on_destroy() override;

private:
    void start_from(rt::Color);
    void store_board(int board);

    // The colours of the current board's two miniature side images as the picker was switched on,
    // by side (blue, red): a side still showing it at the end was not edited, and a side that was
    // never stored is then left unstored.
    std::optional<rt::Color> m_opened_blue;
    std::optional<rt::Color> m_opened_red;
    int m_opened_board { 0 };
};

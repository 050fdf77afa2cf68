/*
 * Keeps the colour panel's preview in step with the current board and carries colours between that
 * preview and the miniature. Enabling the panel loads names, scores and colours, places the two
 * side entries and picks the widgets that suit the board: swatches with bridges, or coloured
 * digits on boards 3 and 4. From then on update() runs the other way, writing the edited side's
 * preview colour to the miniature each frame, so the loading has to come before the first copy.
 */
#include "settings/ColorPickerHandler.h"

#include "chooser/all_teams_names.h"
#include "chooser/miniscoreboard1.h"
#include "chooser/miniscoreboard2.h"
#include "chooser/miniscoreboard3.h"
#include "chooser/miniscoreboard4.h"
#include "core/GameController.h"
#include "core/Keys.h"
#include "core/MatchSeam.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SoleInstance.h"
#include "runtime/store/PrefStore.h"
#include "settings/TP_ExampleScript.h"
#include "settings/TP_Text.h"
#include "settings/TeamColours.h"
#include "settings/TintPicker.h"

#include <string>

rt::Ref<ColorPickerHandler> ColorPickerHandler::instance { "ColorPickerHandler.instance" };

namespace {

// The side entries' places: the upper one is for the side in the left half of the board.
constexpr rt::Vec3 kUpperEntry { 168, -122, 0 };
constexpr rt::Vec3 kLowerEntry { 168, -332, 0 };
// Board 1's upper place when its sides are swapped sits a little higher than the others'.
constexpr rt::Vec3 kUpperEntryBoard1Swapped { 168, -113.4f, 0 };
// A full-size blue half at this local x or more stands in the right half: the sides are swapped.
constexpr float kSwappedFromX = 300;

// Board numbers start at 1, while the controller's ScoreBoards list is indexed from 0: board 2 is
// at(1).
int current_board() { return all_teams_names::instance->currentIndex; }

// Throws when the object has no image, so callers can use the result without a null check; the two
// helpers below do the same for their component types.
rt::Image& image_of(rt::SceneObject& object)
{
    auto* image = object.get_component<rt::Image>();
    if (!image)
        throw rt::MissingReference("Image on \"" + object.name() + "\"");
    return *image;
}

rt::Text& label_of(rt::SceneObject& object)
{
    auto* label = object.get_component<rt::Text>();
    if (!label)
        throw rt::MissingReference("Text on \"" + object.name() + "\"");
    return *label;
}

TP_Text& text_bridge_of(rt::SceneObject& object)
{
    auto* bridge = object.get_component<TP_Text>();
    if (!bridge)
        throw rt::MissingReference("TP_Text on \"" + object.name() + "\"");
    return *bridge;
}

// Enables the bridge of the edited side and disables the other, in that order.
void switch_bridges(rt::Component* on, rt::Component* off)
{
    // Either pointer may be null, as a swatch can be without a bridge.
    if (on)
        on->set_enabled(true);
    if (off)
        off->set_enabled(false);
}

}

void ColorPickerHandler::awake() { rt::claim_instance(instance, *this); }

void ColorPickerHandler::on_destroy() { rt::release_instance(instance, *this); }

TP_ExampleScript* ColorPickerHandler::bridge_on(rt::SceneObject& swatch)
{
    for (auto& c : swatch.components()) {
        // A bridge already marked as removed can still be met in the list, and counts as absent,
        // so that on_enable() adds a new one instead of relying on it.
        if (auto* bridge = dynamic_cast<TP_ExampleScript*>(c.get()); bridge && !bridge->removed())
            return bridge;
    }
    return nullptr;
}

// The new side goes on before the old one goes off, so both are active for a moment between the
// two calls.
void ColorPickerHandler::SetBlueSideON()
{
    BlueSide->set_active(true);
    RedSide->set_active(false);
}

void ColorPickerHandler::SetRedSideON()
{
    RedSide->set_active(true);
    BlueSide->set_active(false);
}

// Names come from the store and scores from the match seam, but colours are read back from the
// miniature: from side images on boards 1 and 2, and from score labels on boards 3 and 4. A board
// number outside 1 to 5 leaves the preview as it was.
void ColorPickerHandler::dataUpdate()
{
    rt::PrefStore& store = prefs();
    // The preview shows each side's score as the match seam gives it, in the miniatures' plain
    // decimal.
    auto score_text = [&store](std::int32_t board, match::Side side) {
        return std::to_string(match::score(*GameController::instance, store, board, side));
    };
    switch (current_board()) {
    case 1: {
        BlueText->set_text(store.get_string(keys::B1BlueTeamName));
        RedText->set_text(store.get_string(keys::B1RedTeamName));
        BlueScoreText->set_text(score_text(1, match::Side::Blue));
        RedScoreText->set_text(score_text(1, match::Side::Red));
        image_of(*BlueImage).set_color(SB1miniBLUE->color());
        image_of(*RedImage).set_color(SB1miniRED->color());
        break;
    }
    case 2: {
        BlueText->set_text(store.get_string(keys::B2BlueTeamName));
        RedText->set_text(store.get_string(keys::B2RedTeamName));
        BlueScoreText->set_text(score_text(2, match::Side::Blue));
        RedScoreText->set_text(score_text(2, match::Side::Red));
        image_of(*BlueImage).set_color(SB2miniBLUE->color());
        image_of(*RedImage).set_color(SB2miniRED->color());
        break;
    }
    case 3: {
        auto& mini = *miniscoreboard3::instance;
        BlueText->set_text(store.get_string(keys::B3BlueTeamName));
        RedText->set_text(store.get_string(keys::B3RedTeamName));
        label_of(*DigitalFont_Blue).set_text(score_text(3, match::Side::Blue));
        label_of(*DigitalFont_Red).set_text(score_text(3, match::Side::Red));
        image_of(*BlueImage).set_color(mini.B3BlueScoreText->color());
        image_of(*RedImage).set_color(mini.B3RedSCoreText->color());
        break;
    }
    case 4: {
        auto& mini = *miniscoreboard4::instance;
        BlueText->set_text(store.get_string(keys::B4BlueTeamName));
        RedText->set_text(store.get_string(keys::B4RedTeamName));
        CustomFontBlue->set_text(score_text(4, match::Side::Blue));
        CustomFontRed->set_text(score_text(4, match::Side::Red));
        image_of(*BlueImage).set_color(mini.B4BlueScoreText->color());
        image_of(*RedImage).set_color(mini.B4RedSCoreText->color());
        break;
    }
    case 5:
        // Only the names are filled here; scores and swatches keep what they last showed.
        BlueText->set_text(store.get_string(keys::B5BlueTeamName));
        RedText->set_text(store.get_string(keys::B5RedTeamName));
        break;
    default:
        break;
    }
}

// Puts the entry of the side in the left half on top. With the blue half at x = 299, Position1
// goes to y = -122 and position2 to y = -332. At x = 300 they trade places, and on board 1
// position2 then sits at y = -113.4.
void ColorPickerHandler::lay_out_entries(rt::SceneObject& full_size_blue_half, Layout layout)
{
    float x = full_size_blue_half.transform().local_position().x;
    // Not a number counts as swapped, as every comparison with it fails.
    if (x < kSwappedFromX) {
        Position1->transform().set_local_position(kUpperEntry);
        position2->transform().set_local_position(kLowerEntry);
    } else {
        position2->transform().set_local_position(layout == Layout::Board1 ? kUpperEntryBoard1Swapped : kUpperEntry);
        Position1->transform().set_local_position(kLowerEntry);
    }
}

// The enable step. The board is read again before each block, as a block may run code that
// changes it.
void ColorPickerHandler::on_enable()
{
    // Must come first: the swatch colours it loads are what the check for unset colours below
    // looks at.
    dataUpdate();

    // Replaces a swatch colour equal to kNoColour with plain blue or red. Only the preview changes
    // here; the miniature gets the new colour from update(), once that side is the one being
    // edited.
    auto paint_unset_swatches = [this] {
        auto& blue = image_of(*BlueImage);
        if (team_colours::same_colour(blue.color(), team_colours::kNoColour))
            blue.set_color(team_colours::kPureBlue);
        auto& red = image_of(*RedImage);
        if (team_colours::same_colour(red.color(), team_colours::kNoColour))
            red.set_color(team_colours::kPureRed);
    };
    GameController& controller = *GameController::instance;
    if (current_board() == 1) {
        controller.ScoreBoards.at(0).set_active(true);
        paint_unset_swatches();
        lay_out_entries(*miniscoreboard1::instance->ScoreBoard_BlueSide, Layout::Board1);
    }
    if (current_board() == 2) {
        controller.ScoreBoards.at(1).set_active(true);
        paint_unset_swatches();
        lay_out_entries(*miniscoreboard2::instance->ScoreBoard2_BlueSide, Layout::Boards2To4);
    }
    if (current_board() == 3)
        lay_out_entries(*miniscoreboard3::instance->ScoreBoard3_BlueSide, Layout::Boards2To4);
    if (current_board() == 4)
        lay_out_entries(*miniscoreboard4::instance->ScoreBoard4_BlueSide, Layout::Boards2To4);

    // Read once more, then kept, so the choice between digits and swatches rests on a single
    // value.
    int board = current_board();
    if (board == 3 || board == 4) {
        BlueScoreText->object().set_active(false);
        RedScoreText->object().set_active(false);
        DigitalFont_Blue->set_active(true);
        DigitalFont_Red->set_active(true);
        // Boards 3 and 4 take their colour from the digits' own text bridges, so the swatch
        // bridges are taken off.
        for (auto* swatch : { &*BlueImage, &*RedImage }) {
            if (auto* bridge = bridge_on(*swatch))
                bridge->remove();
        }
        // Overwrites the digit colours that dataUpdate() has just put on the swatches.
        image_of(*BlueImage).set_color(team_colours::kNoColour);
        image_of(*RedImage).set_color(team_colours::kNoColour);
    } else {
        DigitalFont_Blue->set_active(false);
        DigitalFont_Red->set_active(false);
        BlueScoreText->object().set_active(true);
        RedScoreText->object().set_active(true);
        // The blue swatch answers for both, since this method adds and removes the two bridges as
        // a pair. The check keeps a repeated enable from adding a second bridge.
        if (!bridge_on(*BlueImage)) {
            BlueImage->add_component<TP_ExampleScript>();
            RedImage->add_component<TP_ExampleScript>();
        }
    }
}

// The copy step: only the edited side's bridges run, and its preview colour goes to the miniature.
void ColorPickerHandler::update()
{
    // One read serves both sides, so a colour is copied to the miniature of the board that was
    // current when the step began.
    int board = current_board();
    if (BlueSide->active_self()) {
        // A blue swatch without a bridge skips the switch for both swatches, which is the case on
        // boards 3 and 4 after on_enable().
        if (auto* blue = bridge_on(*BlueImage))
            switch_bridges(blue, bridge_on(*RedImage));
        if (DigitalFont_Blue->active_self())
            switch_bridges(&text_bridge_of(*DigitalFont_Blue), &text_bridge_of(*DigitalFont_Red));
        // Boards 1 and 2 copy the swatch image's colour, boards 3 and 4 the digit label's. Board 5
        // matches no branch, so nothing is copied for it.
        if (board == 1)
            SB1miniBLUE->set_color(image_of(*BlueImage).color());
        else if (board == 2)
            SB2miniBLUE->set_color(image_of(*BlueImage).color());
        else if (board == 3)
            SB3miniBlue->set_color(label_of(*DigitalFont_Blue).color());
        else if (board == 4)
            SB4miniBlue->set_color(label_of(*DigitalFont_Blue).color());
    }
    // Tested separately from the blue side, not as its alternative: if both sides are active, both
    // colours are copied and the red bridges end up enabled.
    if (RedSide->active_self()) {
        // Here the blue bridge is disabled before the red one is enabled, the reverse of the order
        // in switch_bridges(), so the two bridges are not both left enabled between the calls.
        if (auto* blue = bridge_on(*BlueImage)) {
            blue->set_enabled(false);
            if (auto* red = bridge_on(*RedImage))
                red->set_enabled(true);
        }
        if (DigitalFont_Red->active_self()) {
            text_bridge_of(*DigitalFont_Blue).set_enabled(false);
            text_bridge_of(*DigitalFont_Red).set_enabled(true);
        }
        if (board == 1)
            SB1miniRED->set_color(image_of(*RedImage).color());
        else if (board == 2)
            SB2miniRED->set_color(image_of(*RedImage).color());
        else if (board == 3)
            SB3miniRed->set_color(label_of(*DigitalFont_Red).color());
        else if (board == 4)
            SB4miniRed->set_color(label_of(*DigitalFont_Red).color());
    }
}

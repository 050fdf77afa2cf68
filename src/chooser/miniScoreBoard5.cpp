/*
 * Fills board 5's miniature from two sources: match::score decides whether a side's third tile
 * stands open, while the digits come from four stored counters and pass through GameController on
 * their way to the images. Becoming active plays the tiles, arranges the halves and then
 * refreshes; dataUpdate alone leaves tiles and halves as they are.
 */
#include "chooser/miniScoreBoard5.h"

#include "boards/TileSteps.h"
#include "core/GameController.h"
#include "core/Keys.h"
#include "core/MatchSeam.h"
#include "core/Names.h"
#include "runtime/scene/SoleInstance.h"
#include "runtime/store/PrefStore.h"

#include <string>

rt::Ref<miniScoreBoard5> miniScoreBoard5::instance { "miniScoreBoard5.instance" };

void miniScoreBoard5::start() { rt::claim_instance(instance, *this); }

void miniScoreBoard5::on_destroy() { rt::release_instance(instance, *this); }

void miniScoreBoard5::on_enable()
{
    // A total of 100 and up opens the side's third tile. The totals are the scores the board
    // shows (within 0..199), so a damaged store's total shows the tiles the board shows.
    auto three_digits = [this](match::Side side) {
        return match::score(*GameController::instance, prefs(), 5, side) >= tile_steps::kThreeDigits;
    };
    // The closing state is requested too, so a side that fell from 104 to 98 since the last
    // showing does not keep its third tile open.
    LeftSideAnimator->play(three_digits(match::Side::Blue) ? states::MiniSB5Left : states::CloseMiniSB5Left);
    RightSideAnimator->play(three_digits(match::Side::Red) ? states::SB5MiniRight : states::SB5MiniRightClose);
    mini_board::arrange(*ScoreBoard5_BlueSide, *blueSide, *RedSide, kPlaces);
    dataUpdate();
}

void miniScoreBoard5::dataUpdate()
{
    GameController& controller = *GameController::instance;
    controller.NUMBERCounter = prefs().get_int(keys::SB5Left);
    controller.NUMBERCounterRight = prefs().get_int(keys::SB5Right);
    controller.TenNumberCounterRight = prefs().get_int(keys::SB5RightTenNumberCounter);
    controller.TenNumberCounter = prefs().get_int(keys::SB5LeftTenNumberCounter);
    // The Ten counter feeds the left image of a pair: 4 under SB5LeftTenNumberCounter and 7 under
    // SB5Left put 4 in TenImagesLeft and 7 in TenImagesRight.
    mini_board::show_digit(controller.TenImagesRight, controller.NUMBERCounter);
    mini_board::show_digit(controller.TenImagesLeft, controller.TenNumberCounter);
    mini_board::show_digit(controller.RightView_TenImagesLeft, controller.TenNumberCounterRight);
    mini_board::show_digit(controller.RightView_TenImagesRight, controller.NUMBERCounterRight);
    mini_board::show_names(prefs(), *B5InputBlue, *B5InputRed, keys::B5BlueTeamName, keys::B5RedTeamName);
}

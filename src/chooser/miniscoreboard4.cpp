/*
 * Arranges board 4's miniature and fills in its scores and names when it becomes active. Both
 * scores come through match::score, so GameController's instance must exist by then; the names are
 * looked up by key.
 */
#include "chooser/miniscoreboard4.h"

#include "core/GameController.h"
#include "core/Keys.h"
#include "core/MatchSeam.h"
#include "runtime/scene/SoleInstance.h"
#include "runtime/store/PrefStore.h"

rt::Ref<miniscoreboard4> miniscoreboard4::instance { "miniscoreboard4.instance" };

void miniscoreboard4::start() { rt::claim_instance(instance, *this); }

void miniscoreboard4::on_destroy() { rt::release_instance(instance, *this); }

void miniscoreboard4::on_enable()
{
    mini_board::arrange(*ScoreBoard4_BlueSide, *blueSide, *RedSide, kPlaces);
    // Arranging is left out of dataUpdate, so calling that alone changes scores and names but not
    // the sides.
    dataUpdate();
}

void miniscoreboard4::dataUpdate()
{
    mini_board::show_score(*B4BlueScoreText, match::score(*GameController::instance, prefs(), 4, match::Side::Blue));
    mini_board::show_score(*B4RedSCoreText, match::score(*GameController::instance, prefs(), 4, match::Side::Red));
    mini_board::show_names(prefs(), *B4InputBlue, *B4InputRed, keys::B4BlueTeamName, keys::B4RedTeamName);
}

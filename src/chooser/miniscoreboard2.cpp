/*
 * Arranges board 2's miniature, then fills in two side scores, the names and the centre count. All
 * three numbers come through match::score, which is handed GameController's instance as well as
 * the store, so the controller must exist first.
 */
#include "chooser/miniscoreboard2.h"

#include "core/GameController.h"
#include "core/Keys.h"
#include "core/MatchSeam.h"
#include "runtime/scene/SoleInstance.h"
#include "runtime/store/PrefStore.h"

rt::Ref<miniscoreboard2> miniscoreboard2::instance { "miniscoreboard2.instance" };

void miniscoreboard2::start() { rt::claim_instance(instance, *this); }

void miniscoreboard2::on_destroy() { rt::release_instance(instance, *this); }

void miniscoreboard2::on_enable()
{
    mini_board::arrange(*ScoreBoard2_BlueSide, *blueSide, *RedSide, kPlaces);
    // Only the contents are renewed here; a reset calling dataUpdate leaves the halves where they
    // stand.
    dataUpdate();
}

void miniscoreboard2::dataUpdate()
{
    mini_board::show_score(*Blue, match::score(*GameController::instance, prefs(), 2, match::Side::Blue));
    mini_board::show_score(*Red, match::score(*GameController::instance, prefs(), 2, match::Side::Red));
    mini_board::show_names(prefs(), *B2InputBlue, *B2InputRed, keys::B2BlueTeamName, keys::B2RedTeamName);
    mini_board::show_score(*B2RedBlueCenterText, match::score(*GameController::instance, prefs(), 2, match::Side::Centre));
}

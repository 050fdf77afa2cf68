/*
 * Arranges board 1's miniature and fills in its scores and names when it becomes active. Scores
 * come through match::score, which needs GameController's instance, so the controller must exist
 * before the first refresh.
 */
#include "chooser/miniscoreboard1.h"

#include "core/GameController.h"
#include "core/Keys.h"
#include "core/MatchSeam.h"
#include "runtime/scene/SoleInstance.h"
#include "runtime/store/PrefStore.h"

rt::Ref<miniscoreboard1> miniscoreboard1::instance { "miniscoreboard1.instance" };

void miniscoreboard1::start() { rt::claim_instance(instance, *this); }

void miniscoreboard1::on_destroy() { rt::release_instance(instance, *this); }

void miniscoreboard1::on_enable()
{
    mini_board::arrange(*ScoreBoard_BlueSide, *blueSide, *RedSide, kPlaces);
    // The refresh is a separate step, so a reset can call it without moving the halves.
    dataUpdate();
}

void miniscoreboard1::dataUpdate()
{
    mini_board::show_score(*B1BlueScoreText, match::score(*GameController::instance, prefs(), 1, match::Side::Blue));
    mini_board::show_score(*B1RedSCoreText, match::score(*GameController::instance, prefs(), 1, match::Side::Red));
    mini_board::show_names(prefs(), *B1InputBlue, *B1InputRed, keys::B1BlueTeamName, keys::B1RedTeamName);
}

/*
 * Arranges board 3's miniature and fills in its scores and names when it becomes active. The
 * scores are asked of match::score rather than read here by key, and that call needs
 * GameController's instance to exist.
 */
#include "chooser/miniscoreboard3.h"

#include "core/GameController.h"
#include "core/Keys.h"
#include "core/MatchSeam.h"
#include "runtime/scene/SoleInstance.h"
#include "runtime/store/PrefStore.h"

rt::Ref<miniscoreboard3> miniscoreboard3::instance { "miniscoreboard3.instance" };

void miniscoreboard3::start() { rt::claim_instance(instance, *this); }

void miniscoreboard3::on_destroy() { rt::release_instance(instance, *this); }

void miniscoreboard3::on_enable()
{
    mini_board::arrange(*ScoreBoard3_BlueSide, *blueSide, *RedSide, kPlaces);
    // A change in the full-size board's arrangement is picked up by the step above, not by
    // dataUpdate.
    dataUpdate();
}

void miniscoreboard3::dataUpdate()
{
    mini_board::show_score(*B3BlueScoreText, match::score(*GameController::instance, prefs(), 3, match::Side::Blue));
    mini_board::show_score(*B3RedSCoreText, match::score(*GameController::instance, prefs(), 3, match::Side::Red));
    mini_board::show_names(prefs(), *B3InputBlue, *B3InputRed, keys::B3BlueTeamName, keys::B3RedTeamName);
}

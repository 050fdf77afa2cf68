#include "core/GameController.h"

#include "boards/TileSides.h"
#include "chooser/all_teams_names.h"
#include "core/FirstRunDefaults.h"
#include "core/Keys.h"
#include "core/Names.h"
#include "runtime/log/Log.h"
#include "runtime/scene/SoleInstance.h"
#include "runtime/store/PrefStore.h"
#include "runtime/time/Clock.h"

rt::Ref<GameController> GameController::instance { "GameController.instance" };

void GameController::register_methods(rt::MethodTable<GameController>& table)
{
    // The gesture dispatcher requests the side steps by name after a delay, and start-up the
    // centre restore; the centre steps are named too, so every board-2 handler can be requested.
    table.add(calls::B1BlueScoreTextClick, &GameController::B1BlueScoreTextClick);
    table.add(calls::B1BlueScoreTextClickDown, &GameController::B1BlueScoreTextClickDown);
    table.add(calls::B1RedScoreTextClick, &GameController::B1RedScoreTextClick);
    table.add(calls::B1RedScoreTextClickDown, &GameController::B1RedScoreTextClickDown);
    table.add(calls::BlueScoreTextClick, &GameController::BlueScoreTextClick);
    table.add(calls::BlueScoreTextClickDown, &GameController::BlueScoreTextClickDown);
    table.add(calls::RedScoreTextClick, &GameController::RedScoreTextClick);
    table.add(calls::RedScoreTextClickDown, &GameController::RedScoreTextClickDown);
    table.add(calls::ScoreBoard2CenterClick, &GameController::ScoreBoard2CenterClick);
    table.add(calls::ScoreBoard2CenterClickDown, &GameController::ScoreBoard2CenterClickDown);
    table.add(calls::ScoreBoard2_Center_Startup, &GameController::ScoreBoard2_Center_Startup);
    table.add(calls::B3BlueScoreTextClick, &GameController::B3BlueScoreTextClick);
    table.add(calls::B3BlueScoreTextClickDown, &GameController::B3BlueScoreTextClickDown);
    table.add(calls::B3RedScoreTextClick, &GameController::B3RedScoreTextClick);
    table.add(calls::B3RedScoreTextClickDown, &GameController::B3RedScoreTextClickDown);
    table.add(calls::B4BlueScoreTextClick, &GameController::B4BlueScoreTextClick);
    table.add(calls::B4BlueScoreTextClickDown, &GameController::B4BlueScoreTextClickDown);
    table.add(calls::B4RedScoreTextClick, &GameController::B4RedScoreTextClick);
    table.add(calls::B4RedScoreTextClickDown, &GameController::B4RedScoreTextClickDown);
    table.add(calls::SB5LeftSideClick, &GameController::SB5LeftSideClick);
    table.add(calls::SB5LeftSideClickDown, &GameController::SB5LeftSideClickDown);
    table.add(calls::SB5RightSideClick, &GameController::SB5RightSideClick);
    table.add(calls::SB5RightSideClickDown, &GameController::SB5RightSideClickDown);
    // Board 4's timer counts with deferred calls one second apart.
    table.add(calls::waitforTimer, &GameController::waitforTimer);
    table.add(calls::ContinueTimer, &GameController::ContinueTimer);
    table.add(calls::changeminite, &GameController::changeminite);
    table.add(calls::startClickOnTimer, &GameController::startClickOnTimer);
}

void GameController::awake()
{
    rt::claim_instance(instance, *this);
    hasPlayed = prefs().get_int(keys::HasPlayed);
    if (hasPlayed != 0)
        return;

    // Entries without a readable "HasPlayed" are someone's data: a copy is kept before the
    // defaults overwrite them (taken before this step's first write, so it holds the store as found).
    if (prefs().holds_entries()) {
        if (auto copy = prefs().keep_copy(".before-first-run"))
            rt::Log::warning(std::string("the store holds entries but no non-zero \"") + keys::HasPlayed
                + "\"; kept a copy at " + *copy + " before writing the first-run defaults");
    }
    first_run::write(prefs(), first_run::before_cards());
    SB2BlueFlips.at(13).object().set_active(false);
    SB2BlueFlips.at(15).object().set_active(false);
    SB2RedFlips.at(13).object().set_active(false);
    SB2RedFlips.at(15).object().set_active(false);
    first_run::write(prefs(), first_run::after_cards());
    SB1Bscore = 14;
    start_sequence(ResetFirst());
}

// The first-run reset brings the cards of boards 1 and 2 in line with the counters that start has
// just replayed.
rt::StepSequence GameController::ResetFirst()
{
    co_await rt::wait_seconds(0.01f);
    all_teams_names::instance->ResetB1Score();
    all_teams_names::instance->ResetB2Score();
}

void GameController::start()
{
    SB5TotalScoreLeft = tile_steps::stored_total(prefs(), tile_steps::kLeft);
    SB5TotalScoreRight = tile_steps::stored_total(prefs(), tile_steps::kRight);
    ScoreBoards.at(0).set_active(true);
    ScoreBoard1Startup();
    ScoreBoard2Startup();
    invoke(calls::ScoreBoard2_Center_Startup, 1.0f);
    // The blue counter the replay read goes back into the store, whatever the replayed steps wrote.
    prefs().set_int(keys::BlueAnimCounter, SB1Bscore);
    if (hasPlayed == 0)
        SB2BlueFlips.at(14).object().set_active(false);
    clock().set_never_sleep(true);
    PauseImage->set_active(true);
    startImage->set_active(false);
}

MatchSeam& GameController::match_seam()
{
    if (!m_match_seam.try_get())
        m_match_seam = object().add_component<MatchSeam>(*this);
    return *m_match_seam;
}

void GameController::on_destroy() { rt::release_instance(instance, *this); }

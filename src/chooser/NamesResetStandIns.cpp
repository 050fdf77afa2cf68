// FIXME: stand-ins for the names resets until the team names are merged; see the marked block in
// chooser/all_teams_names.h. Drop this file then.

#include "chooser/all_teams_names.h"

#include "core/GameController.h"
#include "core/Keys.h"
#include "runtime/store/PrefStore.h"
#include "runtime/ui/InputField.h"

namespace {

// Works on the store and the two fields alone. The working texts and space counters of the name
// handlers are not touched, so the next edit continues from the old count.
void reset_names(rt::PrefStore& store, char const* blue_key, char const* red_key, rt::Ref<rt::InputField>& blue,
    rt::Ref<rt::InputField>& red)
{
    // Both keys are written before either field is reached, so the defaults are already stored if
    // a field turns out to be unwired.
    store.set_string(blue_key, stored::AwayTeam);
    store.set_string(red_key, stored::HomeTeam);
    // Shows what the key reads back, not the constant, so the field and the store agree.
    blue->set_text(store.get_string(blue_key));
    red->set_text(store.get_string(red_key));
}

}

// Keys and fields go in blue first, then red. Swapping one pair would store "Away Team" under the
// red key.
void all_teams_names::ResetB1Names()
{
    GameController& c = *GameController::instance;
    reset_names(prefs(), keys::B1BlueTeamName, keys::B1RedTeamName, c.B1InputBlue, c.B1InputRed);
}

void all_teams_names::ResetB2Names()
{
    GameController& c = *GameController::instance;
    reset_names(prefs(), keys::B2BlueTeamName, keys::B2RedTeamName, c.B2InputBlue, c.B2InputRed);
}

void all_teams_names::ResetB3Names()
{
    GameController& c = *GameController::instance;
    reset_names(prefs(), keys::B3BlueTeamName, keys::B3RedTeamName, c.B3InputBlue, c.B3InputRed);
}

void all_teams_names::ResetB4Names()
{
    GameController& c = *GameController::instance;
    reset_names(prefs(), keys::B4BlueTeamName, keys::B4RedTeamName, c.B4InputBlue, c.B4InputRed);
}

void all_teams_names::ResetB5Names()
{
    GameController& c = *GameController::instance;
    reset_names(prefs(), keys::B5BlueTeamName, keys::B5RedTeamName, c.B5InputBlue, c.B5InputRed);
}

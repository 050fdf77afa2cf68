// The team names of the five boards: the handler of each name field tidies the capitals of what was
// typed, writes the tidied text back and stores it; a names reset puts a board's pair back to
// "Away Team" and "Home Team". Every handler reads the field itself, so it also serves a field whose
// text was set from code.

#include "chooser/all_teams_names.h"

#include "core/GameController.h"
#include "core/Keys.h"
#include "core/MatchSeam.h"

using G = GameController;

namespace {

// A name edit is a step of its board's undo history.
MatchSeam::Recording record(std::int32_t board) { return G::instance->match_seam().record(board); }

}

NameSide all_teams_names::B1blue_name() { return { G::instance->B1InputBlue, sB1InputBlue, tempreset1, keys::B1BlueTeamName }; }
NameSide all_teams_names::B1Red_name() { return { G::instance->B1InputRed, sB1InputRed, tempreset12, keys::B1RedTeamName }; }
NameSide all_teams_names::B2blue_name() { return { G::instance->B2InputBlue, sB2InputBlue, tempreset2, keys::B2BlueTeamName }; }
NameSide all_teams_names::B2Red_name() { return { G::instance->B2InputRed, sB2InputRed, tempreset22, keys::B2RedTeamName }; }
NameSide all_teams_names::B3blue_name() { return { G::instance->B3InputBlue, sB3InputBlue, tempreset3, keys::B3BlueTeamName }; }
NameSide all_teams_names::B3Red_name() { return { G::instance->B3InputRed, sB3InputRed, tempreset32, keys::B3RedTeamName }; }
NameSide all_teams_names::B4blue_name() { return { G::instance->B4InputBlue, sB4InputBlue, tempreset4, keys::B4BlueTeamName }; }
NameSide all_teams_names::B4Red_name() { return { G::instance->B4InputRed, sB4InputRed, tempreset42, keys::B4RedTeamName }; }
NameSide all_teams_names::B5blue_name() { return { G::instance->B5InputBlue, sB5InputBlue, tempreset5, keys::B5BlueTeamName }; }
NameSide all_teams_names::B5Red_name() { return { G::instance->B5InputRed, sB5InputRed, tempreset52, keys::B5RedTeamName }; }

void all_teams_names::B1blueTeam() { auto step = record(1); B1blue_name().end_edit(prefs(), text_case()); }
void all_teams_names::B1RedTeam() { auto step = record(1); B1Red_name().end_edit(prefs(), text_case()); }
void all_teams_names::B2blueTeam() { auto step = record(2); B2blue_name().end_edit(prefs(), text_case()); }
void all_teams_names::B2RedTeam() { auto step = record(2); B2Red_name().end_edit(prefs(), text_case()); }
void all_teams_names::B3blueTeam() { auto step = record(3); B3blue_name().end_edit(prefs(), text_case()); }
void all_teams_names::B3RedTeam() { auto step = record(3); B3Red_name().end_edit(prefs(), text_case()); }
void all_teams_names::B4blueTeam() { auto step = record(4); B4blue_name().end_edit(prefs(), text_case()); }
void all_teams_names::B4RedTeam() { auto step = record(4); B4Red_name().end_edit(prefs(), text_case()); }
void all_teams_names::B5blueTeam() { auto step = record(5); B5blue_name().end_edit(prefs(), text_case()); }
void all_teams_names::B5RedTeam() { auto step = record(5); B5Red_name().end_edit(prefs(), text_case()); }

void all_teams_names::ResetB1Names() { team_names::reset(prefs(), B1blue_name(), B1Red_name()); }
void all_teams_names::ResetB2Names() { team_names::reset(prefs(), B2blue_name(), B2Red_name()); }
void all_teams_names::ResetB3Names() { team_names::reset(prefs(), B3blue_name(), B3Red_name()); }
void all_teams_names::ResetB4Names() { team_names::reset(prefs(), B4blue_name(), B4Red_name()); }
void all_teams_names::ResetB5Names() { team_names::reset(prefs(), B5blue_name(), B5Red_name()); }

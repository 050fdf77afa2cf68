// FIXME: stand-in for ResetOptionClose until board navigation is merged; see the marked block in
// chooser/all_teams_names.h. Drop this file then.

#include "chooser/all_teams_names.h"

// The dialogs it closes are not built yet.
void all_teams_names::ResetOptionClose() { }

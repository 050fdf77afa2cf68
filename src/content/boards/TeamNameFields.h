#pragma once

class GameController;
class all_teams_names;

namespace content {

// Binds the end of editing of each board's two name fields (wired on the controller) to the name
// handler of that field. The end of an edit (Enter, or a press elsewhere) runs the handler once;
// the handler writes the tidied text back from code, which raises no edit event, and so does a
// names reset, so neither is tidied again.
void bind_team_name_fields(GameController&, all_teams_names&);

}

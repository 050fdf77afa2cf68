#pragma once

class all_teams_names;

namespace rt {
class SceneObject;
}

namespace content {

// Which reset-options dialog the commands go into: board 4's, whose full reset also clears the
// match timer, or the one of boards 1, 2, 3 and 5.
enum class ResetVariant { WithTimer, WithoutTimer };

// The reset dialog's three commands, stacked top to bottom under `parent` (centred on it): the
// buttons "ResetScores", "ResetNames" and "ResetAll", bound to the commands of the same names.
// Returns the holder "ResetCommands".
//
// FIXME: the settings panel calls this twice, once in each reset-options dialog (the content of
// resetOptionWith_time with ResetVariant::WithTimer and of resetOptWithout_Time with
// ResetVariant::WithoutTimer), once that panel is built.
rt::SceneObject& build_reset_commands(rt::SceneObject& parent, all_teams_names&, ResetVariant);

}

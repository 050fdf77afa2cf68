#pragma once

#include "runtime/scene/Ref.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/ui/Text.h"

// The fields of the chooser's miniatures (miniscoreboard1 .. miniscoreboard4) that the colour
// panel reads: the full-size board's blue half whose x tells the arrangement of its sides, the
// miniature's side objects whose images hold the chosen colours of boards 1 and 2, and the score
// labels whose texts the preview shows and whose colours hold the digit colours of boards 3 and 4.
// Each member keeps the miniature's field name.
//
// Content links these as it builds each miniature, before the colour panel is wired to them: a
// miniature registers its instance only when it first starts, which is too late for that wiring.
// An unlinked field is a missing reference, as an unregistered instance would be.
namespace chooser_miniatures {

struct Board1 {
    rt::Ref<rt::SceneObject> ScoreBoard_BlueSide { "miniscoreboard1.ScoreBoard_BlueSide" };
    rt::Ref<rt::SceneObject> blueSide { "miniscoreboard1.blueSide" };
    rt::Ref<rt::SceneObject> RedSide { "miniscoreboard1.RedSide" };
    rt::Ref<rt::Text> B1BlueScoreText { "miniscoreboard1.B1BlueScoreText" };
    rt::Ref<rt::Text> B1RedSCoreText { "miniscoreboard1.B1RedSCoreText" };
};

struct Board2 {
    rt::Ref<rt::SceneObject> ScoreBoard2_BlueSide { "miniscoreboard2.ScoreBoard2_BlueSide" };
    rt::Ref<rt::SceneObject> blueSide { "miniscoreboard2.blueSide" };
    rt::Ref<rt::SceneObject> RedSide { "miniscoreboard2.RedSide" };
    rt::Ref<rt::Text> Blue { "miniscoreboard2.Blue" };
    rt::Ref<rt::Text> Red { "miniscoreboard2.Red" };
};

struct Board3 {
    rt::Ref<rt::SceneObject> ScoreBoard3_BlueSide { "miniscoreboard3.ScoreBoard3_BlueSide" };
    rt::Ref<rt::Text> B3BlueScoreText { "miniscoreboard3.B3BlueScoreText" };
    rt::Ref<rt::Text> B3RedSCoreText { "miniscoreboard3.B3RedSCoreText" };
};

struct Board4 {
    rt::Ref<rt::SceneObject> ScoreBoard4_BlueSide { "miniscoreboard4.ScoreBoard4_BlueSide" };
    rt::Ref<rt::Text> B4BlueScoreText { "miniscoreboard4.B4BlueScoreText" };
    rt::Ref<rt::Text> B4RedSCoreText { "miniscoreboard4.B4RedSCoreText" };
};

}

// The links, one per miniature, named after the miniature's component.
struct ChooserMiniatures {
    static inline chooser_miniatures::Board1 miniscoreboard1 {};
    static inline chooser_miniatures::Board2 miniscoreboard2 {};
    static inline chooser_miniatures::Board3 miniscoreboard3 {};
    static inline chooser_miniatures::Board4 miniscoreboard4 {};
};

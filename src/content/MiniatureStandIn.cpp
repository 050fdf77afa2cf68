/*
 * Copies the current scores one way into the labels that ChooserMiniatures links to, once per
 * enabling. The controller's instance and the linked labels must be in place before that happens.
 */
#include "content/MiniatureStandIn.h"

#include "core/GameController.h"
#include "core/Keys.h"
#include "runtime/store/PrefStore.h"
#include "settings/ChooserMiniatures.h"

#include <string>

namespace content {

void MiniatureStandIn::on_enable()
{
    GameController& controller = *GameController::instance;
    auto& mini1 = ChooserMiniatures::miniscoreboard1;
    // Counters stand 15 above the score they mean: 15 shows as 0, 18 as 3 and 12 as -3.
    mini1.B1BlueScoreText->set_text(std::to_string(controller.BlueAnimCounter - 15));
    mini1.B1RedSCoreText->set_text(std::to_string(controller.RedAnimCounter - 15));
    auto& mini2 = ChooserMiniatures::miniscoreboard2;
    mini2.Blue->set_text(std::to_string(controller.SB2BlueAnimCounter - 15));
    mini2.Red->set_text(std::to_string(controller.SB2RedAnimCounter - 15));
    auto& mini3 = ChooserMiniatures::miniscoreboard3;
    mini3.B3BlueScoreText->set_text(std::to_string(prefs().get_int(keys::B3BlueScoreText)));
    mini3.B3RedSCoreText->set_text(std::to_string(prefs().get_int(keys::B3RedScoreText)));
    auto& mini4 = ChooserMiniatures::miniscoreboard4;
    mini4.B4BlueScoreText->set_text(std::to_string(prefs().get_int(keys::B4BlueScoreText)));
    mini4.B4RedSCoreText->set_text(std::to_string(prefs().get_int(keys::B4RedScoreText)));
}

}

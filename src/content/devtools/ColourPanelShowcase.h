#pragma once

#include "runtime/scene/Component.h"

namespace content {

// Opens the colour panel over one board, for the program's --colours option and the script line
// "colours N", the way a person would: once the start-up loading sequence has ended (at once when
// it has), it sends the carousel to the board's card and opens the settings panel as the gear does
// (GameController::settingButtonClick, then settingManager::OpenSettings). When the panel's
// tracking step has made the board the current one and the carousel has come to rest on it, it
// opens the colour panel (settingManager::OpenColorPickerPanel) and removes itself. The colour
// panel's close then closes the settings panel onto the board.
class ColourPanelShowcase : public rt::ComponentOf<ColourPanelShowcase> {
public:
    // 1..4.
    int board { 1 };

protected:
    void update() override;

private:
    enum class Phase { WaitForLoading, WaitForTheBoard };
    Phase m_phase { Phase::WaitForLoading };
};

}

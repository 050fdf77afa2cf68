#pragma once

#include "runtime/scene/Component.h"

namespace content {

// Opens the colour panel over one board, for the program's --colours option and the script line
// "colours N", until the settings panel can open it. It waits for its first frame, so that
// GameController has started and shown board 1, then shows its board, makes it the current one,
// opens the settings panel's object and the chooser layer as the settings panel would, then the
// colour panel, and removes itself.
class ColourPanelShowcase : public rt::ComponentOf<ColourPanelShowcase> {
public:
    // 1..4.
    int board { 1 };

protected:
    void start() override;
};

}

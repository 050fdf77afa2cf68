#pragma once

#include "runtime/scene/Component.h"

#include <cstdint>

// On board 1's view: when it first starts it closes the settings panel and puts board 1's stored
// colours on the board and its miniature; each time the view is shown again it hides the cards the
// last steps left turned away, and on every enable it refreshes the side labels and the team names
// from the store.
class scoreboard1 : public rt::ComponentOf<scoreboard1> {
public:
    std::int32_t startcalled { 0 };

protected:
    void start() override;
    void on_enable() override;
};

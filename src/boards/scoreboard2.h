#pragma once

#include "runtime/scene/Component.h"

#include <cstdint>

// On board 2's view: when it first starts it puts board 2's stored colours on the board and its
// miniature; each time the view is shown again it hides the cards the last side steps left
// turned away, and on every enable it refreshes the team names and the centre label from the
// store (the side labels are left as they are).
class scoreboard2 : public rt::ComponentOf<scoreboard2> {
public:
    std::int32_t startcalled { 0 };

protected:
    void start() override;
    void on_enable() override;
};

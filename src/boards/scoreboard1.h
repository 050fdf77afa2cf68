#pragma once

#include "runtime/scene/Component.h"

#include <cstdint>

// On board 1's view: refreshes the labels, names and turned-away cards each time the view is shown.
class scoreboard1 : public rt::ComponentOf<scoreboard1> {
public:
    std::int32_t startcalled { 0 };

protected:
    void start() override;
    void on_enable() override;
};

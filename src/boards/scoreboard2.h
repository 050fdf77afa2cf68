#pragma once

#include "runtime/scene/Component.h"

#include <cstdint>

// On board 2's view: refreshes the names, the centre label and the turned-away cards each time the
// view is shown.
class scoreboard2 : public rt::ComponentOf<scoreboard2> {
public:
    std::int32_t startcalled { 0 };

protected:
    void start() override;
    void on_enable() override;
};

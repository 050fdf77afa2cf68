#pragma once

#include "runtime/scene/Component.h"

namespace content {

// FIXME: stands for the chooser's miniatures of boards 1 to 4 until they exist, so that the colour
// panel has something to preview and to keep its colours in: the side images of boards 1 and 2 and
// the score labels of boards 3 and 4. When it is enabled (as the settings panel opens) it writes the
// scores as the miniatures do: the live flip counters minus 15 on boards 1 and 2, the stored scores
// on boards 3 and 4. It goes when the miniatures land; their parts then take its links.
class MiniatureStandIn : public rt::ComponentOf<MiniatureStandIn> {
protected:
    void on_enable() override;
};

}

#pragma once

#include "runtime/scene/Component.h"

// The bridge on a colour-panel swatch ("SB1_BLUE" or "SB1_RED", boards 1, 2 and 5). When it is
// enabled on board 1 or 2 it loads its side's miniature colour into the picker (nothing before the
// picker has published its instance); every frame it copies the picker's colour into its own image,
// unless that colour is the no-colour marker, opaque black. The panel's controller adds it, removes
// it on boards 3 and 4, and enables only the edited side's.
class TP_ExampleScript : public rt::ComponentOf<TP_ExampleScript> {
public:
    // Disables the bridge and asks the scene to remove it; until the removal at the end of the
    // frame it counts as gone.
    void remove();
    bool removed() const { return m_removed; }

protected:
    void on_enable() override;
    void update() override;

private:
    bool m_removed { false };
};

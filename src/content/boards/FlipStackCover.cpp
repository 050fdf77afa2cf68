/*
 * Decides which cards of a stack are drawn, in one pass from card 0 down. A single flag, set at
 * the first active flat card, covers the cards after it.
 */
#include "content/boards/FlipStackCover.h"

#include "runtime/scene/SceneObject.h"

#include <cmath>

namespace content {

namespace {

constexpr float kFlatWithin = 1e-3f;

}

bool FlipStackCover::lies_flat(rt::SceneObject const& card)
{
    auto const& t = card.transform();
    rt::Vec3 angles = t.local_euler_angles();
    return std::abs(angles.x) < kFlatWithin && std::abs(t.local_scale().y - 1) < kFlatWithin;
}

void FlipStackCover::refresh()
{
    bool beneath_a_flat_card = false;
    for (auto& card : cards) {
        rt::SceneObject const& object = *card.object;
        if (card.covered != beneath_a_flat_card) {
            card.covered = beneath_a_flat_card;
            for (auto& part : card.drawn)
                part->set_enabled(!card.covered);
        }
        // Tested after the card's own cover is settled, so the flat card itself stays drawn.
        if (!beneath_a_flat_card && object.active_self() && lies_flat(object))
            beneath_a_flat_card = true;
    }
}

}

/*
 * Keeps one of five toggles in place and parks the other four out of view. Waking records the
 * toggles' world positions; EnableToggle1 to EnableToggle5 and Scrolled then lead to
 * bring_forward, which only reads those records, so repeated calls do not drift.
 */
#include "chooser/ToggleHandlerScript.h"

#include "chooser/all_teams_names.h"
#include "core/Keys.h"
#include "runtime/scene/SoleInstance.h"
#include "runtime/store/PrefStore.h"

#include <array>

rt::Ref<ToggleHandlerScript> ToggleHandlerScript::instance { "ToggleHandlerScript.instance" };

namespace {

using ToggleField = rt::Ref<rt::SceneObject> ToggleHandlerScript::*;
using PlaceField = rt::Vec3 ToggleHandlerScript::*;
struct Slot {
    ToggleField toggle;
    PlaceField place;
};
// Pointers to members let one constant table serve both waking and switching without an object at
// hand. Row order is board order, since bring_forward finds a board's row at its number minus 1.
constexpr std::array<Slot, 5> kSlots { {
    { &ToggleHandlerScript::Toggle1, &ToggleHandlerScript::t1 },
    { &ToggleHandlerScript::Toggle2, &ToggleHandlerScript::t2 },
    { &ToggleHandlerScript::Toggle3, &ToggleHandlerScript::t3 },
    { &ToggleHandlerScript::Toggle4, &ToggleHandlerScript::t4 },
    { &ToggleHandlerScript::Toggle5, &ToggleHandlerScript::t5 },
} };

}

void ToggleHandlerScript::awake()
{
    rt::claim_instance(instance, *this);
    for (auto const& slot : kSlots)
        this->*slot.place = (this->*slot.toggle)->transform().position();
}

void ToggleHandlerScript::on_destroy() { rt::release_instance(instance, *this); }

void ToggleHandlerScript::SelectDefaultThisBoard() { prefs().set_int(keys::DefaultBoard, all_teams_names::instance->currentIndex); }

// The chosen toggle goes back first, then the other four leave in board order.
void ToggleHandlerScript::bring_forward(int board)
{
    // The board must be 1 to 5, which Scrolled checks before calling. Board 3 takes row 2, so
    // Toggle3 returns to t3 while rows 0, 1, 3 and 4 go to kOutOfView.
    Slot const& chosen = kSlots[static_cast<std::size_t>(board - 1)];
    (this->*chosen.toggle)->transform().set_position(this->*chosen.place);
    for (std::size_t i = 0; i < kSlots.size(); ++i) {
        if (static_cast<int>(i) != board - 1)
            (this->*kSlots[i].toggle)->transform().set_position(kOutOfView);
    }
}

void ToggleHandlerScript::EnableToggle1() { bring_forward(1); }
void ToggleHandlerScript::EnableToggle2() { bring_forward(2); }
void ToggleHandlerScript::EnableToggle3() { bring_forward(3); }
void ToggleHandlerScript::EnableToggle4() { bring_forward(4); }
void ToggleHandlerScript::EnableToggle5() { bring_forward(5); }

void ToggleHandlerScript::Scrolled(std::int32_t CurrIndex)
{
    if (CurrIndex >= 1 && CurrIndex <= 5)
        bring_forward(CurrIndex);
}

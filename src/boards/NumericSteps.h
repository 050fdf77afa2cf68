#pragma once

#include "core/GameController.h"

#include <cstdint>
#include <string_view>

namespace rt {
class PrefStore;
}

// What the numeric boards 3 and 4 share: a side is described by its stored key, its label, its
// name field and name key; every handler of the family is one call into the routines below.
namespace numeric_steps {

// A side's score is refused an up step above this and a down step at 0 or less, so a value
// outside 0..199 put into the store by hand cannot rise or fall further out.
inline constexpr std::int32_t kLastUpFrom = 198;
inline constexpr std::int32_t kLowest = 0;

struct NumericSide {
    std::string_view key;
    rt::Ref<rt::Text> GameController::*label;
    std::string_view name_key;
    rt::Ref<rt::InputField> GameController::*name_field;
    // Played (plain) by the side's down step before anything else, when set.
    rt::Ref<rt::Animator> GameController::*down_animator { nullptr };
    std::string_view down_effect {};
};

// Up step: v := stored value; refused above kLastUpFrom; the label shows v + 1, then the store.
void up(GameController&, rt::PrefStore&, NumericSide const&);
// Down step: the side's own effect first; v := stored value; refused at kLowest or less; the
// label shows v - 1, then the store.
void down(GameController&, rt::PrefStore&, NumericSide const&);
// Score reset: both keys to 0, then each label shows what its key reads back.
void reset(GameController&, rt::PrefStore&, NumericSide const& blue, NumericSide const& red);
// The view's refresh: both labels show the stored scores, then both name fields the stored names.
void refresh(GameController&, rt::PrefStore&, NumericSide const& blue, NumericSide const& red);

}

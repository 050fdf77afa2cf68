#pragma once

#include "runtime/anim/Animator.h"
#include "runtime/scene/Ref.h"
#include "runtime/ui/Text.h"

#include <cstdint>
#include <string_view>

namespace rt {
class PrefStore;
}

// The pieces that the flip-card steps of boards 1 and 2 share. A side's flip counter c is the card
// that shows its value (score c - 15); each step walks the whole stack once.
namespace flip_steps {

// An up step from a counter above this is refused: card 214, score 199, is the top.
inline constexpr std::int32_t kLastUpFrom = 213;
// The stored counter that a reset leaves, which the restore turns into counter 15, score 0.
inline constexpr std::int32_t kStoredZero = 14;
// The card that a reset leaves turned away below the zero card.
inline constexpr long kBelowZero = 14;

// Shows cards first..last of the stack and hides the rest, in index order.
void show_only(rt::RefArray<rt::Animator> const& cards, long first, long last);

// The down step's pass: card c - 1 starts turning back as the pass reaches it (a hidden card
// ignores the request), and the three cards around c stay shown.
void turn_back(rt::RefArray<rt::Animator> const& cards, long c);

// Label counts live only in the store: read, move by one unless at `bound`, show, write back.
void count_up(rt::PrefStore&, std::string_view key, rt::Ref<rt::Text> const& label, std::int32_t bound);
void count_down(rt::PrefStore&, std::string_view key, rt::Ref<rt::Text> const& label, std::int32_t bound);

}

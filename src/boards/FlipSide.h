#pragma once

#include "boards/LabelCount.h"
#include "runtime/anim/Animator.h"
#include "runtime/scene/Ref.h"
#include "runtime/ui/Text.h"

#include <cstdint>
#include <string_view>

namespace rt {
class PrefStore;
}

// How a flip side's label count moves: its bounds and whether a down step moves it.
enum class LabelRule {
    // -15..99, moved by every step (board 1).
    DownToMinus15,
    // 0..99, moved by every step (board 2's red side).
    DownToZero,
    // 0..99, moved by up steps only: the down step leaves it where it is (board 2's blue side).
    UpOnly,
};

// One side of a flip-card board (boards 1 and 2), described over the fields of the component
// that owns it: its cards, its flip counter, its stored keys, its label and the label's rule.
// The side's named handlers are one call each into up(), down() or replay(), so the four sides
// of boards 1 and 2 run one body.
//
// The flip counter c is the card that shows the side's value (score c - 15, card 214 is score
// 199). The store holds the counter as it stood at the start of the side's last step and that
// step's direction marker; replay() rebuilds the counter from those two. Each step walks the whole
// stack once and writes its keys at once.
struct FlipSide {
    // An up step from a counter above this is refused: card 214, score 199, is the top.
    static constexpr std::int32_t kLastUpFrom = 213;
    static constexpr std::int32_t kTopCard = kLastUpFrom + 1;
    // The stored counter that a reset leaves, which the replay turns into counter 15, score 0.
    static constexpr std::int32_t kStoredZero = 14;
    // The card that a reset leaves turned away below the zero card.
    static constexpr long kBelowZero = 14;

    rt::RefArray<rt::Animator> const& cards;
    std::int32_t& counter;
    std::string_view counter_key;
    std::string_view marker_key;
    std::string_view label_key;
    rt::Ref<rt::Text> const& label;
    LabelRule label_rule;

    // Refused at the top card: nothing changes, nothing is written. Otherwise stores the up
    // marker, shows cards c and c + 1, stores c, turns card c away, counts up and moves the label
    // count up.
    void up(rt::PrefStore&) const;
    // Stores the down marker and c, then turns card c - 1 back over with the three cards around c
    // shown. At c = 0 it stops there (the writes stay); otherwise it counts down and, as the rule
    // says, moves the label count down.
    void down(rt::PrefStore&) const;
    // Expects the counter at 0. Replays n + 1 up steps from the stored counter n, then two down
    // steps when the marker is not the up marker; the last replayed step writes the store back as
    // it was. After an up step the store holds c - 1 and "s", so c up steps rebuild c; after a down
    // step it holds c + 1 and the down marker, so c + 2 up steps and two down steps end at c with
    // "ss" on card c. After a down step from the top card (stored 214) the last up step is
    // refused, so one step back already gets there and a second would lose a point: the replay
    // steps back a second time only while the counter is above n - 1.
    //
    // The stored counter is read into -1..214: every negative value replays no up step, as -1
    // does, and every value above 214 stops at the top card, as 214 does.
    void replay(rt::PrefStore&) const;

    LabelCount label_count() const;
};

namespace flip_cards {

// Shows cards first..last of the stack and hides the rest, in index order.
void show_only(rt::RefArray<rt::Animator> const& cards, long first, long last);

// A board view shown again hides the card each side's last step left turned away (card c - 1):
// a card shown again rests flat, and card c - 1 would lie over card c and show one point less.
// Each side on its own: a side at counter 0 has no such card and is left as it is, whatever the
// other side's counter.
void hide_turned_away(FlipSide const& blue, FlipSide const& red);

// The stored half of a board's score reset, for both sides: counters to 0, stored counters to
// kStoredZero, markers to the up marker (red first), so that replay() brings both to score 0.
void reset_to_zero(rt::PrefStore&, FlipSide const& blue, FlipSide const& red);

}

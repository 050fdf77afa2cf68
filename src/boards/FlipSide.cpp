#include "boards/FlipSide.h"

#include "core/Keys.h"
#include "core/Names.h"
#include "core/StoredInt.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/store/PrefStore.h"

#include <initializer_list>
#include <string>

namespace {

constexpr std::int32_t kLabelTop = 99;
constexpr std::int32_t kBoard1LabelBottom = -15;
// Every negative stored counter replays as this one: no up step.
constexpr std::int32_t kStoredCounterLow = -1;

// The down step's pass: card c - 1 starts turning back as the pass reaches it (a hidden card
// ignores the request), and the three cards around c stay shown.
void turn_back(rt::RefArray<rt::Animator> const& cards, long c)
{
    for (long i = 0; i < cards.length(); ++i) {
        auto& card = cards.at(i);
        if (i == c - 1)
            card.play(states::w);
        card.object().set_active(i >= c - 1 && i <= c + 1);
    }
}

}

void FlipSide::up(rt::PrefStore& store) const
{
    if (counter > kLastUpFrom)
        return;
    store.set_string(marker_key, stored::MarkerUp);
    flip_cards::show_only(cards, counter, counter + 1);
    store.set_int(counter_key, counter);
    cards.at(counter).play(states::w);
    ++counter;
    label_count().count_up(store);
}

void FlipSide::down(rt::PrefStore& store) const
{
    store.set_string(marker_key, stored::MarkerDown);
    store.set_int(counter_key, counter);
    turn_back(cards, counter);
    if (counter == 0)
        return;
    --counter;
    // Replaces the "w" that turn_back asked of this card in the same frame.
    cards.at(counter).play(states::ss);
    if (label_rule != LabelRule::UpOnly)
        label_count().count_down(store);
}

void FlipSide::replay(rt::PrefStore& store) const
{
    std::int32_t n = stored_int_within(store, counter_key, kStoredCounterLow, kTopCard);
    bool last_step_down = store.get_string(marker_key) != stored::MarkerUp;
    // Up steps past the top are refused and change nothing, so the replay stops there.
    for (std::int32_t i = 0; i <= n && counter <= kLastUpFrom; ++i)
        up(store);
    if (last_step_down) {
        down(store);
        if (counter > n - 1)
            down(store);
    }
}

LabelCount FlipSide::label_count() const
{
    std::int32_t low = label_rule == LabelRule::DownToMinus15 ? kBoard1LabelBottom : 0;
    return { label_key, label, low, kLabelTop };
}

namespace flip_cards {

void show_only(rt::RefArray<rt::Animator> const& cards, long first, long last)
{
    for (long i = 0; i < cards.length(); ++i)
        cards.at(i).object().set_active(i >= first && i <= last);
}

void hide_turned_away(FlipSide const& blue, FlipSide const& red)
{
    for (FlipSide const* side : { &blue, &red }) {
        if (side->counter > 0)
            side->cards.at(side->counter - 1).object().set_active(false);
    }
}

void reset_to_zero(rt::PrefStore& store, FlipSide const& blue, FlipSide const& red)
{
    blue.counter = 0;
    red.counter = 0;
    store.set_int(blue.counter_key, FlipSide::kStoredZero);
    store.set_int(red.counter_key, FlipSide::kStoredZero);
    store.set_string(red.marker_key, stored::MarkerUp);
    store.set_string(blue.marker_key, stored::MarkerUp);
}

}

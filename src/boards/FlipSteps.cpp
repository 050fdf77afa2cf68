/*
 * Walks a card stack to show, hide or turn cards around a counter, and moves label counts kept
 * only in the store. The card passes and the count moves share no state, so a caller combines them
 * into a step.
 */
#include "boards/FlipSteps.h"

#include "runtime/scene/SceneObject.h"
#include "runtime/store/PrefStore.h"

#include <string>

namespace flip_steps {

void show_only(rt::RefArray<rt::Animator> const& cards, long first, long last)
{
    for (long i = 0; i < cards.length(); ++i)
        cards.at(i).object().set_active(i >= first && i <= last);
}

void turn_back(rt::RefArray<rt::Animator> const& cards, long c)
{
    for (long i = 0; i < cards.length(); ++i) {
        auto& card = cards.at(i);
        // At c = 0 no index matches, so nothing turns and only cards 0 and 1 stay shown.
        if (i == c - 1)
            card.play("w");
        card.object().set_active(i >= c - 1 && i <= c + 1);
    }
}

void count_up(rt::PrefStore& store, std::string_view key, rt::Ref<rt::Text> const& label, std::int32_t bound)
{
    std::int32_t v = store.get_int(key);
    if (v == bound)
        return;
    label->set_text(std::to_string(v + 1));
    store.set_int(key, v + 1);
}

void count_down(rt::PrefStore& store, std::string_view key, rt::Ref<rt::Text> const& label, std::int32_t bound)
{
    std::int32_t v = store.get_int(key);
    if (v == bound)
        return;
    label->set_text(std::to_string(v - 1));
    store.set_int(key, v - 1);
}

}

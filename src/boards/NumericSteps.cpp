/*
 * Steps, resets and redraws a plain score that lives in the store, reaching labels and name fields
 * through the member pointers of a side. No routine keeps a score between calls, so the key is
 * read afresh each time.
 */
#include "boards/NumericSteps.h"

#include "runtime/store/PrefStore.h"

#include <string>

namespace numeric_steps {

void up(GameController& controller, rt::PrefStore& store, NumericSide const& side)
{
    std::int32_t v = store.get_int(side.key);
    // The last accepted step takes 198 to 199; at 199 neither the label nor the store changes.
    if (v > kLastUpFrom)
        return;
    (controller.*side.label)->set_text(std::to_string(v + 1));
    store.set_int(side.key, v + 1);
}

void down(GameController& controller, rt::PrefStore& store, NumericSide const& side)
{
    // This comes before the bound check, so the effect plays even when a score of 0 refuses the
    // step.
    if (!side.down_effect.empty())
        (controller.*side.down_animator)->play(side.down_effect);
    std::int32_t v = store.get_int(side.key);
    if (v <= kLowest)
        return;
    (controller.*side.label)->set_text(std::to_string(v - 1));
    store.set_int(side.key, v - 1);
}

void reset(GameController& controller, rt::PrefStore& store, NumericSide const& blue, NumericSide const& red)
{
    store.set_int(blue.key, 0);
    store.set_int(red.key, 0);
    (controller.*blue.label)->set_text(std::to_string(store.get_int(blue.key)));
    (controller.*red.label)->set_text(std::to_string(store.get_int(red.key)));
}

void refresh(GameController& controller, rt::PrefStore& store, NumericSide const& blue, NumericSide const& red)
{
    (controller.*blue.label)->set_text(std::to_string(store.get_int(blue.key)));
    (controller.*red.label)->set_text(std::to_string(store.get_int(red.key)));
    (controller.*blue.name_field)->set_text(store.get_string(blue.name_key));
    (controller.*red.name_field)->set_text(store.get_string(red.name_key));
}

}

/*
 * Reads and writes a side's colour as four separate floats in the preference store.
 */
#include "settings/TeamColours.h"

namespace team_colours {

std::optional<rt::Color> stored_colour(rt::PrefStore& store, ColourKeys const& keys)
{
    rt::Color c { store.get_float(keys.r), store.get_float(keys.g), store.get_float(keys.b), store.get_float(keys.a) };
    // All four must be 0: stored opaque black (0, 0, 0, 1) is still returned.
    if (c.r == 0 && c.g == 0 && c.b == 0 && c.a == 0)
        return std::nullopt;
    return c;
}

void store_colour(rt::PrefStore& store, ColourKeys const& keys, rt::Color c)
{
    store.set_float(keys.r, c.r);
    store.set_float(keys.g, c.g);
    store.set_float(keys.b, c.b);
    store.set_float(keys.a, c.a);
}

}

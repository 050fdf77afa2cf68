/*
 * Loads and saves one side's colour as four float preferences, applying the same finite check in
 * both directions.
 */
#include "settings/TeamColours.h"

#include <cmath>

namespace team_colours {

namespace {

bool finite(rt::Color c) { return std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) && std::isfinite(c.a); }

}

std::optional<rt::Color> stored_colour(rt::PrefStore& store, ColourKeys const& keys)
{
    rt::Color c { store.get_float(keys.r), store.get_float(keys.g), store.get_float(keys.b), store.get_float(keys.a) };
    // All four channels must be 0 to count as absent; opaque black (0, 0, 0, 1) is returned like
    // any other colour.
    if ((c.r == 0 && c.g == 0 && c.b == 0 && c.a == 0) || !finite(c))
        return std::nullopt;
    return c;
}

void store_colour(rt::PrefStore& store, ColourKeys const& keys, rt::Color c)
{
    if (!finite(c))
        return;
    store.set_float(keys.r, c.r);
    store.set_float(keys.g, c.g);
    store.set_float(keys.b, c.b);
    store.set_float(keys.a, c.a);
}

}

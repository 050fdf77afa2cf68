/*
 * Counts and steps over characters using the boundary list of whichever implementation is passed
 * in, asked for anew on each call.
 */
#include "runtime/text/TextBoundaries.h"

#include <algorithm>

namespace rt {

// Relies on the list holding at least the 0; an empty one would wrap round.
std::size_t grapheme_count(TextBoundaries const& rules, std::string_view utf8) { return rules.grapheme_boundaries(utf8).size() - 1; }

std::size_t previous_grapheme(TextBoundaries const& rules, std::string_view utf8, std::size_t offset)
{
    auto boundaries = rules.grapheme_boundaries(utf8);
    // An offset past the end counts as the end.
    auto it = std::lower_bound(boundaries.begin(), boundaries.end(), std::min(offset, utf8.size()));
    return it == boundaries.begin() ? 0 : *std::prev(it);
}

std::size_t next_grapheme(TextBoundaries const& rules, std::string_view utf8, std::size_t offset)
{
    auto boundaries = rules.grapheme_boundaries(utf8);
    auto it = std::upper_bound(boundaries.begin(), boundaries.end(), offset);
    return it == boundaries.end() ? utf8.size() : *it;
}

}

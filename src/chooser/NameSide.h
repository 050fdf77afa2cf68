#pragma once

#include "runtime/scene/Ref.h"
#include "runtime/ui/InputField.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace rt {
class PrefStore;
class TextCase;
}

// One team name of one board, described over the fields that hold it: the full-size board's name
// field (on GameController), the handler's working text and space counter (on all_teams_names) and
// the stored key. The ten name handlers are one call each into end_edit(), the five names resets
// one call each into team_names::reset().
struct NameSide {
    rt::Ref<rt::InputField> const& field;
    std::string& working;
    std::int32_t& spaces;
    std::string_view key;

    // Empties the working text, tidies the field's text into it (team_names::tidy), writes it back
    // into the field and stores it under the key. Writing the field raises no edit event, so the
    // tidied text is not tidied again. An unwired field stops the handler before anything is
    // stored; the working text is empty then.
    void end_edit(rt::PrefStore&, rt::TextCase const&) const;
};

namespace team_names {

// Tidies the capitals of a name, in UTF-16 units: the first unit is raised, and a walk over the
// units counts the spaces (U+0020 only) in `spaces`, which carries over from earlier calls; each
// time the count stands at exactly 4 the unit after the current one is raised (when there is one)
// and the count goes back to 0. A count that passes 4 without raising never comes back to 4.
// Units are raised only into one unit (rt::TextCase), so positions never shift, no pair is split
// and nothing is ever lowered.
std::u16string tidy(std::u16string_view text, std::int32_t& spaces, rt::TextCase const&);

// tidy() on UTF-8. A text that is not well-formed UTF-8 has no units to walk: it comes back as it
// is, byte for byte, and leaves the count alone.
std::string tidy(std::string_view utf8, std::int32_t& spaces, rt::TextCase const&);

// A board's names reset: stores "Away Team" for blue and "Home Team" for red, then shows in each
// field what its key reads back. The working texts and counters stay as they are.
void reset(rt::PrefStore&, NameSide const& blue, NameSide const& red);

}

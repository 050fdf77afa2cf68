#include "chooser/NameSide.h"

#include "core/Keys.h"
#include "runtime/services/TextCase.h"
#include "runtime/store/PrefStore.h"
#include "runtime/text/Utf16.h"

namespace {

// The count of spaces at which the unit after the current one is raised.
constexpr std::int32_t kRaiseAt = 4;

}

void NameSide::end_edit(rt::PrefStore& store, rt::TextCase const& text_case) const
{
    // Emptied first, so that a missing field leaves it empty.
    working.clear();
    working = team_names::tidy(field->text(), spaces, text_case);
    field->set_text(working);
    store.set_string(key, working);
}

namespace team_names {

std::u16string tidy(std::u16string_view text, std::int32_t& spaces, rt::TextCase const& text_case)
{
    std::u16string working;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == 0) {
            working = text;
            working[0] = text_case.upper_unit(text[0]);
        }
        if (text[i] == u' ')
            ++spaces;
        // A unit after i also means the working text has at least two units.
        if (spaces == kRaiseAt && i + 1 < working.size()) {
            working[i + 1] = text_case.upper_unit(working[i + 1]);
            spaces = 0;
        }
    }
    return working;
}

std::string tidy(std::string_view utf8, std::int32_t& spaces, rt::TextCase const& text_case)
{
    auto units = rt::utf8_to_utf16(utf8);
    if (!units)
        return std::string(utf8);
    return rt::utf16_to_utf8(tidy(*units, spaces, text_case));
}

void reset(rt::PrefStore& store, NameSide const& blue, NameSide const& red)
{
    store.set_string(blue.key, stored::AwayTeam);
    store.set_string(red.key, stored::HomeTeam);
    blue.field->set_text(store.get_string(blue.key));
    red.field->set_text(store.get_string(red.key));
}

}

/*
 * Connects the team-name fields of the five boards to the chooser's handlers, so that ending an
 * edit runs the handler for that board and side. One table pairs them, and a single loop applies
 * it to the controller and chooser passed in.
 */
#include "content/boards/TeamNameFields.h"

#include "chooser/all_teams_names.h"
#include "core/GameController.h"
#include "runtime/ui/InputField.h"

#include <array>
#include <string>
#include <utility>

namespace content {

namespace {

using G = GameController;
using A = all_teams_names;

// Members are named by pointer, so the table needs no live objects and can be constexpr.
struct Binding {
    rt::Ref<rt::InputField> G::*field;
    void (A::*handler)();
};

constexpr std::array kBindings {
    Binding { &G::B1InputBlue, &A::B1blueTeam },
    Binding { &G::B1InputRed, &A::B1RedTeam },
    Binding { &G::B2InputBlue, &A::B2blueTeam },
    Binding { &G::B2InputRed, &A::B2RedTeam },
    Binding { &G::B3InputBlue, &A::B3blueTeam },
    Binding { &G::B3InputRed, &A::B3RedTeam },
    Binding { &G::B4InputBlue, &A::B4blueTeam },
    Binding { &G::B4InputRed, &A::B4RedTeam },
    Binding { &G::B5InputBlue, &A::B5blueTeam },
    Binding { &G::B5InputRed, &A::B5RedTeam },
};
// Catches a missing or extra row, but not a field paired with another side's handler.
static_assert(kBindings.size() == 10, "two name fields on each of the five boards");

}

void bind_team_name_fields(GameController& controller, all_teams_names& chooser)
{
    for (auto const& binding : kBindings) {
        // An unwired field fails here, at build time of the scene, rather than never storing a name.
        rt::InputField& field = *(controller.*binding.field);
        // The handler is copied into the callback, which therefore doesn't depend on the loop's
        // binding.
        field.on_end_edit = [chooser = rt::Ref<all_teams_names>(chooser), handler = binding.handler](std::string const&) {
            // The handler reads the field's text itself.
            (*chooser.*handler)();
        };
    }
}

}

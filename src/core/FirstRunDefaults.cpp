/*
 * Holds the fresh store's starting values as one constant table and copies them into the
 * preference store. The table is cut at one index into two adjoining spans, so the caller can do
 * work between the two writes while the order stays that of the table. Both spans and the full one
 * view the same static array, so they stay valid for the whole run.
 */
#include "core/FirstRunDefaults.h"

#include "core/Keys.h"
#include "runtime/store/PrefStore.h"

#include <array>
#include <string_view>

namespace first_run {

namespace {

constexpr std::array kDefaults = {
    Default { keys::SB5TotalLeft, 0 },
    Default { keys::SB5TotalRight, 0 },
    Default { keys::DefaultBoard, 1 },
    Default { keys::BlueScoreText, 0 },
    Default { keys::RedScoreText, 0 },
    Default { keys::B1BlueScoreText, 0 },
    Default { keys::B1RedScoreText, 0 },
    // Board 1 starts with its names the other way round from boards 2 to 5.
    Default { keys::B1BlueTeamName, std::string_view(stored::AwayTeam) },
    Default { keys::B1RedTeamName, std::string_view(stored::HomeTeam) },
    Default { keys::B2BlueTeamName, std::string_view(stored::HomeTeam) },
    Default { keys::B2RedTeamName, std::string_view(stored::AwayTeam) },
    Default { keys::B3BlueTeamName, std::string_view(stored::HomeTeam) },
    Default { keys::B3RedTeamName, std::string_view(stored::AwayTeam) },
    Default { keys::B4BlueTeamName, std::string_view(stored::HomeTeam) },
    Default { keys::B4RedTeamName, std::string_view(stored::AwayTeam) },
    Default { keys::B5BlueTeamName, std::string_view(stored::HomeTeam) },
    Default { keys::B5RedTeamName, std::string_view(stored::AwayTeam) },
    Default { keys::B3BlueScoreText, 0 },
    Default { keys::B3RedScoreText, 0 },
    Default { keys::B4BlueScoreText, 0 },
    Default { keys::B4RedScoreText, 0 },
    Default { keys::SB2lastDown, std::string_view(stored::MarkerUp) },
    Default { keys::lastDownRed, std::string_view(stored::MarkerUp) },
    Default { keys::lastDown, std::string_view(stored::MarkerUp) },
    Default { keys::SB2lastDownRed, std::string_view(stored::MarkerUp) },
    // 14 is the stored counter of a score of 0: the restore replays 15 up steps from counter 0.
    Default { keys::SB2BlueAnimCounter, 14 },
    Default { keys::SB2RedAnimCounter, 14 },
    Default { keys::BlueAnimCounter, 14 },
    Default { keys::RedAnimCounter, 14 },
    Default { keys::HasPlayed, 1 },
};

// Counts the entries ahead of the cut: indices 0 to 24 go before it, 25 to 29 after it. An entry
// added or removed above the flip counters must change this number too.
constexpr std::size_t kCardsHiddenBefore = 25;
// Stops the build if an edit to the table shifts the cut away from the first flip counter.
static_assert(kDefaults[kCardsHiddenBefore].key == keys::SB2BlueAnimCounter);
static_assert(kDefaults.back().key == keys::HasPlayed);

}

std::span<Default const> defaults() { return kDefaults; }
std::span<Default const> before_cards() { return defaults().first(kCardsHiddenBefore); }
std::span<Default const> after_cards() { return defaults().subspan(kCardsHiddenBefore); }

// Writes in span order without looking at what the store holds, so a key already there gets its
// default again.
void write(rt::PrefStore& store, std::span<Default const> entries)
{
    for (auto const& entry : entries) {
        // The pointer is null when the entry holds text; with just two alternatives, the std::get
        // below then cannot throw.
        if (auto const* number = std::get_if<std::int32_t>(&entry.value))
            store.set_int(entry.key, *number);
        else
            store.set_string(entry.key, std::get<std::string_view>(entry.value));
    }
}

}

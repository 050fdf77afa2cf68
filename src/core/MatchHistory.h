#pragma once

#include "runtime/store/PrefStore.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The undo history of one board, kept in the store. An entry is one step that changed the board's
// stored keys (a score step, a name edit, a reset): each key it changed with the value it held
// before and after, an empty value being a key that held nothing. Undo puts the before values
// back, redo the after values, so either leaves the store exactly as it was at that point.
//
// Stored form, one text per board: the entries oldest first, each "E<n>;" and its n changes; a
// change is the key as "<bytes>:<key>" and then its two values, each "-" (nothing), "i<int>;",
// "f<bits of the float as an unsigned int>;" or "s<bytes>:<text>". Keys and texts carry their
// length, so any bytes (separators, newlines, NULs) come back as they went.
namespace match {

// The entries kept per board; a step beyond this forgets the oldest.
inline constexpr std::size_t kHistoryLimit = 200;

struct Change {
    std::string key;
    std::optional<rt::PrefValue> before;
    std::optional<rt::PrefValue> after;
    bool operator==(Change const&) const = default;
};

struct HistoryEntry {
    std::vector<Change> changes;
    bool operator==(HistoryEntry const&) const = default;
};

std::string encode(std::vector<HistoryEntry> const&);
// nullopt for a text that is not a whole encoding (a damaged store).
std::optional<std::vector<HistoryEntry>> decode(std::string_view);

// One board's history as its two keys hold it: the entries and how many of them are applied (the
// rest, after them, can be redone).
class BoardHistory {
public:
    // The stored keys of `board` (1..5). A history text that does not decode reads as no history,
    // logged once as it is read; an applied count outside 0..entries reads as the nearest bound.
    static BoardHistory load(rt::PrefStore&, std::int32_t board);

    // Records a step: drops the steps undone, appends it, forgets the oldest past the limit, and
    // writes both keys.
    void push(rt::PrefStore&, HistoryEntry);
    // The entry an undo takes back, or nullptr; undone() moves the applied count back over it and
    // writes it.
    HistoryEntry const* to_undo() const;
    void undone(rt::PrefStore&);
    HistoryEntry const* to_redo() const;
    void redone(rt::PrefStore&);

    std::vector<HistoryEntry> const& entries() const { return m_entries; }
    std::size_t applied() const { return m_applied; }

private:
    std::int32_t m_board { 1 };
    std::vector<HistoryEntry> m_entries;
    std::size_t m_applied { 0 };
};

// The two keys of a board's history.
char const* history_key(std::int32_t board);
char const* applied_key(std::int32_t board);

// Writes each change's before (Direction::Back) or after value (Direction::Forward) into the
// store: a value by its own type, nothing as a deleted key.
enum class Direction { Back, Forward };
void apply(rt::PrefStore&, HistoryEntry const&, Direction);

}

/*
 * Turns a board's undo history into one text and back, and keeps the mark between the steps that
 * are applied and those that can be redone. BoardHistory::load() reads the two keys into memory;
 * push(), undone() and redone() change that copy and write to the store in the same call.
 * to_undo() and to_redo() only point at an entry: the caller writes its values with apply() and
 * then moves the mark, and without both halves the mark no longer fits the store.
 */
#include "core/MatchHistory.h"

#include "core/Keys.h"
#include "runtime/log/Log.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <limits>

namespace {

// A float's bits and back, exactly (std::bit_cast is missing from the web build's C++ library).
std::uint32_t float_bits(float f)
{
    std::uint32_t bits = 0;
    static_assert(sizeof bits == sizeof f);
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

float float_of_bits(std::uint32_t bits)
{
    float f = 0;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

constexpr std::array<char const*, 5> kHistoryKeys { keys::B1UndoHistory, keys::B2UndoHistory, keys::B3UndoHistory,
    keys::B4UndoHistory, keys::B5UndoHistory };
constexpr std::array<char const*, 5> kAppliedKeys { keys::B1UndoApplied, keys::B2UndoApplied, keys::B3UndoApplied,
    keys::B4UndoApplied, keys::B5UndoApplied };

// Boards outside 1..5 use the nearest board's keys, so the arrays are not read out of bounds: 0
// gives index 0 and 9 gives index 4.
std::size_t board_index(std::int32_t board) { return static_cast<std::size_t>(std::clamp(board, 1, 5) - 1); }

// The length counts bytes and comes first, so the text itself needs no escaping: lastDown becomes
// 8:lastDown.
void put_bytes(std::string& out, std::string_view bytes)
{
    out += std::to_string(bytes.size());
    out += ':';
    out += bytes;
}

void put_value(std::string& out, std::optional<rt::PrefValue> const& value)
{
    if (!value) {
        out += '-';
    } else if (auto const* i = std::get_if<std::int32_t>(&*value)) {
        out += 'i';
        out += std::to_string(*i);
        out += ';';
    } else if (auto const* f = std::get_if<float>(&*value)) {
        out += 'f';
        // Decimal text could round the value; the bits cannot. 1.0f is written as f1065353216;
        out += std::to_string(float_bits(*f));
        out += ';';
    } else {
        out += 's';
        put_bytes(out, std::get<std::string>(*value));
    }
}

// Reads the encoding from the front of a text, each call taking what it read off.
class Reader {
public:
    explicit Reader(std::string_view text)
        : m_rest(text)
    {
    }
    bool done() const { return m_rest.empty(); }

    bool take(char c)
    {
        if (m_rest.empty() || m_rest.front() != c)
            return false;
        m_rest.remove_prefix(1);
        return true;
    }

    // from_chars() refuses blanks, a plus sign and a number too large for T. The end mark must
    // follow at once; if it does not, the digits are already taken off, so a failed read cannot be
    // retried and decode() gives up.
    template<typename T>
    std::optional<T> number(char end)
    {
        T value {};
        auto [ptr, ec] = std::from_chars(m_rest.data(), m_rest.data() + m_rest.size(), value);
        if (ec != std::errc {} || ptr == m_rest.data())
            return std::nullopt;
        m_rest.remove_prefix(static_cast<std::size_t>(ptr - m_rest.data()));
        if (!take(end))
            return std::nullopt;
        return value;
    }

    std::optional<std::string> bytes()
    {
        auto size = number<std::size_t>(':');
        // substr() would quietly shorten a length that runs past the end, so it is checked first.
        if (!size || *size > m_rest.size())
            return std::nullopt;
        std::string out(m_rest.substr(0, *size));
        m_rest.remove_prefix(*size);
        return out;
    }

    // nullopt: unreadable; an empty inner value: nothing stored.
    std::optional<std::optional<rt::PrefValue>> value()
    {
        // The inner type is spelt out because a plain nullopt here would mean unreadable.
        if (take('-'))
            return std::optional<rt::PrefValue> {};
        if (take('i')) {
            auto i = number<std::int32_t>(';');
            if (!i)
                return std::nullopt;
            return std::optional<rt::PrefValue> { *i };
        }
        if (take('f')) {
            auto bits = number<std::uint32_t>(';');
            if (!bits)
                return std::nullopt;
            return std::optional<rt::PrefValue> { float_of_bits(*bits) };
        }
        if (take('s')) {
            auto text = bytes();
            if (!text)
                return std::nullopt;
            return std::optional<rt::PrefValue> { std::move(*text) };
        }
        return std::nullopt;
    }

private:
    std::string_view m_rest;
};

}

namespace match {

// A step that put 3 into SB5Left, which held nothing, becomes E1;7:SB5Left-i3; and a list without
// entries becomes the empty text.
std::string encode(std::vector<HistoryEntry> const& entries)
{
    std::string out;
    for (HistoryEntry const& entry : entries) {
        out += 'E';
        out += std::to_string(entry.changes.size());
        out += ';';
        for (Change const& change : entry.changes) {
            put_bytes(out, change.key);
            put_value(out, change.before);
            put_value(out, change.after);
        }
    }
    return out;
}

// All or nothing: one unreadable part drops the entries already read. An empty text is a valid
// history without entries, so it loads without a warning.
std::optional<std::vector<HistoryEntry>> decode(std::string_view text)
{
    Reader in(text);
    std::vector<HistoryEntry> entries;
    while (!in.done()) {
        if (!in.take('E'))
            return std::nullopt;
        auto count = in.number<std::size_t>(';');
        // Every change takes at least four bytes, which bounds a damaged count.
        if (!count || *count > text.size())
            return std::nullopt;
        HistoryEntry entry;
        for (std::size_t i = 0; i < *count; ++i) {
            auto key = in.bytes();
            if (!key)
                return std::nullopt;
            auto before = in.value();
            if (!before)
                return std::nullopt;
            auto after = in.value();
            if (!after)
                return std::nullopt;
            entry.changes.push_back({ std::move(*key), std::move(*before), std::move(*after) });
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

char const* history_key(std::int32_t board) { return kHistoryKeys[board_index(board)]; }
char const* applied_key(std::int32_t board) { return kAppliedKeys[board_index(board)]; }

BoardHistory BoardHistory::load(rt::PrefStore& store, std::int32_t board)
{
    BoardHistory history;
    history.m_board = board;
    std::string text = store.get_string(history_key(board));
    if (auto entries = decode(text)) {
        history.m_entries = std::move(*entries);
    } else {
        rt::Log::warning(std::string("the undo history \"") + history_key(board)
            + "\" cannot be read; the board starts a new one with its next step");
    }
    std::int32_t applied = store.get_int(applied_key(board));
    // The entries must be in place first, as they set the upper bound: after an unreadable text
    // the count becomes 0 whatever is stored.
    history.m_applied = static_cast<std::size_t>(std::clamp<std::int64_t>(applied, 0, static_cast<std::int64_t>(history.m_entries.size())));
    return history;
}

void BoardHistory::push(rt::PrefStore& store, HistoryEntry entry)
{
    // The count is never above the size, so this only shortens. With 5 entries of which 3 are
    // applied, the last 2 go and the new step becomes the fourth.
    m_entries.resize(m_applied);
    m_entries.push_back(std::move(entry));
    if (m_entries.size() > kHistoryLimit)
        m_entries.erase(m_entries.begin(), m_entries.end() - static_cast<std::ptrdiff_t>(kHistoryLimit));
    m_applied = m_entries.size();
    store.set_string(history_key(m_board), encode(m_entries));
    store.set_int(applied_key(m_board), static_cast<std::int32_t>(m_applied));
}

// The pointer leads into the entries and is good only until the next push().
HistoryEntry const* BoardHistory::to_undo() const { return m_applied > 0 ? &m_entries[m_applied - 1] : nullptr; }

void BoardHistory::undone(rt::PrefStore& store)
{
    if (m_applied == 0)
        return;
    // The entry stays in the list for a redo, so only the count needs writing, not the text.
    --m_applied;
    store.set_int(applied_key(m_board), static_cast<std::int32_t>(m_applied));
}

HistoryEntry const* BoardHistory::to_redo() const { return m_applied < m_entries.size() ? &m_entries[m_applied] : nullptr; }

void BoardHistory::redone(rt::PrefStore& store)
{
    if (m_applied >= m_entries.size())
        return;
    ++m_applied;
    store.set_int(applied_key(m_board), static_cast<std::int32_t>(m_applied));
}

// Touches only the keys named in the entry, not the history's applied count, which the caller
// moves.
void apply(rt::PrefStore& store, HistoryEntry const& entry, Direction direction)
{
    for (Change const& change : entry.changes) {
        auto const& value = direction == Direction::Back ? change.before : change.after;
        if (!value)
            store.delete_key(change.key);
        else if (auto const* i = std::get_if<std::int32_t>(&*value))
            store.set_int(change.key, *i);
        else if (auto const* f = std::get_if<float>(&*value))
            store.set_float(change.key, *f);
        else
            store.set_string(change.key, std::get<std::string>(*value));
    }
}

}

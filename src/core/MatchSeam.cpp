/*
 * Carries out score steps, side swaps, undo and redo on the boards and reports them to an
 * observer. A centre step runs at once between open(), which notes the score and stored keys, and
 * close(), which compares them and records the change in the board's history. A blue or red step
 * is queued with three calls of equal delay: step_begins(), the controller's handler and
 * step_ends(), which must run in that order. take_back() goes the other way: it writes a history
 * entry into the store and rebuilds the board from it.
 */
#include "core/MatchSeam.h"

#include "boards/FlipSide.h"
#include "boards/NumericSides.h"
#include "boards/TileSides.h"
#include "core/GameController.h"
#include "core/Keys.h"
#include "core/MatchHistory.h"
#include "core/Names.h"
#include "core/StoredInt.h"
#include "runtime/time/Clock.h"

#include <algorithm>
#include <array>

namespace {

using match::Side;
using match::Step;
using AnimatorField = rt::Ref<rt::Animator> GameController::*;

// Each side-swap animator gets both of its states at every side swap; the one requested second
// wins and is named after the finger's direction. In request order: board 5, 4, 1, 2, 3.
struct SwapStates {
    AnimatorField animator;
    char const* leftward;  // shown after a swipe from right to left
    char const* rightward; // shown after a swipe from left to right
};
constexpr std::array<SwapStates, 5> kSwapStates { {
    { &GameController::SwipeAnim, states::scoreboard5swipe, states::scoreboard5swipe2 },
    { &GameController::ScoreBoard4anim, states::ScoreBoard4swipeRightToLeft, states::ScoreBoard4swipeLeftToRight },
    { &GameController::ScoreBoard1anim, states::ScoreBoard1Swipe, states::ScoreBoard1Swipe2 },
    { &GameController::ScoreBoard2anim, states::ScoreBoard2Swipe, states::ScoreBoard2Swipe2 },
    { &GameController::SB3Anim, states::scoreboard3anim, states::scoreboard3anim2 },
} };

// What an up or a down step of a side asks of each board: the board's effect state restarted at
// once (boards 3 and 4), then the side's handler as a deferred call.
struct Call {
    char const* name;
    float delay;
};
struct BoardRoute {
    AnimatorField effects;
    char const* blue_effect;
    char const* red_effect;
    Call blue_up;
    Call red_up;
    Call blue_down;
    Call red_down;
};
constexpr float kStepDelay = 0.1f;
// Board 1's blue down step comes sooner than every other step.
constexpr float kBoard1BlueDownDelay = 0.01f;
// Indexed by board - 1, so the rows must stay in board order.
constexpr std::array<BoardRoute, 5> kRoutes { {
    { nullptr, nullptr, nullptr, { calls::B1BlueScoreTextClick, kStepDelay }, { calls::B1RedScoreTextClick, kStepDelay },
        { calls::B1BlueScoreTextClickDown, kBoard1BlueDownDelay }, { calls::B1RedScoreTextClickDown, kStepDelay } },
    { nullptr, nullptr, nullptr, { calls::BlueScoreTextClick, kStepDelay }, { calls::RedScoreTextClick, kStepDelay },
        { calls::BlueScoreTextClickDown, kStepDelay }, { calls::RedScoreTextClickDown, kStepDelay } },
    { &GameController::SB3Anim, states::SB3FadeINfadeOut, states::SB3FadeINfadeOutRightSide,
        { calls::B3BlueScoreTextClick, kStepDelay }, { calls::B3RedScoreTextClick, kStepDelay },
        { calls::B3BlueScoreTextClickDown, kStepDelay }, { calls::B3RedScoreTextClickDown, kStepDelay } },
    { &GameController::ScoreBoard4anim, states::SB4Blink, states::SB4BlinkRightSide,
        { calls::B4BlueScoreTextClick, kStepDelay }, { calls::B4RedScoreTextClick, kStepDelay },
        { calls::B4BlueScoreTextClickDown, kStepDelay }, { calls::B4RedScoreTextClickDown, kStepDelay } },
    { nullptr, nullptr, nullptr, { calls::SB5LeftSideClick, kStepDelay }, { calls::SB5RightSideClick, kStepDelay },
        { calls::SB5LeftSideClickDown, kStepDelay }, { calls::SB5RightSideClickDown, kStepDelay } },
} };

constexpr bool only_board1_blue_down_is_sooner()
{
    for (std::size_t board = 0; board < kRoutes.size(); ++board) {
        auto const& r = kRoutes[board];
        if (r.blue_up.delay != kStepDelay || r.red_up.delay != kStepDelay || r.red_down.delay != kStepDelay)
            return false;
        if (r.blue_down.delay != (board == 0 ? kBoard1BlueDownDelay : kStepDelay))
            return false;
    }
    return true;
}
constexpr bool effects_only_on_boards_3_and_4()
{
    for (std::size_t board = 0; board < kRoutes.size(); ++board) {
        bool has = kRoutes[board].effects != nullptr;
        if (has != (board == 2 || board == 3))
            return false;
    }
    return true;
}
static_assert(kRoutes.size() == match::kLastBoard && kSwapStates.size() == match::kLastBoard,
    "one route and one side-swap animator per board");
static_assert(only_board1_blue_down_is_sooner());
static_assert(effects_only_on_boards_3_and_4());
static_assert(FlipSide::kTopCard - match::kFlipZero == tile_steps::kTop, "the top card shows the top score of every board");
static_assert(FlipSide::kStoredZero + 1 == match::kFlipZero, "a reset's stored counter replays to score 0");

// The stored keys a step of a side may change, each with the type the step writes.
struct Watched {
    std::string_view key;
    bool text;
};

// The views returned outlive the local flip, so its key fields have to point at lasting text such
// as the constants of Keys.h. The order matters too, since close() pairs two readings by position.
std::vector<Watched> watched_keys(GameController& gc, std::int32_t board, Side side)
{
    bool blue = side == Side::Blue;
    switch (board) {
    case 1:
    case 2: {
        if (side == Side::Centre)
            return { { keys::SB2CenterScore, false }, { keys::B2CenterScoreText, false } };
        FlipSide flip = board == 1 ? (blue ? gc.board1_blue() : gc.board1_red()) : (blue ? gc.board2_blue() : gc.board2_red());
        return { { flip.counter_key, false }, { flip.marker_key, true }, { flip.label_key, false } };
    }
    case 3:
        return { { (blue ? numeric_steps::kB3Blue : numeric_steps::kB3Red).key, false } };
    case 4:
        return { { (blue ? numeric_steps::kB4Blue : numeric_steps::kB4Red).key, false } };
    case 5: {
        auto const& tiles = blue ? tile_steps::kLeft : tile_steps::kRight;
        return { { tiles.total_key, false }, { tiles.ones_key, false }, { tiles.tens_key, false } };
    }
    default:
        return {};
    }
}

std::vector<match::Write> read_keys(GameController& gc, rt::PrefStore& store, std::int32_t board, Side side)
{
    std::vector<match::Write> values;
    for (Watched const& w : watched_keys(gc, board, side)) {
        rt::PrefValue v = w.text ? rt::PrefValue(store.get_string(w.key)) : rt::PrefValue(store.get_int(w.key));
        // Both halves get the same value: close() takes the before half of the first reading and
        // the after half of the second.
        values.push_back({ std::string(w.key), v, v });
    }
    return values;
}

// The counter that FlipSide::replay() rebuilds from the store, worked out without stepping: n + 1
// up steps from the stored counter n (read into -1..214, stopping at the top card), then, after a
// down step, one step back and a second one while the counter is above n - 1.
std::int32_t replayed_counter(rt::PrefStore& store, FlipSide const& flip)
{
    std::int32_t n = stored_int_within(store, flip.counter_key, -1, FlipSide::kTopCard);
    // With the marker up this is the result: a stored 7 gives 8, and -1 gives 0, the first card.
    std::int32_t c = std::min(n + 1, FlipSide::kTopCard);
    if (store.get_string(flip.marker_key) != stored::MarkerUp) {
        c = std::max(c - 1, 0);
        // The first step back only cancels the extra up step: a stored 7 goes to 8, 7 and then 6.
        // At the top card the climb stopped at 214, so one step to 213 is already n - 1 and the
        // second is left out. A stored 0 goes to 1, then 0, and stays there.
        if (c > n - 1)
            c = std::max(c - 1, 0);
    }
    return c;
}

std::int32_t stored_centre(GameController& gc, rt::PrefStore& store)
{
    // Without cards the last index would be -1; the range then shrinks to 0..0.
    auto last_card = static_cast<std::int32_t>(std::max(gc.centerFlips.length() - 1, 0L));
    return stored_int_within(store, keys::SB2CenterScore, 0, last_card);
}

// Every stored key of a board that its steps, name edits and resets write: what its history
// records and puts back.
std::vector<std::string_view> board_keys(std::int32_t board)
{
    // Both readings of a board take this order, and record_changes() pairs them by position. A key
    // that a step writes but that is not listed would be left as it is by an undo. The history's
    // own two keys stay out, so an undo does not rewind the history itself.
    switch (board) {
    case 1:
        return { keys::BlueAnimCounter, keys::RedAnimCounter, keys::lastDown, keys::lastDownRed, keys::B1BlueScoreText,
            keys::B1RedScoreText, keys::B1BlueTeamName, keys::B1RedTeamName };
    case 2:
        return { keys::SB2BlueAnimCounter, keys::SB2RedAnimCounter, keys::SB2lastDown, keys::SB2lastDownRed,
            keys::BlueScoreText, keys::RedScoreText, keys::SB2CenterScore, keys::B2CenterScoreText, keys::B2BlueTeamName,
            keys::B2RedTeamName };
    case 3:
        return { keys::B3BlueScoreText, keys::B3RedScoreText, keys::B3BlueTeamName, keys::B3RedTeamName };
    case 4:
        return { keys::B4BlueScoreText, keys::B4RedScoreText, keys::B4BlueTeamName, keys::B4RedTeamName };
    case 5:
        return { keys::SB5TotalLeft, keys::SB5TotalRight, keys::SB5Left, keys::SB5LeftTenNumberCounter, keys::SB5Right,
            keys::SB5RightTenNumberCounter, keys::B5BlueTeamName, keys::B5RedTeamName };
    default:
        return {};
    }
}

std::vector<std::optional<rt::PrefValue>> read_board(rt::PrefStore& store, std::int32_t board)
{
    // find() keeps a key that holds nothing apart from a stored 0, so an undo can delete a key
    // that the step created.
    std::vector<std::optional<rt::PrefValue>> values;
    for (std::string_view key : board_keys(board))
        values.push_back(store.find(key));
    return values;
}

// A flip side shown as a restore from the store leaves it, without a step's animation: the
// counter the replay would rebuild, every card hidden (so the one shown again rests flat at its
// first state) and then only the card of that counter shown, and the stored label count.
void show_stored_flip(rt::PrefStore& store, FlipSide const& flip)
{
    std::int32_t counter = replayed_counter(store, flip);
    flip_cards::show_only(flip.cards, -1, -1);
    flip.counter = counter;
    flip_cards::show_only(flip.cards, counter, counter);
    flip.label_count().show(store);
}

void show_stored_name(rt::PrefStore& store, rt::Ref<rt::InputField> const& field, std::string_view key)
{
    field->set_text(store.get_string(key));
}

// The board, in memory and on screen, as its stored keys now say.
void show_stored(GameController& gc, rt::PrefStore& store, std::int32_t board)
{
    switch (board) {
    case 1:
        show_stored_flip(store, gc.board1_blue());
        show_stored_flip(store, gc.board1_red());
        show_stored_name(store, gc.B1InputBlue, keys::B1BlueTeamName);
        show_stored_name(store, gc.B1InputRed, keys::B1RedTeamName);
        return;
    case 2:
        show_stored_flip(store, gc.board2_blue());
        show_stored_flip(store, gc.board2_red());
        // Before its restore the centre shows nothing yet; the restore reads the store as it is.
        if (gc.centerRestored) {
            std::int32_t centre = stored_centre(gc, store);
            // score() answers from centerCounter, so leaving it behind would report the old score
            // after an undo.
            gc.centerCounter = centre;
            gc.SB2CenterScore = centre;
            flip_cards::show_only(gc.centerFlips, -1, -1);
            flip_cards::show_only(gc.centerFlips, centre, centre);
            gc.board2_centre_label().show(store);
        }
        show_stored_name(store, gc.B2InputBlue, keys::B2BlueTeamName);
        show_stored_name(store, gc.B2InputRed, keys::B2RedTeamName);
        return;
    case 3:
        numeric_steps::refresh(gc, store, numeric_steps::kB3Blue, numeric_steps::kB3Red);
        return;
    case 4:
        numeric_steps::refresh(gc, store, numeric_steps::kB4Blue, numeric_steps::kB4Red);
        return;
    case 5: {
        for (auto const* side : { &tile_steps::kLeft, &tile_steps::kRight }) {
            std::int32_t total = tile_steps::stored_total(store, *side);
            // side->total names a field of the controller, and -> binds tighter than .*, so this
            // sets that field for the side at hand.
            gc.*side->total = total;
            // The digit keys are used only if stored_total() returned the stored number unchanged.
            // Otherwise the digits come from the total itself: 137 gives 7 ones and 3 tens, the
            // hundreds being left out.
            if (store.get_int(side->total_key) == total) {
                std::int32_t ones = store.get_int(side->ones_key);
                std::int32_t tens = store.get_int(side->tens_key);
                gc.*side->ones = tile_steps::is_digit(ones) ? ones : 0;
                gc.*side->tens = tile_steps::is_digit(tens) ? tens : 0;
            } else {
                gc.*side->ones = total % 10;
                gc.*side->tens = total % 100 / 10;
            }
            show_stored_name(store, gc.*side->name_field, side->name_key);
        }
        // The view rebuilds its tiles from the store each time it is shown, so a shown view is
        // shown afresh; a hidden one does so when it is next shown.
        rt::SceneObject& view = gc.ScoreBoards.at(4);
        if (view.active_self()) {
            view.set_active(false);
            view.set_active(true);
        }
        return;
    }
    default:
        return;
    }
}

// A value for a report, which has no room for a key that holds nothing.
rt::PrefValue told(std::optional<rt::PrefValue> const& value) { return value.value_or(rt::PrefValue(std::int32_t { 0 })); }

}

namespace match {

bool has_side(std::int32_t board, Side side)
{
    if (board < kFirstBoard || board > kLastBoard)
        return false;
    return side != Side::Centre || board == 2;
}

// Boards 1 and 2 answer from memory, the others from the store. A flip side's counter is a card
// index, so the card of score 0 is taken off; the centre's counter is the score itself. A side
// that the board lacks gives 0, which looks the same as a real 0.
std::int32_t score(GameController& gc, rt::PrefStore& store, std::int32_t board, Side side)
{
    if (!has_side(board, side))
        return 0;
    bool blue = side == Side::Blue;
    switch (board) {
    case 1:
        return (blue ? gc.BlueAnimCounter : gc.RedAnimCounter) - kFlipZero;
    case 2:
        if (side == Side::Centre)
            return gc.centerCounter;
        return (blue ? gc.SB2BlueAnimCounter : gc.SB2RedAnimCounter) - kFlipZero;
    case 3:
        return store.get_int((blue ? numeric_steps::kB3Blue : numeric_steps::kB3Red).key);
    case 4:
        return store.get_int((blue ? numeric_steps::kB4Blue : numeric_steps::kB4Red).key);
    default:
        return tile_steps::stored_total(store, blue ? tile_steps::kLeft : tile_steps::kRight);
    }
}

// The score a board would have if it were rebuilt from the store now. Only boards 1 and 2 need
// their own way, as score() reads the store for the rest.
std::int32_t stored_score(GameController& gc, rt::PrefStore& store, std::int32_t board, Side side)
{
    if (!has_side(board, side))
        return 0;
    bool blue = side == Side::Blue;
    switch (board) {
    case 1:
        return replayed_counter(store, blue ? gc.board1_blue() : gc.board1_red()) - kFlipZero;
    case 2:
        if (side == Side::Centre)
            return stored_centre(gc, store);
        return replayed_counter(store, blue ? gc.board2_blue() : gc.board2_red()) - kFlipZero;
    default:
        return score(gc, store, board, side);
    }
}

}

MatchSeam::MatchSeam(GameController& controller)
    : m_controller(controller)
{
}

void MatchSeam::register_methods(rt::MethodTable<MatchSeam>& table)
{
    table.add(calls::MatchStepBegins, &MatchSeam::step_begins);
    table.add(calls::MatchStepEnds, &MatchSeam::step_ends);
}

std::int32_t MatchSeam::score(std::int32_t board, match::Side side) const
{
    return match::score(m_controller, prefs(), board, side);
}

std::int32_t MatchSeam::stored_score(std::int32_t board, match::Side side) const
{
    return match::stored_score(m_controller, prefs(), board, side);
}

void MatchSeam::act(match::Action const& action)
{
    GameController& gc = m_controller;
    // Comes before the side check, as an undo covers the whole board. The side only picks whose
    // score is reported, and Blue stands in where the board has no such side, such as the centre
    // of board 4.
    if (action.step == Step::Undo || action.step == Step::Redo) {
        take_back(action.board, action.step, match::has_side(action.board, action.side) ? action.side : Side::Blue);
        return;
    }
    if (action.step == Step::SwapSides) {
        bool leftward = action.toward == match::Toward::Left;
        for (auto const& swap : kSwapStates) {
            rt::Animator& target = *(gc.*swap.animator);
            // Toward::Left asks for the rightward state first and the leftward one second, so the
            // leftward one stays. All five animators get both, whether their board is shown or
            // not.
            target.play(leftward ? swap.rightward : swap.leftward);
            target.play(leftward ? swap.leftward : swap.rightward);
        }
        Open swapped = open(action);
        // Set by hand because close() leaves the outcome of a swap alone; its equal scores would
        // otherwise read as Refused.
        swapped.report.outcome = match::Outcome::Applied;
        close(swapped);
        return;
    }
    // A board or side that does not exist ends here without a report.
    if (!match::has_side(action.board, action.side))
        return;
    bool up = action.step == Step::Up;
    if (action.side == Side::Centre) {
        Open centre = open(action);
        if (up)
            gc.ScoreBoard2CenterClick();
        else
            gc.ScoreBoard2CenterClickDown();
        close(centre);
        return;
    }
    bool blue = action.side == Side::Blue;
    BoardRoute const& route = kRoutes[static_cast<std::size_t>(action.board - 1)];
    if (route.effects)
        (gc.*route.effects)->play_from_start(blue ? route.blue_effect : route.red_effect);
    Call const& call = up ? (blue ? route.blue_up : route.red_up) : (blue ? route.blue_down : route.red_down);
    m_pending.push_back({ action, clock().time() + call.delay, m_next_order++ });
    // All three have the same delay and must run as requested: the first notes the state before
    // the handler, the last compares it afterwards. With the last one ahead of the handler, the
    // scores would match and the step would be reported as Refused.
    invoke(calls::MatchStepBegins, call.delay);
    gc.invoke(call.name, call.delay);
    invoke(calls::MatchStepEnds, call.delay);
}

// Each shown board that has the side gets a step of its own, so two shown boards mean two steps.
void MatchSeam::act_on_shown(match::Side side, match::Step step)
{
    for (std::int32_t board = match::kFirstBoard; board <= match::kLastBoard; ++board) {
        if (!match::has_side(board, side) || !m_controller.ScoreBoards.at(board - 1).active_self())
            continue;
        act({ board, side, step });
    }
}

MatchSeam::Open MatchSeam::open(match::Action const& action) const
{
    Open o;
    o.report.action = action;
    o.report.before = score(action.board, action.side);
    o.snapshot = read_keys(m_controller, prefs(), action.board, action.side);
    // The snapshot above covers one side for the report; this reading covers the whole board for
    // the history, which a swap does not enter.
    if (action.step != Step::SwapSides)
        o.board_before = read_board(prefs(), action.board);
    return o;
}

void MatchSeam::close(Open& o)
{
    match::Report& report = o.report;
    report.after = score(report.action.board, report.action.side);
    // Judged by the score alone: a down step that leaves 0 at 0 counts as Refused. The keys are
    // compared all the same, so whatever such a step did write is still reported and recorded.
    if (report.action.step != Step::SwapSides)
        report.outcome = report.after == report.before ? match::Outcome::Refused : match::Outcome::Applied;
    std::vector<match::Write> now = read_keys(m_controller, prefs(), report.action.board, report.action.side);
    for (std::size_t i = 0; i < now.size() && i < o.snapshot.size(); ++i) {
        if (now[i].after != o.snapshot[i].before)
            report.writes.push_back({ now[i].key, o.snapshot[i].before, now[i].after });
    }
    if (report.action.step != Step::SwapSides)
        record_changes(report.action.board, o.board_before);
    // Called last, so an observer that looks at the history finds the step in it.
    if (m_observer)
        m_observer->step_reported(report);
}

void MatchSeam::step_begins()
{
    // The queue is in request order, which need not be the order of running. A red up step
    // requested at 5.00 is due at 5.10, but a board 1 blue down step requested at 5.02 is due at
    // 5.03 and begins first.
    auto earliest = std::min_element(m_pending.begin(), m_pending.end(), [](Pending const& a, Pending const& b) {
        return a.due < b.due || (a.due == b.due && a.order < b.order);
    });
    if (earliest == m_pending.end())
        return;
    m_open = open(earliest->action);
    m_pending.erase(earliest);
    // Stays alive until step_ends() has closed the step, so the handler's writes and the history
    // entry both fall within it.
    m_step.emplace(prefs());
}

void MatchSeam::step_ends()
{
    if (!m_open)
        return;
    // Moving from an optional leaves it engaged, hence the reset(). It comes before close(), so an
    // observer called from there meets no open step.
    Open o = std::move(*m_open);
    m_open.reset();
    close(o);
    m_step.reset();
}

void MatchSeam::on_destroy()
{
    // A step caught between its two calls is dropped without a report or a history entry.
    m_open.reset();
    m_step.reset();
}

// Compares the board's keys with an earlier reading and pushes the differences as one entry. The
// values in later are not in the store yet; they replace what it holds now as the after value, and
// a repeated key takes its last one.
void MatchSeam::record_changes(std::int32_t board, std::vector<std::optional<rt::PrefValue>> const& before,
    std::vector<std::pair<std::string, rt::PrefValue>> const& later)
{
    rt::PrefStore& store = prefs();
    std::vector<std::string_view> names = board_keys(board);
    // Without find() a missing key cannot be told from a stored default, so such a store gets no
    // history.
    if (names.empty() || !store.can_find())
        return;
    match::HistoryEntry entry;
    for (std::size_t i = 0; i < names.size() && i < before.size(); ++i) {
        std::optional<rt::PrefValue> after = store.find(names[i]);
        for (auto const& [key, value] : later) {
            if (key == names[i])
                after = value;
        }
        // Type and presence count too: a key going from nothing to 0 is a change.
        if (after != before[i])
            entry.changes.push_back({ std::string(names[i]), before[i], std::move(after) });
    }
    // Pushing an empty entry would drop the undone steps, so a step that changed nothing would
    // take away the redo.
    if (entry.changes.empty())
        return;
    match::BoardHistory history = match::BoardHistory::load(store, board);
    history.push(store, std::move(entry));
}

match::Outcome MatchSeam::undo(std::int32_t board) { return take_back(board, Step::Undo, Side::Blue); }
match::Outcome MatchSeam::redo(std::int32_t board) { return take_back(board, Step::Redo, Side::Blue); }

// Does not go through open() and close(), so an undo is not recorded as a new step and can itself
// be redone.
match::Outcome MatchSeam::take_back(std::int32_t board, Step step, Side side)
{
    match::Report report;
    report.action = { board, side, step };
    report.outcome = match::Outcome::NothingToDo;
    bool on_board = board >= match::kFirstBoard && board <= match::kLastBoard;
    if (on_board)
        report.before = score(board, side);
    report.after = report.before;
    if (on_board) {
        rt::PrefStore& store = prefs();
        match::BoardHistory history = match::BoardHistory::load(store, board);
        bool back = step == Step::Undo;
        if (match::HistoryEntry const* entry = back ? history.to_undo() : history.to_redo()) {
            match::HistoryEntry taken = *entry;
            match::apply(store, taken, back ? match::Direction::Back : match::Direction::Forward);
            if (back)
                history.undone(store);
            else
                history.redone(store);
            // Needs the values that apply() wrote, and has to come before the second score():
            // boards 1 and 2 answer from memory, which is stale until this has run.
            show_stored(m_controller, store, board);
            report.outcome = match::Outcome::Applied;
            report.after = score(board, side);
            for (match::Change const& change : taken.changes) {
                // An undo runs from after to before. Taking back a step that put 3 where nothing
                // was reports 3 to 0, as told() turns nothing into 0.
                auto const& from = back ? change.after : change.before;
                auto const& to = back ? change.before : change.after;
                report.writes.push_back({ change.key, told(from), told(to) });
            }
        }
    }
    // Reported even with nothing to undo or a board out of range, unlike a score step in act().
    if (m_observer)
        m_observer->step_reported(report);
    return report.outcome;
}

// Gathers whatever happens to the board's keys during this object's life into one history entry:
// they are read here and compared in the destructor.
MatchSeam::Recording::Recording(MatchSeam& seam, std::int32_t board)
    : m_seam(seam)
    , m_board(board)
    , m_before(read_board(seam.prefs(), board))
{
    // The first recording takes the expect_later() values until it ends; one opened inside it
    // still records, but gets none of them.
    if (!m_seam.m_recording)
        m_seam.m_recording = this;
}

MatchSeam::Recording::~Recording()
{
    if (m_seam.m_recording == this)
        m_seam.m_recording = nullptr;
    m_seam.record_changes(m_board, m_before, m_later);
}

// For a value that reaches the store only after the recording has ended. Outside a recording it
// does nothing, and record_changes() passes over a key that is not in board_keys().
void MatchSeam::expect_later(std::string_view key, rt::PrefValue after)
{
    if (m_recording)
        m_recording->m_later.emplace_back(std::string(key), std::move(after));
}

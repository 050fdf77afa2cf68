#pragma once

#include "runtime/scene/Component.h"
#include "runtime/store/PrefStore.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class GameController;

// The match seam: the one place that knows a side's score and the one road by which a step of
// the match reaches the boards.
//
// Scores. Every reader of a score (sharing, the miniatures, the colour panel, tests) asks here:
// boards 1 and 2 show their flip counter minus kFlipZero, board 2's centre its centre counter,
// boards 3 and 4 the integer under their side's key, board 5 its stored total read into 0..199.
// A stored value of boards 3 and 4 outside 0..199 is given as stored: it is what the board's label
// shows and what its steps compare against (they refuse an up step above 198 and a down step at 0
// or less, so they never compute past the ends of an integer), and a reader that showed another
// number would disagree with the board on screen.
//
// Steps. act() takes a step from any source (touch, keys, a script) and routes it as a tap or a
// swipe is routed: boards 3 and 4 restart their effect at once, then the side's handler is
// requested by its name as a deferred call on GameController after 0.1 s (board 1's blue down
// step after 0.01 s); board 2's centre steps run at once; a side swap plays every board's swap
// animator. The handlers stay the bodies that do the work; the seam only reads around them.
//
// History. Every step that changes a board's stored keys (a score step here, a name edit or a
// reset through MatchSeam::record()) is recorded in that board's undo history (core/MatchHistory.h)
// in the same commit as the step itself, so a crash leaves the history and the scores agreeing.
// Undo and Redo are steps too: they run at once, put the board's keys back as the step found them
// (or as it left them) and show them as a restore from the store would.
namespace match {

// The flip counter of boards 1 and 2 stands at this card for a score of 0.
inline constexpr std::int32_t kFlipZero = 15;
inline constexpr std::int32_t kFirstBoard = 1;
inline constexpr std::int32_t kLastBoard = 5;

// Blue is the left half, Red the right one; Centre is board 2's centre counter.
enum class Side { Blue, Red, Centre };
// Undo and Redo act on the board named, whatever the side.
enum class Step { Up, Down, SwapSides, Undo, Redo };
// The way the finger went for a side swap.
enum class Toward { Left, Right };

struct Action {
    std::int32_t board { kFirstBoard };
    Side side { Side::Blue };
    Step step { Step::Up };
    // SwapSides only.
    Toward toward { Toward::Left };
};

// Whether `board` has `side`: every board has Blue and Red, only board 2 a Centre.
bool has_side(std::int32_t board, Side);

// The score the side shows now. 0 for a side the board does not have.
std::int32_t score(GameController&, rt::PrefStore&, std::int32_t board, Side);
// The score the store holds for the side: what a restart brings back (boards 1 and 2 replay their
// stored counter and marker, the centre its stored step count, read within their ranges). For
// boards 3 to 5 the store is the score, so this equals score(). 0 for a side the board does not
// have.
std::int32_t stored_score(GameController&, rt::PrefStore&, std::int32_t board, Side);

// A stored key that a step changed, with the value it read before the step and after it. Values
// are read as the type the step writes (a key holding another type reads 0 or "").
struct Write {
    std::string key;
    rt::PrefValue before;
    rt::PrefValue after;
    bool operator==(Write const&) const = default;
};

enum class Outcome {
    // The step moved the score (a side swap is always applied).
    Applied,
    // The step was refused at a bound, or before the centre was restored: the score stayed.
    Refused,
    // An undo with no step to take back, or a redo with none undone: nothing changed.
    NothingToDo,
};

// What one step did, told once its handler has run (at once for the centre and a side swap).
// A side swap changes no score: before and after are both the score of the side it names.
// An undo or a redo is told with the score of the side it names (blue for MatchSeam::undo() and
// redo(), and for a side the board does not have) and, as its writes, every key of the board it
// put back (a key it left holding nothing is told as the integer 0).
struct Report {
    Action action;
    Outcome outcome { Outcome::Refused };
    std::int32_t before { 0 };
    std::int32_t after { 0 };
    // The side's keys that the step changed, in the order the side names them.
    std::vector<Write> writes;
};

class Observer {
public:
    virtual ~Observer() = default;
    virtual void step_reported(Report const&) = 0;
};

}

// The seam's component, on GameController's own object (GameController::match_seam() adds it at
// its first use). It holds the steps whose handlers are still to run: for each it requests a call
// of its own just before the handler's deferred call and one just after, with the same delay. The
// runtime runs calls due at the same time in request order, so the three run one after another and
// the seam sees the side's keys and score as the handler found and left them. The three commit as
// one step of the store (the seam holds a step open from its first call to its last), so the
// history entry written by the last is saved with the handler's writes, and GameController's
// pending calls are exactly the handlers a gesture has always asked for.
class MatchSeam : public rt::ComponentOf<MatchSeam> {
public:
    explicit MatchSeam(GameController&);

    // Routes the step as a tap, a downward swipe or a sideways swipe is routed. A side swap plays
    // every board's swap animator, whichever board it names, as a sideways swipe does. An up or
    // down step that names a side its board does not have, or a board outside 1..5, does nothing
    // and is not told.
    void act(match::Action const&);
    // The step on `side` for every board whose view is active, in board order, as a gesture on a
    // board asks: board 2's centre only while board 2 is shown.
    void act_on_shown(match::Side, match::Step);

    // The observer told of every step, or nullptr; it must outlive the seam or be replaced.
    void set_observer(match::Observer* observer) { m_observer = observer; }

    std::int32_t score(std::int32_t board, match::Side) const;
    std::int32_t stored_score(std::int32_t board, match::Side) const;

    // Take back the board's last recorded step, or apply again the last one taken back, at once:
    // the board's keys go back to the values the step found (undo) or left (redo), and the board
    // shows them as after a restore: cards, counters, labels, tiles and name fields set from the
    // store, with no step's animation. A new step after undos drops the steps undone. Told to the
    // observer as a step. NothingToDo, and nothing written, when there is nothing to take back or
    // to apply again, or for a board outside 1..5.
    match::Outcome undo(std::int32_t board);
    match::Outcome redo(std::int32_t board);

    // A step that is not a score step (a name edit, a reset command) recorded in the board's
    // history: the board's keys are read as the recording opens and again as it closes, and the
    // keys that changed make one entry, written in the same commit. Open it before the step's
    // first write, in the callback that makes them.
    class Recording {
    public:
        ~Recording();
        Recording(Recording const&) = delete;
        Recording& operator=(Recording const&) = delete;

    private:
        friend class MatchSeam;
        Recording(MatchSeam&, std::int32_t board);
        MatchSeam& m_seam;
        std::int32_t m_board;
        std::vector<std::optional<rt::PrefValue>> m_before;
        std::vector<std::pair<std::string, rt::PrefValue>> m_later;
    };
    [[nodiscard]] Recording record(std::int32_t board) { return Recording(*this, board); }
    // A write that the open recording's step makes later, in a callback of its own (board 2's
    // score reset stores its centre count 0.1 s after the rest): the entry records it as made, so
    // undoing the step also puts that key back. Nothing when no recording is open.
    void expect_later(std::string_view key, rt::PrefValue after);

    static void register_methods(rt::MethodTable<MatchSeam>&);

protected:
    void on_destroy() override;

private:
    struct Pending {
        match::Action action;
        float due;
        std::uint64_t order;
    };
    struct Open {
        match::Report report;
        std::vector<match::Write> snapshot;
        // Every history key of the board as the step found it.
        std::vector<std::optional<rt::PrefValue>> board_before;
    };

    // Just before the handler: takes the earliest pending step (as the runtime orders its calls:
    // by due time, then by request) and reads its side.
    void step_begins();
    // Just after the handler: reads the side again and tells the observer.
    void step_ends();
    Open open(match::Action const&) const;
    void close(Open&);
    // Records the board's keys that changed since `before` as one history entry.
    void record_changes(std::int32_t board, std::vector<std::optional<rt::PrefValue>> const& before,
        std::vector<std::pair<std::string, rt::PrefValue>> const& later = {});
    match::Outcome take_back(std::int32_t board, match::Step, match::Side told);

    GameController& m_controller;
    match::Observer* m_observer { nullptr };
    std::vector<Pending> m_pending;
    std::optional<Open> m_open;
    // Held from just before a pending step's handler to just after it, so that the handler's
    // writes and the history entry that records them commit together.
    std::optional<rt::PrefStore::StepScope> m_step;
    Recording* m_recording { nullptr };
    std::uint64_t m_next_order { 0 };
};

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
namespace match {

// The flip counter of boards 1 and 2 stands at this card for a score of 0.
inline constexpr std::int32_t kFlipZero = 15;
inline constexpr std::int32_t kFirstBoard = 1;
inline constexpr std::int32_t kLastBoard = 5;

// Blue is the left half, Red the right one; Centre is board 2's centre counter.
enum class Side { Blue, Red, Centre };
enum class Step { Up, Down, SwapSides };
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
};

// What one step did, told once its handler has run (at once for the centre and a side swap).
// A side swap changes no score: before and after are both the score of the side it names.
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
// the seam sees the side's keys and score as the handler found and left them. Its own calls only
// read, so they add nothing to the store's steps, and GameController's pending calls are exactly
// the handlers a gesture has always asked for.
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

    static void register_methods(rt::MethodTable<MatchSeam>&);

private:
    struct Pending {
        match::Action action;
        float due;
        std::uint64_t order;
    };
    struct Open {
        match::Report report;
        std::vector<match::Write> snapshot;
    };

    // Just before the handler: takes the earliest pending step (as the runtime orders its calls:
    // by due time, then by request) and reads its side.
    void step_begins();
    // Just after the handler: reads the side again and tells the observer.
    void step_ends();
    Open open(match::Action const&) const;
    void close(Open&);

    GameController& m_controller;
    match::Observer* m_observer { nullptr };
    std::vector<Pending> m_pending;
    std::optional<Open> m_open;
    std::uint64_t m_next_order { 0 };
};

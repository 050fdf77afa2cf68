#pragma once

#include "runtime/scene/Component.h"

#include <set>
#include <string>
#include <string_view>

namespace tile_steps {
struct TileSide;
}

// On board 5's view: each time the view is shown it rebuilds both sides' tiles from the store,
// right side first: the holder opens or closes by the stored total, the live digits are loaded and
// the first two tiles roll to their digits; from 100 the third tile rolls to its digit 0.1 s later
// (UpdateBoardRightSide, UpdateBoard), once the opening holder has brought it in.
//
// Its object must enable after the tiles' animators: a tile's animator that is enabled later
// starts at its default state and drops what was asked of it before.
class ScoreBoard5 : public rt::ComponentOf<ScoreBoard5> {
public:
    void UpdateBoard();
    void UpdateBoardRightSide();

    static void register_methods(rt::MethodTable<ScoreBoard5>&);

protected:
    void on_enable() override;

private:
    void rebuild(tile_steps::TileSide const&);
    void finish(tile_steps::TileSide const&);
    // A stored digit, or 0 for one outside 0..9, which is logged once per key.
    int stored_digit(std::string_view key);
    // The side's live digits: the stored ones, or, for a stored total outside 0..199 (logged once
    // per key), the digits of the bound it reads as.
    void load_digits(tile_steps::TileSide const&);

    std::set<std::string, std::less<>> m_reported;
};

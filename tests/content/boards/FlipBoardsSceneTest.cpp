// Boards 1 and 2 in the real main scene: what a person sees on each side's stack of flip cards
// when the board is shown again.

#include "content/support/PanelScene.h"

#include "content/boards/FlipCards.h"
#include "e2e/WhatShows.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using panel_scene::PanelScene;

struct FlipBoard {
    int board;
    char const* blue_counter;
    char const* blue_marker;
    char const* red_counter;
    char const* red_marker;
    rt::RefArray<rt::Animator> GameController::*blue;
    rt::RefArray<rt::Animator> GameController::*red;
};

FlipBoard const kFlipBoards[] = {
    { 1, "BlueAnimCounter", "lastDown", "RedAnimCounter", "lastDownRed", &GameController::BlueFlips, &GameController::RedFlips },
    { 2, "SB2BlueAnimCounter", "SB2lastDown", "SB2RedAnimCounter", "SB2lastDownRed", &GameController::SB2BlueFlips,
        &GameController::SB2RedFlips },
};

class FlipBoards : public PanelScene {
protected:
    // Seeds the store as a side's last up step to `score` leaves it, or as a down swipe refused at
    // -15 does, and starts with the board as the default.
    void seed_side(char const* counter_key, char const* marker_key, int score)
    {
        int counter = score + 15;
        tr.prefs().set_int(counter_key, counter == 0 ? 0 : counter - 1);
        tr.prefs().set_string(marker_key, counter == 0 ? "lastDown" : "s");
    }
    std::string faces(FlipBoard const& b)
    {
        return e2e::face_up_text(gc().*b.blue) + ":" + e2e::face_up_text(gc().*b.red);
    }
};

std::string face(int score) { return content::card_face_text(score); }

}

// Each side hides the card its own last step left turned away when the board is shown again,
// whatever the other side's counter: at start-up, as the loading sequence shows the board, and
// each time the settings panel closes onto it.
TEST_F(FlipBoards, EachSideShowsItsOwnScoreWhenTheBoardIsShownAgain)
{
    struct Case {
        int blue;
        int red;
    };
    Case const cases[] = { { -15, 3 }, { 3, -15 }, { -15, -15 }, { 7, 12 } };
    for (auto const& b : kFlipBoards) {
        for (auto const& c : cases) {
            SCOPED_TRACE("board " + std::to_string(b.board) + ", blue " + std::to_string(c.blue) + ", red " + std::to_string(c.red));
            tr.prefs().set_int("DefaultBoard", b.board);
            seed_side(b.blue_counter, b.blue_marker, c.blue);
            seed_side(b.red_counter, b.red_marker, c.red);
            boot();
            std::string const expected = face(c.blue) + ":" + face(c.red);
            ASSERT_EQ(shown_boards(), std::vector<int> { b.board });
            EXPECT_EQ(faces(b), expected) << "after start-up";
            open_panel_by_gear();
            tr.run_for(0.5);
            close_panel_by_live_button();
            tr.run_for(0.5);
            ASSERT_EQ(shown_boards(), std::vector<int> { b.board });
            EXPECT_EQ(faces(b), expected) << "after the settings panel closed";
        }
    }
}

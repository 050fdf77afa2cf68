// Boards 3, 4 and 5 in the real main scene at the shapes people hold their screens in: each half
// shows its name field near its top and its score as large as the half allows, clear of the name,
// the other half and the settings button; board 4's timer stands on the seam under the scores
// and starts at a tap there; every picture is painted for the size it is shown at; and a change
// of shape in the middle of a fade, a blink or a roll ends on the right number, laid out as a
// fresh start at the new shape is.

#include "content/boards/DigitTile.h"
#include "content/boards/SegmentDisplay.h"
#include "content/devtools/BoardShowcase.h"
#include "content/Scenes.h"
#include "core/GameController.h"
#include "core/Keys.h"
#include "core/MatchSeam.h"
#include "core/Names.h"
#include "runtime/anim/Animator.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/store/PrefStoreMemory.h"
#include "runtime/testing/TestRuntime.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/InputField.h"
#include "runtime/ui/Text.h"
#include "support/Settled.h"
#include "support/CanvasBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Box = support::CanvasBox;
using support::box_of;
using support::path_of;
constexpr float kSlack = Box::kSlack;

struct ScreenShape {
    int width, height;
};

std::string shape_name(ScreenShape s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

// Phones held both ways, the reference, a tablet both ways, a 4K desktop and the smallest phone.
ScreenShape const kShapes[] = {
    { 2400, 1080 }, { 1080, 2400 }, { 1280, 720 }, { 720, 1280 }, { 1024, 768 }, { 768, 1024 }, { 390, 844 }, { 3840, 2160 }, { 320, 480 },
};
constexpr ScreenShape kReference { 1280, 720 };



void visit(rt::SceneObject& o, std::function<void(rt::SceneObject&)> const& f)
{
    f(o);
    for (auto const& child : o.children())
        visit(*child, f);
}

// What each board calls its parts.
struct BoardParts {
    int board;
    char const* view;
    char const* names[2];    // the name fields, blue then red
    char const* display[2];  // what shows the score in each half (board 5: the holder of the tiles)
};

BoardParts const kBoards[] = {
    { 3, "ScoreBoard3", { "B3InputBlue", "B3InputRed" }, { "Blue/Plate", "Red/Plate" } },
    { 4, "ScoreBoard4", { "B4InputBlue", "B4InputRed" }, { "Blue/Display", "Red/Display" } },
    { 5, "ScoreBoard5", { "B5InputBlue", "B5InputRed" }, { "Blue/LeftSideThreeActivate", "Red/RightSideTheeActivate" } },
};
char const* const kHalves[2] = { "Blue", "Red" };

// The main scene at a screen size, past start-up, with board `n` shown and the sides' scores as
// given (by default three digits on the blue side, two on the red, so board 5 shows its third
// tile on one side only).
struct Scores {
    int blue { 157 };
    int red { 88 };
};

class Session {
public:
    Session(ScreenShape shape, int board, Scores scores = {})
        : m_board(board)
    {
        m_store.set_int(keys::HasPlayed, 1);
        m_store.set_int(keys::DefaultBoard, board);
        m_store.set_int(keys::B3BlueScoreText, scores.blue);
        m_store.set_int(keys::B3RedScoreText, scores.red);
        m_store.set_int(keys::B4BlueScoreText, scores.blue);
        m_store.set_int(keys::B4RedScoreText, scores.red);
        m_store.set_int(keys::SB5TotalLeft, scores.blue);
        m_store.set_int(keys::SB5Left, scores.blue % 10);
        m_store.set_int(keys::SB5LeftTenNumberCounter, scores.blue / 10 % 10);
        m_store.set_int(keys::SB5TotalRight, scores.red);
        m_store.set_int(keys::SB5Right, scores.red % 10);
        m_store.set_int(keys::SB5RightTenNumberCounter, scores.red / 10 % 10);
        m_runtime = std::make_unique<rt::TestRuntime>(m_store, shape.width, shape.height);
        content::register_scenes(m_runtime->runtime().scenes());
        m_runtime->runtime().load_scene_now(scenes::myscene);
        EXPECT_TRUE(content::show_board(scene(), board));
        m_runtime->run_for(support::kMainSceneSettled);
    }

    rt::TestRuntime& t() { return *m_runtime; }
    rt::Scene& scene() { return *m_runtime->runtime().scene(); }
    rt::Shape const& shape() { return m_runtime->runtime().canvas().shape(); }
    rt::SceneObject& view() { return *scene().find_active_named(kBoards[m_board - 3].view); }
    rt::SceneObject& part(char const* path)
    {
        auto* found = view().find(path);
        if (!found)
            found = scene().find_active_named(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    Box box(char const* path) { return box_of(part(path)); }
    // Where the score of half `side` shows: the plate or display, or board 5's tiles shown.
    Box score_box(int side)
    {
        auto& display = part(kBoards[m_board - 3].display[side]);
        if (m_board != 5)
            return box_of(display);
        std::optional<Box> tiles;
        for (auto const& tile : display.children()) {
            if (!tile->active_self())
                continue;
            Box face = box_of(*tile->find("Face"));
            tiles = tiles ? tiles->joined(face) : face;
        }
        return *tiles;
    }
    void tap_canvas(rt::Vec2 at) { t().tap(m_runtime->runtime().canvas().canvas_to_screen(at)); }
    int score(match::Side side) { return match::score(*GameController::instance, m_store, m_board, side); }
    // What the blue half's number shows as a person reads it.
    std::string blue_shows()
    {
        switch (m_board) {
        case 3:
            return part("Blue/Score/Digits").get_component<rt::Text>()->text();
        case 4: {
            std::string shown = part("Blue/Display/Digits").get_component<content::SegmentDisplay>()->shown();
            return shown.substr(shown.find_first_not_of(' '));
        }
        default: {
            std::string shown;
            for (auto const& tile : part("Blue/LeftSideThreeActivate").children())
                if (tile->active_self())
                    shown += std::to_string(tile->get_component<content::DigitTile>()->digit());
            return shown;
        }
        }
    }
    // Every object of the blue half's score by path, with the box it covers measured from the
    // middle of the plate, display or tile holder in widths of it: a score at another size but
    // in the same pose (a roll as far on) gives the same boxes.
    std::map<std::string, Box> blue_score_pose()
    {
        auto& root = part(kBoards[m_board - 3].display[0]);
        Box r = box_of(root);
        rt::Vec2 c = r.centre();
        std::map<std::string, Box> boxes;
        std::string name = kBoards[m_board - 3].names[0];
        for (auto const& child : part("Blue").children()) {
            if (child->name() == name)
                continue;
            visit(*child, [&](rt::SceneObject& o) {
                if (!o.active_in_hierarchy())
                    return;
                Box b = box_of(o);
                boxes[path_of(o)] = { (b.x0 - c.x) / r.width(), (b.y0 - c.y) / r.width(), (b.x1 - c.x) / r.width(), (b.y1 - c.y) / r.width() };
            });
        }
        return boxes;
    }
    // Every object of the view by path, with the box it covers.
    std::map<std::string, Box> layout()
    {
        std::map<std::string, Box> boxes;
        visit(view(), [&](rt::SceneObject& o) {
            if (o.active_in_hierarchy())
                boxes[path_of(o)] = box_of(o);
        });
        return boxes;
    }

private:
    int m_board;
    rt::PrefStoreMemory m_store;
    std::unique_ptr<rt::TestRuntime> m_runtime;
};

}

// The name field sits near the top of its half, keeps its text size and is at least as large as on
// the reference canvas, narrower only where the half leaves no 20-unit margin beside it, and
// never lower than a finger needs. The score takes as much of the half as on the reference or
// more (keeping its proportions): the whole of a narrow column's width in the reference's
// proportion, the reference size where the height limits it. It stays inside its half, under the
// name field and clear of the settings button.
TEST(LaterBoardsShapes, EachHalfShowsItsNameNearTheTopAndItsScoreAsLargeAsTheHalfAllows)
{
    for (auto const& parts : kBoards) {
        // One main scene at a time: the controller is a sole instance.
        Box reference_score[2];
        float reference_half = 0;
        {
            Session reference(kReference, parts.board);
            reference_score[0] = reference.score_box(0);
            reference_score[1] = reference.score_box(1);
            reference_half = reference.box(kHalves[0]).width();
        }
        for (auto const& screen : kShapes) {
            SCOPED_TRACE("board " + std::to_string(parts.board) + " at " + shape_name(screen));
            Session s(screen, parts.board);
            auto const& shape = s.shape();
            Box gear = box_of(*s.scene().find_active_named("SettingButton"));
            for (int side = 0; side < 2; ++side) {
                SCOPED_TRACE(kHalves[side]);
                Box half = s.box(kHalves[side]);
                Box name = s.box(parts.names[side]);
                Box score = s.score_box(side);

                EXPECT_TRUE(half.contains(name));
                EXPECT_NEAR(half.y1 - name.y1, 33, 1);
                EXPECT_NEAR(name.centre().x, half.centre().x, kSlack);
                EXPECT_GE(name.height(), std::max(70.0f, shape.touch) - kSlack);
                EXPECT_GE(name.width(), std::min(460.0f, half.width() - 40) - kSlack);
                EXPECT_LE(name.width(), std::max(460.0f, half.width() - 40) + kSlack);
                EXPECT_EQ(s.part(parts.names[side]).find("Text")->get_component<rt::Text>()->font_size(), 38);

                EXPECT_TRUE(half.contains(score));
                EXPECT_LT(score.y1, name.y0);
                EXPECT_FALSE(score.overlaps(gear));
                EXPECT_NEAR(score.centre().x, half.centre().x, 1);
                Box const& ref = reference_score[side];
                float scale = score.width() / ref.width();
                EXPECT_NEAR(score.height() / ref.height(), scale, 0.01f);
                EXPECT_GE(scale, std::min(1.0f, half.width() / reference_half) - 0.005f);
            }
        }
    }
}

// The timer straddles the seam under the two scores, clear of them, of the names and of the
// settings button, and its tap area covers it, large enough for a finger: a tap there starts it
// and scores for neither side.
TEST(LaterBoardsShapes, BoardFoursTimerStandsOnTheSeamUnderTheScoresAndStartsAtATapThere)
{
    for (auto const& screen : kShapes) {
        SCOPED_TRACE(shape_name(screen));
        Session s(screen, 4);
        auto const& shape = s.shape();
        Box timer = s.box("Timer");
        Box tap = s.box("Timer/StartB4Timer");
        EXPECT_TRUE(timer.inside({ 0, 0, shape.width(), shape.height() }));
        EXPECT_NEAR(timer.centre().x, shape.width() / 2, kSlack);
        for (int side = 0; side < 2; ++side) {
            SCOPED_TRACE(kHalves[side]);
            Box score = s.score_box(side);
            EXPECT_FALSE(timer.overlaps(score));
            EXPECT_LT(timer.y1, score.y0);
            EXPECT_FALSE(timer.overlaps(s.box(kBoards[1].names[side])));
        }
        EXPECT_FALSE(timer.overlaps(box_of(*s.scene().find_active_named("SettingButton"))));
        EXPECT_NEAR(tap.width(), timer.width(), kSlack);
        EXPECT_NEAR(tap.height(), timer.height(), kSlack);
        EXPECT_GE(std::min(tap.width(), tap.height()), shape.touch - kSlack);

        auto& gc = *GameController::instance;
        gc.B4TimerMinite->set_text("01");
        gc.B4timerSeconds->set_text("30");
        int blue = s.score(match::Side::Blue), red = s.score(match::Side::Red);
        s.tap_canvas(tap.centre());
        s.t().run_for(1.5);
        EXPECT_TRUE(gc.b4_timer_counting());
        EXPECT_EQ(s.score(match::Side::Blue), blue);
        EXPECT_EQ(s.score(match::Side::Red), red);
    }
}

// A picture stretched or squeezed to another size shows its rims and corners out of proportion:
// every picture of a board (the halves' backdrops, plates, display panels, tile faces and their
// shading and shadows) is painted for the size it is shown at, with as many pixels as the screen
// shows of it (a shadow's blur is whole units, so it may be a unit off).
TEST(LaterBoardsShapes, EveryPictureIsPaintedForTheSizeItIsShownAt)
{
    for (auto const& parts : kBoards) {
        for (auto const& screen : { ScreenShape { 1080, 2400 }, ScreenShape { 2400, 1080 }, ScreenShape { 768, 1024 }, kReference }) {
            SCOPED_TRACE("board " + std::to_string(parts.board) + " at " + shape_name(screen));
            Session s(screen, parts.board);
            int pictures = 0;
            visit(s.view(), [&](rt::SceneObject& o) {
                auto* image = o.get_component<rt::Image>();
                if (!image || !image->picture())
                    return;
                SCOPED_TRACE(path_of(o));
                ++pictures;
                // At the screen's pixels: a canvas unit is `pixels` of them.
                float px = s.t().runtime().canvas().shape().pixels;
                EXPECT_NEAR(image->picture()->width, o.rect().width * px, 1.5f * px + 1);
                EXPECT_NEAR(image->picture()->height, o.rect().height * px, 1.5f * px + 1);
            });
            EXPECT_GT(pictures, 2);
        }
    }
}

// The screen turns (or the window is resized) while a fade, a blink or a roll with the third tile
// opening is under way: the effect goes on at the new size and ends on the right number, and the
// board then stands exactly as it does when started at that shape.
TEST(LaterBoardsShapes, AChangeOfShapeDuringAnEffectEndsOnTheRightNumberLaidOutForTheNewShape)
{
    struct Turn {
        ScreenShape from, to;
    };
    Turn const turns[] = { { kReference, { 1080, 2400 } }, { { 1080, 2400 }, kReference }, { { 768, 1024 }, { 2400, 1080 } } };
    for (auto const& parts : kBoards) {
        // Board 5's blue side goes from 99 to 100, so its third tile opens as the tiles roll.
        Scores before { parts.board == 5 ? 99 : 157, 88 };
        Scores after { before.blue + 1, before.red };
        for (auto const& turn : turns) {
            SCOPED_TRACE("board " + std::to_string(parts.board) + " from " + shape_name(turn.from) + " to " + shape_name(turn.to));
            // A tap on the blue half; its step lands 0.1 s later, and the effect runs on for a
            // quarter second or more.
            auto tap_and_wait = [](Session& s) {
                s.tap_canvas(s.box("Blue").centre());
                s.t().run_for(0.15);
            };
            // The pose the effect has in the frame after the turn, as on the reference canvas.
            std::map<std::string, Box> reference_pose;
            {
                Session r(kReference, parts.board, before);
                tap_and_wait(r);
                r.t().frame();
                reference_pose = r.blue_score_pose();
            }
            std::map<std::string, Box> turned;
            {
                Session s(turn.from, parts.board, before);
                ASSERT_EQ(s.blue_shows(), std::to_string(before.blue));
                tap_and_wait(s);
                s.t().runtime().set_screen_size(turn.to.width, turn.to.height);
                s.t().frame();
                EXPECT_TRUE(s.box("Blue").contains(s.score_box(0)));
                auto pose = s.blue_score_pose();
                EXPECT_EQ(pose.size(), reference_pose.size());
                for (auto const& [path, box] : reference_pose) {
                    SCOPED_TRACE("in the effect: " + path);
                    auto found = pose.find(path);
                    ASSERT_NE(found, pose.end());
                    constexpr float kSame = 0.005f;
                    EXPECT_NEAR(found->second.x0, box.x0, kSame);
                    EXPECT_NEAR(found->second.y0, box.y0, kSame);
                    EXPECT_NEAR(found->second.x1, box.x1, kSame);
                    EXPECT_NEAR(found->second.y1, box.y1, kSame);
                }
                s.t().run_for(1.5);
                EXPECT_EQ(s.blue_shows(), std::to_string(after.blue));
                turned = s.layout();
            }
            Session fresh(turn.to, parts.board, after);
            auto started = fresh.layout();
            for (auto const& [path, box] : started) {
                SCOPED_TRACE(path);
                auto found = turned.find(path);
                ASSERT_NE(found, turned.end());
                EXPECT_NEAR(found->second.x0, box.x0, kSlack);
                EXPECT_NEAR(found->second.y0, box.y0, kSlack);
                EXPECT_NEAR(found->second.x1, box.x1, kSlack);
                EXPECT_NEAR(found->second.y1, box.y1, kSlack);
            }
            EXPECT_EQ(turned.size(), started.size());
        }
    }
}

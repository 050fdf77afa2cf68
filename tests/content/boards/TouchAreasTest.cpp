// The main scene's input content: what a press at each place on a board reaches, the states the
// gesture dispatcher asks every board's animator for, and the wiring of the governor and board 4's
// timer.

#include "support/Settled.h"
#include "content/Scenes.h"
#include "core/GameController.h"
#include "core/fpsController.h"
#include "runtime/anim/Animator.h"
#include "runtime/scene/Scene.h"
#include "runtime/testing/TestRuntime.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/InputField.h"
#include "settings/settingManager.h"

#include "runtime/ui/PointerHandler.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class InputContent : public ::testing::Test {
protected:
    InputContent()
    {
        content::register_scenes(tr.runtime().scenes());
        tr.runtime().load_scene_now("myscene");
        // Past the first-run reset, the centre restore, the loading sequence and the peel of the
        // cover page, whose corner takes presses while it is there (CoverPageTest).
        tr.run_for(std::max(3.0, support::kMainSceneSettled));
    }

    GameController& gc() { return *GameController::instance; }
    void show(long board)
    {
        for (long i = 0; i < 5; ++i)
            gc().ScoreBoards.at(i).set_active(i == board - 1);
    }
    // The name of the object that would handle a press at a canvas point, or "".
    std::string handler_at(rt::Vec2 point)
    {
        auto* handler = rt::EventSystem::handler_for(rt::EventSystem::hit_test(*tr.runtime().scene(), point));
        return handler ? handler->name() : "";
    }

    rt::TestRuntime tr;
};

}

TEST_F(InputContent, APressReachesTheAreaOrElementUnderIt)
{
    struct Case {
        long board;
        rt::Vec2 at;
        char const* handler;
    };
    Case const cases[] = {
        { 1, { 320, 300 }, "LeftSideArea" },
        { 1, { 20, 20 }, "LeftSideArea" },
        { 1, { 960, 300 }, "RightSideArea" },
        { 1, { 1270, 710 }, "RightSideArea" },
        { 1, { 640, 328 }, "RightSideArea" },
        { 1, { 320, 652 }, "B1InputBlue" },
        { 1, { 960, 652 }, "B1InputRed" },
        { 1, { 640, 46 }, "SettingButton" },
        { 2, { 320, 300 }, "LeftSideArea" },
        { 2, { 960, 300 }, "RightSideArea" },
        { 2, { 640, 328 }, "CenterArea" },
        { 2, { 560, 200 }, "CenterArea" },
        { 2, { 320, 652 }, "B2InputBlue" },
        { 2, { 960, 652 }, "B2InputRed" },
        { 4, { 640, 156 }, "StartB4Timer" },
        { 3, { 320, 300 }, "LeftSideArea" },
        { 3, { 960, 300 }, "RightSideArea" },
        { 4, { 320, 420 }, "LeftSideArea" },
        { 5, { 960, 300 }, "RightSideArea" },
        { 5, { 320, 652 }, "B5InputBlue" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(std::to_string(c.board) + " at " + std::to_string(c.at.x) + "," + std::to_string(c.at.y));
        show(c.board);
        tr.frame();
        EXPECT_EQ(handler_at(c.at), c.handler);
    }
}

// A side area rests a stand-in of its own after a touch, never itself: all through the 0.2 s
// after a touch the next press on its half still reaches it.
TEST_F(InputContent, ASideAreaTakesTheNextPressAtOnce)
{
    for (long board = 1; board <= 5; ++board) {
        SCOPED_TRACE("board " + std::to_string(board));
        show(board);
        tr.run_for(0.3);
        for (auto [at, area] : { std::pair { rt::Vec2 { 320, 420 }, "LeftSideArea" }, std::pair { rt::Vec2 { 960, 420 }, "RightSideArea" } }) {
            tr.tap(at);
            for (int frame = 0; frame < 14; ++frame) {
                tr.frame();
                ASSERT_EQ(handler_at(at), area) << "frame " << frame << " after the touch";
            }
        }
    }
}

// Every team-name field, and the timer, report their press to falseTouch; nothing else over a
// board does.
TEST_F(InputContent, NameFieldsAndTheTimerGuardAgainstScoring)
{
    int fields = 0;
    std::function<void(rt::SceneObject&)> visit = [&](rt::SceneObject& o) {
        if (o.get_component<rt::InputField>()) {
            ++fields;
            auto* handler = o.get_component<rt::PointerHandler>();
            EXPECT_TRUE(handler && handler->on_down) << o.name();
        }
        for (auto& child : o.children())
            visit(*child);
    };
    visit(*gc().ScoreBoards.at(0).parent());
    EXPECT_EQ(fields, 10);

    auto press = [&](rt::Vec2 at) {
        gc().LeftSidetoucher = true;
        tr.pointer_down(at);
        tr.frame();
        tr.pointer_up(at);
        tr.frame();
    };
    press({ 320, 652 });
    EXPECT_FALSE(gc().LeftSidetoucher);
    show(4);
    gc().B4TimerMinite->set_text("00");
    gc().B4timerSeconds->set_text("00");
    tr.run_for(0.6);
    press({ 640, 156 });
    EXPECT_FALSE(gc().LeftSidetoucher);
}

TEST_F(InputContent, EveryBoardsAnimatorHasTheStatesTheDispatcherAsksFor)
{
    struct Animator {
        rt::Ref<rt::Animator> GameController::*field;
        std::vector<char const*> states;
    };
    Animator const animators[] = {
        { &GameController::ScoreBoard1anim, { "ScoreBoard1Swipe", "ScoreBoard1Swipe2" } },
        { &GameController::ScoreBoard2anim, { "ScoreBoard2Swipe", "ScoreBoard2Swipe2" } },
        { &GameController::SB3Anim, { "scoreboard3anim", "scoreboard3anim2", "SB3FadeINfadeOut", "SB3FadeINfadeOutRightSide" } },
        { &GameController::ScoreBoard4anim,
            { "ScoreBoard4swipeLeftToRight", "ScoreBoard4swipeRightToLeft", "SB4Blink", "SB4BlinkRightSide" } },
        { &GameController::SwipeAnim, { "scoreboard5swipe", "scoreboard5swipe2" } },
    };
    for (std::size_t board = 0; board < 5; ++board) {
        auto const& field = gc().*animators[board].field;
        SCOPED_TRACE(field.name());
        ASSERT_TRUE(field.alive());
        EXPECT_EQ(&field->object(), &gc().ScoreBoards.at(static_cast<long>(board)));
        for (char const* state : animators[board].states)
            EXPECT_TRUE(field->has_state(state)) << state;
    }
}

TEST_F(InputContent, TheGovernorAndBoardFoursTimerAreWired)
{
    ASSERT_TRUE(fpsController::instance.alive());
    EXPECT_EQ(fpsController::instance->settings, settingManager::instance->SettingsOBJ);
    auto& c = gc();
    for (auto const* field : { &c.B4TimerMinite, &c.B4timerSeconds, &c.MiliSecondText })
        EXPECT_EQ((*field)->object().name(), field->name());
    for (auto const* field : { &c.startImage, &c.PauseImage, &c.click_on_timer })
        EXPECT_EQ((*field)->name(), field->name());
    ASSERT_TRUE(c.TimerOver.alive());
    EXPECT_EQ(c.TimerOver->object().name(), "TimerOver");
    EXPECT_EQ(c.TimerOver->clip, "buzzer");
    EXPECT_NE(c.ScoreBoards.at(3).find("Timer"), nullptr) << "the timer sits on board 4";
}

// A person choosing a board, from launch, with real pointer input at screen positions: the board a
// start opens on, the panel opened with the gear, the carousel dragged, the panel closed onto the
// chosen board, a tap that scores there, the chosen board made the default, and a restart.

#include "e2e/AppSession.h"
#include "support/Settled.h"

#include "chooser/ToggleHandlerScript.h"
#include "core/GameController.h"
#include "runtime/scene/Scene.h"
#include "runtime/store/PrefStoreMemory.h"
#include "settings/settingManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using e2e::AppSession;

// Screen points (pixels, y up) on a 1280x720 screen, where the canvas lies one to one.
constexpr rt::Vec2 kGear { 640, 46 };
constexpr rt::Vec2 kCarouselRight { 1000, 412 };
constexpr rt::Vec2 kCarouselMiddle { 700, 412 };
constexpr rt::Vec2 kDefaultToggle { 490, 198 };
constexpr rt::Vec2 kPlay { 810, 198 };
constexpr rt::Vec2 kLeftHalf { 320, 300 };

std::vector<int> shown_boards()
{
    std::vector<int> shown;
    for (long i = 0; i < 5; ++i) {
        if (GameController::instance->ScoreBoards.at(i).active_self())
            shown.push_back(static_cast<int>(i + 1));
    }
    return shown;
}

std::vector<int> toggles_in_view()
{
    auto& t = *ToggleHandlerScript::instance;
    rt::Ref<rt::SceneObject>* all[5] = { &t.Toggle1, &t.Toggle2, &t.Toggle3, &t.Toggle4, &t.Toggle5 };
    std::vector<int> in_view;
    for (int k = 0; k < 5; ++k) {
        if ((*all[k])->transform().position().y < 1000)
            in_view.push_back(k + 1);
    }
    return in_view;
}

bool panel_open() { return settingManager::instance->SettingsOBJ->active_self(); }

}

TEST(ChooseABoard, AFreshStoreOpensOnBoardOne)
{
    rt::PrefStoreMemory store;
    AppSession app(store);
    app.run_until(support::kAppSettled);
    EXPECT_EQ(shown_boards(), std::vector<int> { 1 });
    EXPECT_FALSE(panel_open());
    EXPECT_EQ(store.get_int("DefaultBoard"), 1);
}

TEST(ChooseABoard, AStoredDefaultOfFourOpensBoardFourWithOnlyItsToggleInView)
{
    rt::PrefStoreMemory store;
    {
        AppSession first(store);
        first.run_until(support::kAppSettled);
    }
    store.set_int("DefaultBoard", 4);
    AppSession app(store);
    app.run_until(support::kAppSettled);
    EXPECT_EQ(shown_boards(), std::vector<int> { 4 });
    app.t().tap(kGear);
    app.t().run_for(0.5);
    ASSERT_TRUE(panel_open());
    EXPECT_EQ(toggles_in_view(), std::vector<int> { 4 });
}

TEST(ChooseABoard, DragToBoardThreeScoreThereMakeItTheDefaultAndRestartOnIt)
{
    rt::PrefStoreMemory store;
    {
        AppSession app(store);
        app.run_until(support::kAppSettled);
        auto& t = app.t();
        t.tap(kGear);
        t.run_for(1.2);
        ASSERT_TRUE(panel_open());
        // Two drags to the left, each a card on.
        for (int i = 0; i < 2; ++i) {
            t.swipe(kCarouselRight, kCarouselMiddle, 0.2);
            t.run_for(0.5);
        }
        EXPECT_EQ(settingManager::instance->LiveButton->object().name(), "3");
        EXPECT_EQ(toggles_in_view(), std::vector<int> { 3 });
        t.tap(kPlay);
        t.run_for(0.5);
        EXPECT_FALSE(panel_open());
        EXPECT_EQ(shown_boards(), std::vector<int> { 3 });

        t.tap(kLeftHalf);
        t.run_for(0.8);
        t.tap(kLeftHalf);
        t.run_for(0.8);
        EXPECT_EQ(store.get_int("B3BlueScoreText"), 2);
        EXPECT_EQ(GameController::instance->B3BlueScoreText->text(), "2");
        EXPECT_EQ(store.get_int("DefaultBoard"), 1) << "showing a board does not make it the default";

        t.tap(kGear);
        t.run_for(0.8);
        t.tap(kDefaultToggle);
        t.frame();
        EXPECT_EQ(store.get_int("DefaultBoard"), 3);
        t.tap(kPlay);
        t.run_for(0.5);
        EXPECT_EQ(shown_boards(), std::vector<int> { 3 });
    }
    AppSession again(store);
    again.run_until(support::kAppSettled);
    EXPECT_EQ(shown_boards(), std::vector<int> { 3 });
    EXPECT_EQ(GameController::instance->B3BlueScoreText->text(), "2");
}

// The cost of one up step. BM_Board1UpStep: one flip-card step on a bare side, a walk over the
// side's 215 cards that sets each card's active state (two of them change), one animator request
// and five writes to an in-memory store. BM_UpStepOnBoard/N: the blue side's up step on board N
// of the real main scene, as a tap on that side runs it.

#include "content/devtools/BoardShowcase.h"
#include "content/Scenes.h"
#include "core/GameController.h"
#include "core/Names.h"
#include "core/Keys.h"
#include "runtime/anim/Animator.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/testing/TestRuntime.h"
#include "runtime/ui/Text.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kCards = 215;

// Board 1's blue side and nothing else; the scene is only woken, so nothing starts.
GameController& load_blue_side(rt::TestRuntime& t)
{
    GameController* controller = nullptr;
    t.prefs().set_int(keys::HasPlayed, 1);
    t.load("bench", [&](rt::Scene& scene) {
        controller = &scene.add_root("GameController").add_component<GameController>();
        auto& board = scene.add_root("ScoreBoard1");
        auto& stack = board.add_child("Blue");
        auto const still = std::make_shared<rt::AnimationClip const>(rt::AnimationClip { .length = 0.25f, .loop = false, .tracks = {} });
        for (int i = 0; i < kCards; ++i) {
            auto& card = stack.add_child("Card " + std::to_string(i)).add_component<rt::Animator>();
            card.add_state("w", still);
            card.add_state("ss", still);
            controller->BlueFlips.push_back(card);
        }
        controller->B1BlueScoreText = board.add_child("BlueLabel").add_component<rt::Text>();
    });
    return *controller;
}

void BM_Board1UpStep(benchmark::State& state)
{
    rt::TestRuntime t;
    GameController& controller = load_blue_side(t);
    controller.BlueAnimCounter = 15;
    t.prefs().set_int(keys::B1BlueScoreText, 0);
    for (auto _ : state) {
        // Back to score 0 before the label count reaches its top, so every step is a full one.
        if (controller.BlueAnimCounter == 15 + 99) {
            controller.BlueAnimCounter = 15;
            t.prefs().set_int(keys::B1BlueScoreText, 0);
        }
        controller.B1BlueScoreTextClick();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Board1UpStep);

void BM_UpStepOnBoard(benchmark::State& state)
{
    struct Steps {
        void (GameController::*up)();
        void (GameController::*down)();
    };
    static constexpr Steps kSteps[] = {
        { &GameController::B1BlueScoreTextClick, &GameController::B1BlueScoreTextClickDown },
        { &GameController::BlueScoreTextClick, &GameController::BlueScoreTextClickDown },
        { &GameController::B3BlueScoreTextClick, &GameController::B3BlueScoreTextClickDown },
        { &GameController::B4BlueScoreTextClick, &GameController::B4BlueScoreTextClickDown },
        { &GameController::SB5LeftSideClick, &GameController::SB5LeftSideClickDown },
    };
    auto const board = static_cast<int>(state.range(0));
    Steps const steps = kSteps[board - 1];
    rt::TestRuntime t;
    t.prefs().set_int(keys::HasPlayed, 1);
    content::register_scenes(t.runtime().scenes());
    t.runtime().load_scene_now(scenes::myscene);
    content::show_board(*t.runtime().scene(), board);
    t.run_for(2.0);
    auto* controller = t.runtime().scene()->find_first<GameController>();
    if (!controller) {
        state.SkipWithError("the main scene has no GameController");
        return;
    }
    // Score 10, so that a step back never meets the bottom.
    for (int i = 0; i < 10; ++i)
        (controller->*steps.up)();
    t.run_for(1.0);
    for (auto _ : state) {
        (controller->*steps.up)();
        // Back where it was, with the step's animations run out, so every step is alike.
        state.PauseTiming();
        (controller->*steps.down)();
        t.run_frames(20);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
}
// A fixed count: the untimed part of each step (twenty frames of the whole scene) is far longer
// than the step.
BENCHMARK(BM_UpStepOnBoard)->DenseRange(1, 5)->Iterations(200)->Unit(benchmark::kMicrosecond);

}

BENCHMARK_MAIN();

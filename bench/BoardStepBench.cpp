// The cost of one flip-card step: a walk over the side's 215 cards that sets each card's active
// state (two of them change), one animator request and five writes to an in-memory store.

#include "core/GameController.h"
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

}

BENCHMARK_MAIN();

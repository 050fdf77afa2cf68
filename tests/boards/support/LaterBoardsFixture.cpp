/*
 * Extends the scene from build_scene with the parts of boards 3, 4 and 5 and reports which board 5
 * animators a call plays on. The constructor prepares the store, creates the runtime and registers
 * a builder; start() loads the scene, runs one frame and empties the write log, and has to come
 * before the accessors that reach into the scene. board5_plays_of sets the animators to idle,
 * makes the call and reads their states back, with no frame run in between.
 */
#include "boards/support/LaterBoardsFixture.h"

#include "boards/SB5OnOff3Score.h"
#include "boards/ScoreBoard5.h"
#include "boards/scoreboard3.h"
#include "boards/scoreboard4.h"
#include "runtime/anim/Animator.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/ui/InputField.h"
#include "runtime/ui/Text.h"
#include "settings/settingManager.h"

#include <array>
#include <string>
#include <utility>

namespace fixture {

namespace {

constexpr char kLaterScene[] = "later boards";

std::shared_ptr<rt::AnimationClip const> still_clip()
{
    static auto const clip = std::make_shared<rt::AnimationClip const>(rt::AnimationClip { .length = 0.25f, .loop = false, .tracks = {} });
    return clip;
}

rt::Animator& add_animator(rt::SceneObject& object, std::vector<std::string> const& states)
{
    auto& animator = object.add_component<rt::Animator>();
    animator.add_state(kIdle, still_clip());
    for (auto const& state : states)
        animator.add_state(state, still_clip());
    // Shown again, an animator restarts here, as the scene's animators restart at their rest.
    animator.set_default_state(kIdle);
    return animator;
}

// Gives 20 names: "0", "-0", "1", "-1" and so on up to "9", "-9". The minus is joined on as text
// because an int has no negative zero, and "-0" is a state of its own.
std::vector<std::string> tile_states()
{
    std::vector<std::string> states;
    for (int d = 0; d <= 9; ++d) {
        states.push_back(std::to_string(d));
        states.push_back("-" + std::to_string(d));
    }
    return states;
}

using AnimatorField = rt::Ref<rt::Animator> GameController::*;

// The table's order is the order of the reported plays, left side before right. The strings are
// the prefixes tests compare against, so they keep the members' spelling, as in
// "RightSideTheeActivate".
std::array<std::pair<char const*, AnimatorField>, 8> const& board5_animators()
{
    using G = GameController;
    static std::array<std::pair<char const*, AnimatorField>, 8> const fields { {
        { "LeftSideThreeActivate", &G::LeftSideThreeActivate },
        { "LeftSideLeftanim", &G::LeftSideLeftanim },
        { "LeftSideRightanim", &G::LeftSideRightanim },
        { "LeftSideThreeDigit", &G::LeftSideThreeDigit },
        { "RightSideTheeActivate", &G::RightSideTheeActivate },
        { "RightSideLeftanim", &G::RightSideLeftanim },
        { "RightSideRightanim", &G::RightSideRightanim },
        { "RightSideThreeDigit", &G::RightSideThreeDigit },
    } };
    return fields;
}

}

LaterBoards::LaterBoards(Options options)
    : m_options(std::move(options))
{
    // Set before the runtime exists, so the key is there from its first access on; m_test is a
    // unique_ptr so that it can be created after this line. The write is logged like any other,
    // until start() clears the log.
    m_store.set_int("HasPlayed", 1);
    m_test = std::make_unique<rt::TestRuntime>(m_store);
    runtime().scenes().add(kLaterScene, [this](rt::Scene& scene) {
        m_scene = build_scene(scene, m_options);
        GameController& c = *m_scene.controller;
        // Follows the same rule as Wiring in build_scene: the target is made either way, and a
        // field named in the options is left unset.
        auto wire = [this](auto& field, auto& target) {
            if (!m_options.unwired.contains(field.name()))
                field = target;
        };
        auto text = [](rt::SceneObject& parent, char const* name) -> rt::Text& {
            return parent.add_child(name).add_component<rt::Text>();
        };
        auto field = [](rt::SceneObject& parent, char const* name) -> rt::InputField& {
            return parent.add_child(name).add_component<rt::InputField>();
        };

        m_without_timer = &m_scene.settings->object().add_child("Without_timer");
        wire(m_scene.settings->Without_timer, *m_without_timer);

        // Views count from 0, so index 2 is "ScoreBoard3".
        auto& board3 = *m_scene.views[2];
        board3.add_component<scoreboard3>();
        wire(c.B3BlueScoreText, text(board3, "B3BlueScoreText"));
        wire(c.B3RedSCoreText, text(board3, "B3RedSCoreText"));
        wire(c.B3InputBlue, field(board3, "B3InputBlue"));
        wire(c.B3InputRed, field(board3, "B3InputRed"));
        wire(c.SB3Anim, add_animator(board3, { "SB3FadeINfadeOut", "SB3FadeINfadeOutRightSide", "scoreboard3anim", "scoreboard3anim2" }));

        auto& board4 = *m_scene.views[3];
        board4.add_component<scoreboard4>();
        wire(c.B4BlueScoreText, text(board4, "B4BlueScoreText"));
        wire(c.B4RedSCoreText, text(board4, "B4RedSCoreText"));
        wire(c.B4InputBlue, field(board4, "B4InputBlue"));
        wire(c.B4InputRed, field(board4, "B4InputRed"));
        wire(c.ScoreBoard4anim,
            add_animator(board4, { "SB4Blink", "SB4BlinkRightSide", "ScoreBoard4swipeRightToLeft", "ScoreBoard4swipeLeftToRight" }));

        auto& board5 = *m_scene.views[4];
        wire(c.SwipeAnim, add_animator(board5, { "scoreboard5swipe", "scoreboard5swipe2" }));
        // Builds one side of board 5. The references must be passed as holder, first, second,
        // third: all four have the same type, so a swap would compile and put an animator in the
        // wrong field.
        auto side = [&](char const* name, char const* open, char const* close, rt::Ref<rt::Animator>& holder,
                        rt::Ref<rt::Animator>& first, rt::Ref<rt::Animator>& second, rt::Ref<rt::Animator>& third) {
            auto& object = board5.add_child(name);
            wire(holder, add_animator(object, { open, close }));
            wire(first, add_animator(object.add_child("First"), tile_states()));
            wire(second, add_animator(object.add_child("Second"), tile_states()));
            auto& third_tile = object.add_child("Third");
            wire(third, add_animator(third_tile, tile_states()));
            auto& operations = object.add_component<SB5OnOff3Score>();
            // Both sides use this field for their own third tile, the right one too, whatever its
            // name says. It is set directly, so the unwired option does not affect it.
            operations.Left3LeftSide = third_tile;
            return &operations;
        };
        m_left_third = side("Left", "SB5LeftSubHolder", "SB5LeftSubHolderClose", c.LeftSideThreeActivate, c.LeftSideLeftanim,
            c.LeftSideRightanim, c.LeftSideThreeDigit);
        m_right_third = side("Right", "SB5RightSubHolder", "SB5RightSubHolderClose", c.RightSideTheeActivate,
            c.RightSideLeftanim, c.RightSideRightanim, c.RightSideThreeDigit);
        wire(c.B5InputBlue, field(board5, "B5InputBlue"));
        wire(c.B5InputRed, field(board5, "B5InputRed"));
        m_board5 = &board5.add_child("Rebuild").add_component<ScoreBoard5>();
    });
}

// Ends the runtime while the store, the options and the scene pointers its builder refers to are
// all still alive.
LaterBoards::~LaterBoards() { m_test.reset(); }

void LaterBoards::start()
{
    runtime().load_scene_now(kLaterScene);
    // The settings panel here is only what board 4's view switches; its tracking step, on from
    // wake, has no carousel to follow and stays off.
    settingManager::instance->StartUpdate = false;
    frame();
    // Comes after the frame so that writes made while components start are dropped as well. Only
    // the log is emptied; the stored values, "HasPlayed" among them, remain.
    m_store.clear_writes();
}

void LaterBoards::frame() { m_test->frame(); }

void LaterBoards::run_for(double seconds) { m_test->run_for(seconds); }

std::vector<std::string> LaterBoards::board5_plays(void (GameController::*step)())
{
    return board5_plays_of([this, step] { (gc().*step)(); });
}

std::vector<std::string> LaterBoards::board5_plays_of(std::function<void()> const& call)
{
    auto& c = gc();
    for (auto const& [name, field] : board5_animators()) {
        // try_get() gives null for an unwired field, which is skipped here and in the loop below.
        // Inactive animators are skipped too and keep the state they had.
        if (auto* animator = (c.*field).try_get(); animator && animator->is_active_and_enabled())
            animator->play(kIdle);
    }
    call();
    std::vector<std::string> plays;
    for (auto const& [name, field] : board5_animators()) {
        auto* animator = (c.*field).try_get();
        if (!animator)
            continue;
        std::string state = animator->current_state();
        // The active check matters for animators the first loop passed over: a hidden tile may
        // still hold "1" from earlier and would be reported as played. One that the call shows
        // without playing restarts at idle, so it is left out as well.
        if (state != kIdle && animator->is_active_and_enabled())
            plays.push_back(std::string(name) + " " + state);
    }
    return plays;
}

}

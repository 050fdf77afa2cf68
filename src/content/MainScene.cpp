#include "content/MainScene.h"

#include "chooser/all_teams_names.h"
#include "content/Artwork.h"
#include "content/Board1View.h"
#include "content/Board2View.h"
#include "content/Builders.h"
#include "content/MatchTimer.h"
#include "content/Palette.h"
#include "content/SettingButtonRule.h"
#include "content/TouchAreas.h"
#include "core/GameController.h"
#include "core/Names.h"
#include "core/falseTouch.h"
#include "core/fpsController.h"
#include "runtime/scene/Scene.h"
#include "runtime/ui/Canvas.h"
#include "settings/settingManager.h"

#include <string>
#include <vector>

namespace content {

namespace {

constexpr rt::Vec2 kCanvasSize { rt::Canvas::kWidth, rt::Canvas::kHeight };
constexpr rt::Vec2 kCanvasCentre { rt::Canvas::kWidth / 2, rt::Canvas::kHeight / 2 };

// A board that has no content of its own yet: an inactive full-canvas view.
rt::SceneObject& build_empty_view(rt::SceneObject& boards, int number)
{
    auto& view = make_object(boards, "ScoreBoard" + std::to_string(number), {}, kCanvasSize);
    view.set_active(false);
    return view;
}

// The side-swap animator of a board without content yet, with the states the gesture dispatcher
// asks every board for. FIXME: placeholders until boards 3 to 5 are built.
rt::Animator& add_placeholder_animator(rt::SceneObject& view, std::vector<char const*> const& states)
{
    auto& animator = view.add_component<rt::Animator>();
    for (char const* state : states)
        animator.add_state(state, {});
    return animator;
}

}

void build_main_scene(rt::Scene& scene)
{
    auto& canvas = scene.add_root("Canvas");
    make_gradient(canvas, "Background", kCanvasCentre, kCanvasSize, palette::kNightLight, palette::kNight).set_raycast_target(false);

    // The controllers come first so that they wake before anything they look after.
    auto& controller = canvas.add_child("GameController").add_component<GameController>();
    canvas.add_child("all_teams_names").add_component<all_teams_names>();
    auto& settings = canvas.add_child("settingManager").add_component<settingManager>();
    auto& governor = canvas.add_child("fpsController").add_component<fpsController>();
    auto& false_touch = canvas.add_child("falseTouch").add_component<falseTouch>();

    // The five board views, index 0..4; the controller's start shows board 1.
    auto& boards = make_object(canvas, "ScoreBoards", kCanvasCentre, kCanvasSize);
    controller.ScoreBoards.push_back(build_board1_view(boards, controller));
    controller.ScoreBoards.push_back(build_board2_view(boards, controller));
    auto& board3 = build_empty_view(boards, 3);
    controller.SB3Anim = add_placeholder_animator(board3,
        { states::scoreboard3anim, states::scoreboard3anim2, states::SB3FadeINfadeOut, states::SB3FadeINfadeOutRightSide });
    controller.ScoreBoards.push_back(board3);
    auto& board4 = build_empty_view(boards, 4);
    controller.ScoreBoard4anim = add_placeholder_animator(board4,
        { states::ScoreBoard4swipeLeftToRight, states::ScoreBoard4swipeRightToLeft, states::SB4Blink, states::SB4BlinkRightSide });
    build_match_timer(board4, controller, false_touch);
    controller.ScoreBoards.push_back(board4);
    auto& board5 = build_empty_view(boards, 5);
    controller.SwipeAnim = add_placeholder_animator(board5, { states::scoreboard5swipe, states::scoreboard5swipe2 });
    controller.ScoreBoards.push_back(board5);
    // A press on a team name edits it and scores nothing.
    guard_name_fields(boards, false_touch);

    // Drawn over the boards at the bottom centre, on the seam between the halves.
    // FIXME: bind to GameController::settingButtonClick once board navigation exists.
    auto& gear = make_picture(canvas, "SettingButton", { kCanvasCentre.x, 46 }, { 64, 64 }, artwork::gear_button());
    auto& setting_button = gear.object();
    setting_button.add_component<rt::Button>();
    guard_against_scoring(setting_button, false_touch);

    // FIXME: placeholders for the settings panel and the chooser's two layers.
    auto& settings_panel = make_object(canvas, "SettingsOBJ", kCanvasCentre, kCanvasSize);
    settings_panel.set_active(false);
    auto& scroll_upper = make_object(canvas, "Scrollview_Upper", kCanvasCentre, kCanvasSize);
    scroll_upper.set_active(false);
    auto& scroll_view = make_object(canvas, "MyScrollView", kCanvasCentre, kCanvasSize);
    scroll_view.set_active(false);

    settings.SettingButton = setting_button;
    settings.SettingsOBJ = settings_panel;
    settings.Scrollview_Upper = scroll_upper;
    settings.MyScrollView = scroll_view;
    controller.SettingButton = setting_button;
    controller.Settings = settings_panel;
    governor.settings = settings_panel;

    std::vector<rt::SceneObject*> views;
    for (long i = 0; i < controller.ScoreBoards.length(); ++i)
        views.push_back(&controller.ScoreBoards.at(i));
    keep_setting_button(setting_button, views, { &settings_panel, &scroll_upper });
}

}

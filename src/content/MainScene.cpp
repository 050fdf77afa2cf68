#include "content/MainScene.h"

#include "chooser/all_teams_names.h"
#include "content/Artwork.h"
#include "content/Board1View.h"
#include "content/Board2View.h"
#include "content/Board3View.h"
#include "content/Board4View.h"
#include "content/Board5View.h"
#include "content/CoverPage.h"
#include "content/Builders.h"
#include "content/ColourPanel.h"
#include "content/Palette.h"
#include "content/SettingButtonRule.h"
#include "content/SharePanel.h"
#include "content/TeamNameFields.h"
#include "content/TouchAreas.h"
#include "core/GameController.h"
#include "core/Names.h"
#include "core/falseTouch.h"
#include "core/fpsController.h"
#include "runtime/Runtime.h"
#include "runtime/scene/Scene.h"
#include "runtime/ui/Canvas.h"
#include "settings/ShareAndRate.h"
#include "settings/settingManager.h"

#include <future>
#include <string>
#include <vector>

namespace content {

namespace {

constexpr rt::Vec2 kCanvasSize { rt::Canvas::kWidth, rt::Canvas::kHeight };
constexpr rt::Vec2 kCanvasCentre { rt::Canvas::kWidth / 2, rt::Canvas::kHeight / 2 };

}

void build_main_scene(rt::Scene& scene)
{
    // The largest picture is painted beside the building of the boards, which paint the others.
    auto backdrop = std::async(std::launch::async, artwork::side_backdrop);
    auto& canvas = scene.add_root("Canvas");
    make_gradient(canvas, "Background", kCanvasCentre, kCanvasSize, palette::kNightLight, palette::kNight).set_raycast_target(false);

    // The controllers come first so that they wake before anything they look after.
    auto& controller = canvas.add_child("GameController").add_component<GameController>();
    auto& chooser = canvas.add_child("all_teams_names").add_component<all_teams_names>();
    auto& settings = canvas.add_child("settingManager").add_component<settingManager>();
    auto& governor = canvas.add_child("fpsController").add_component<fpsController>();
    auto& false_touch = canvas.add_child("falseTouch").add_component<falseTouch>();

    // The five board views, index 0..4; the controller's start shows board 1.
    auto& boards = make_object(canvas, "ScoreBoards", kCanvasCentre, kCanvasSize);
    controller.ScoreBoards.push_back(build_board1_view(boards, controller));
    controller.ScoreBoards.push_back(build_board2_view(boards, controller));
    controller.ScoreBoards.push_back(build_board3_view(boards, controller));
    controller.ScoreBoards.push_back(build_board4_view(boards, controller, false_touch));
    controller.ScoreBoards.push_back(build_board5_view(boards, controller));
    // A press on a team name edits it and scores nothing.
    guard_name_fields(boards, false_touch);
    bind_team_name_fields(controller, chooser);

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
    // The settings panel's layout for the boards without a timer; board 4's view hides it.
    auto& without_timer = make_object(settings_panel, "Without_timer", {}, kCanvasSize);

    // The colour panel opens over the settings panel. FIXME: the settings panel's builder calls
    // build_colour_panel with the real panel and places build_colour_panel_button (its
    // ColorPickerBTN); the stand-ins go when the chooser's miniatures exist, which then link
    // ChooserMiniatures before the colour panel is built.
    build_miniature_stand_ins(settings_panel, controller);
    build_colour_panel(settings_panel, settings, controller);

    settings.SettingButton = setting_button;
    settings.SettingsOBJ = settings_panel;
    settings.Scrollview_Upper = scroll_upper;
    settings.MyScrollView = scroll_view;
    settings.Without_timer = without_timer;
    controller.SettingButton = setting_button;
    controller.Settings = settings_panel;
    governor.settings = settings_panel;

    std::vector<rt::SceneObject*> views;
    for (long i = 0; i < controller.ScoreBoards.length(); ++i)
        views.push_back(&controller.ScoreBoards.at(i));
    keep_setting_button(setting_button, views, { &settings_panel, &scroll_upper });

    // Sharing. FIXME: the panel's live button and the place of the buttons are stand-ins until the
    // settings panel exists: its builder should wire its own live button to settings.LiveButton
    // (and drop this one), call build_share_buttons(<the panel's button row>, settings, share)
    // where the panel's Share, Tweet and Rate buttons go, and build_social_buttons(<the social
    // dialog>, settings, share) in the social dialog.
    auto& share = canvas.add_child("ShareAndRate").add_component<ShareAndRate>();
    auto& live_button = make_object(settings_panel, "1");
    settings.LiveButton = live_button.add_component<rt::Button>();
    build_share_buttons(settings_panel, settings, share).transform().set_local_position({ 0, -200, 0 });

    // Last, so it lies over everything while it is there.
    build_cover_page(canvas, scene.runtime().screen_width(), scene.runtime().screen_height(), false_touch);
    backdrop.wait();
}

}

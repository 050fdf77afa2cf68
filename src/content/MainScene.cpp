#include "content/MainScene.h"

#include "chooser/ToggleHandlerScript.h"
#include "chooser/all_teams_names.h"
#include "content/Artwork.h"
#include "content/Board1View.h"
#include "content/Board2View.h"
#include "content/Board3View.h"
#include "content/Board4View.h"
#include "content/Board5View.h"
#include "content/CoverPage.h"
#include "content/Builders.h"
#include "content/ChooserLayer.h"
#include "content/ColourPanel.h"
#include "content/LoadingOverlay.h"
#include "content/Palette.h"
#include "content/SettingButtonRule.h"
#include "content/SettingsPanel.h"
#include "content/SharePanel.h"
#include "content/SharedClip.h"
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
    auto& toggles = canvas.add_child("ToggleHandlerScript").add_component<ToggleHandlerScript>();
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

    // Drawn over the boards at the bottom centre, on the seam between the halves; it opens the
    // settings panel over the board.
    auto& gear = make_picture(canvas, "SettingButton", { kCanvasCentre.x, 46 }, { 64, 64 }, artwork::gear_button());
    auto& setting_button = gear.object();
    rt::Ref<GameController> gc = controller;
    rt::Ref<settingManager> panel_ref = settings;
    setting_button.add_component<rt::Button>().on_click = [gc, panel_ref] {
        gc->settingButtonClick();
        panel_ref->OpenSettings();
    };
    guard_against_scoring(setting_button, false_touch);

    // The board dims under the panel: the dimming fades in as it is switched on.
    auto& black = make_image(canvas, "BlackImage", kCanvasCentre, kCanvasSize, palette::kDim);
    auto& dim = black.object().add_component<rt::Animator>();
    constexpr char kFadeIn[] = "fade in";
    add_shared(dim, kFadeIn, share(clips::fade("", palette::kDim.with_alpha(0), palette::kDim, 0.25f)));
    dim.set_default_state(kFadeIn);
    black.object().set_active(false);
    controller.BlackImage = black.object();

    // Sharing, the tweet and the rating link; the settings panel's buttons reach it by its instance.
    canvas.add_child("ShareAndRate").add_component<ShareAndRate>();

    auto& chooser_layer = build_chooser_layer(canvas, controller, settings, chooser, toggles);
    auto& settings_panel = build_settings_panel(canvas, controller, settings, chooser);

    // The colour panel opens over the settings panel. It keeps its colours in the chooser's
    // miniatures, which the chooser layer has built and linked to it above.
    build_colour_panel(settings_panel, settings, controller);

    settings.SettingButton = setting_button;
    controller.SettingButton = setting_button;
    controller.Settings = settings_panel;
    governor.settings = settings_panel;

    // Over everything until the start-up sequence ends.
    auto& overlay = build_loading_overlay(scene, controller);

    std::vector<rt::SceneObject*> views;
    for (long i = 0; i < controller.ScoreBoards.length(); ++i)
        views.push_back(&controller.ScoreBoards.at(i));
    keep_setting_button(setting_button, views, { &settings_panel, &chooser_layer, &overlay });

    // FIXME: the cover page stands in for the loading overlay peeling away: the page curl should
    // move onto the loading overlay's pictures and start at the loading sequence's last row, so that
    // one overlay goes instead of two.
    build_cover_page(canvas, scene.runtime().screen_width(), scene.runtime().screen_height(), false_touch);
    backdrop.wait();
}

}

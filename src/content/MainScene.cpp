#include "content/MainScene.h"

#include "chooser/ToggleHandlerScript.h"
#include "chooser/all_teams_names.h"
#include "content/artwork/Artwork.h"
#include "content/boards/Board1View.h"
#include "content/boards/Board2View.h"
#include "content/boards/Board3View.h"
#include "content/boards/Board4View.h"
#include "content/boards/Board5View.h"
#include "content/boards/BoardSide.h"
#include "content/Builders.h"
#include "content/panel/ChooserLayer.h"
#include "content/panel/ColourPanel.h"
#include "content/startup/LoadingOverlay.h"
#include "content/startup/PagePeel.h"
#include "content/artwork/Palette.h"
#include "content/panel/SettingButtonRule.h"
#include "content/panel/SettingsPanel.h"
#include "content/panel/SharePanel.h"
#include "content/SharedClip.h"
#include "content/boards/TeamNameFields.h"
#include "content/boards/TouchAreas.h"
#include "core/GameController.h"
#include "core/Names.h"
#include "core/falseTouch.h"
#include "core/fpsController.h"
#include "runtime/Runtime.h"
#include "runtime/scene/Scene.h"
#include "runtime/ui/Canvas.h"
#include "settings/ShareAndRate.h"
#include "settings/settingManager.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace content {

namespace {

constexpr rt::Vec2 kCanvasSize { rt::Canvas::kReferenceLong, rt::Canvas::kReferenceShort };
constexpr rt::Vec2 kCanvasCentre { rt::Canvas::kReferenceLong / 2, rt::Canvas::kReferenceShort / 2 };

}

// The scene is built in steps: first the background and the loading page, which is all that
// shows until the start-up sequence ends; then, a step each, the controllers and board 1, board 2,
// boards 3 to 5 with the settings button and the dimming, the chooser layer, and the settings
// panel with the wiring that ties the parts together. Built at once or a step a frame, the
// objects come in the same order, so the scene wakes in the same tree order either way
// (Scene::build_later).
void build_main_scene(rt::Scene& scene)
{
    // What the steps hand on to each other. The objects are the scene's and live as long as it.
    struct Parts {
        rt::SceneObject* canvas { nullptr };
        LoadingPage* page { nullptr };
        GameController* controller { nullptr };
        all_teams_names* chooser { nullptr };
        settingManager* settings { nullptr };
        ToggleHandlerScript* toggles { nullptr };
        fpsController* governor { nullptr };
        falseTouch* false_touch { nullptr };
        rt::SceneObject* boards { nullptr };
        rt::SceneObject* setting_button { nullptr };
        rt::SceneObject* chooser_layer { nullptr };
    };
    auto parts = std::make_shared<Parts>();

    auto& canvas = scene.add_root("Canvas");
    parts->canvas = &canvas;
    auto& background = make_gradient(canvas, kCanvasBackground, kCanvasCentre, kCanvasSize, palette::kNightLight, palette::kNight);
    background.set_raycast_target(false);
    fill_canvas(background.object(), ParentOrigin::CanvasCorner);
    // Over everything until the start-up sequence ends: the first thing drawn.
    parts->page = &build_loading_page(scene);

    scene.build_later([parts](rt::Scene&) {
        auto& canvas = *parts->canvas;
        // The controllers come first so that they wake before anything they look after.
        parts->controller = &canvas.add_child("GameController").add_component<GameController>();
        parts->chooser = &canvas.add_child("all_teams_names").add_component<all_teams_names>();
        parts->settings = &canvas.add_child("settingManager").add_component<settingManager>();
        parts->toggles = &canvas.add_child("ToggleHandlerScript").add_component<ToggleHandlerScript>();
        parts->governor = &canvas.add_child("fpsController").add_component<fpsController>();
        parts->false_touch = &canvas.add_child("falseTouch").add_component<falseTouch>();

        // The five board views, index 0..4; the controller's start shows board 1.
        parts->boards = &make_object(canvas, "ScoreBoards", kCanvasCentre, kCanvasSize);
        fill_canvas(*parts->boards, ParentOrigin::CanvasCorner);
        parts->controller->ScoreBoards.push_back(build_board1_view(*parts->boards, *parts->controller));
    });
    scene.build_later([parts](rt::Scene&) { parts->controller->ScoreBoards.push_back(build_board2_view(*parts->boards, *parts->controller)); });
    // Boards 3 to 5 are small beside the flip-card boards: one step.
    scene.build_later([parts](rt::Scene&) {
        auto& canvas = *parts->canvas;
        auto& controller = *parts->controller;
        controller.ScoreBoards.push_back(build_board3_view(*parts->boards, controller));
        controller.ScoreBoards.push_back(build_board4_view(*parts->boards, controller, *parts->false_touch));
        controller.ScoreBoards.push_back(build_board5_view(*parts->boards, controller));
        // A press on a team name edits it and scores nothing.
        guard_name_fields(*parts->boards, *parts->false_touch);
        bind_team_name_fields(controller, *parts->chooser);

        // Drawn over the boards at the bottom centre, on the seam between the halves; it opens the
        // settings panel over the board.
        auto& gear = make_picture(canvas, "SettingButton", { kCanvasCentre.x, 46 }, { 64, 64 }, artwork::gear_button());
        auto& setting_button = gear.object();
        // Never smaller than a finger needs; the boards keep their scores clear of it.
        add_layout(setting_button, [&gear, &setting_button](rt::Shape const& shape) {
            auto place = setting_button_place(shape);
            setting_button.transform().set_local_position({ shape.centre().x, place.centre_y, 0 });
            setting_button.set_rect({ place.side, place.side, { 0.5f, 0.5f } });
            // Round: the outline its press shade takes.
            gear.set_corner_radius(place.side / 2);
            gear.set_picture(artwork::gear_button(place.side, shape.pixels));
        });
        parts->setting_button = &setting_button;
        rt::Ref<GameController> gc = controller;
        rt::Ref<settingManager> panel_ref = *parts->settings;
        setting_button.add_component<rt::Button>().on_click = [gc, panel_ref] {
            gc->settingButtonClick();
            panel_ref->OpenSettings();
        };
        guard_against_scoring(setting_button, *parts->false_touch);

        // The board dims under the panel: the dimming fades in as it is switched on.
        auto& black = make_image(canvas, "BlackImage", kCanvasCentre, kCanvasSize, palette::kDim);
        fill_canvas(black.object(), ParentOrigin::CanvasCorner);
        auto& dim = black.object().add_component<rt::Animator>();
        constexpr char kFadeIn[] = "fade in";
        add_shared(dim, kFadeIn, share(clips::fade("", palette::kDim.with_alpha(0), palette::kDim, 0.25f)));
        dim.set_default_state(kFadeIn);
        black.object().set_active(false);
        controller.BlackImage = black.object();

        // Sharing, the tweet and the rating link; the settings panel's buttons reach it by its instance.
        canvas.add_child("ShareAndRate").add_component<ShareAndRate>();
    });
    scene.build_later([parts](rt::Scene&) {
        parts->chooser_layer = &build_chooser_layer(*parts->canvas, *parts->controller, *parts->settings, *parts->chooser, *parts->toggles);
    });
    scene.build_later([parts](rt::Scene&) {
        auto& controller = *parts->controller;
        auto& settings = *parts->settings;
        auto& settings_panel = build_settings_panel(*parts->canvas, controller, settings, *parts->chooser);

        // The colour panel opens over the settings panel. It keeps its colours in the chooser's
        // miniatures, which the chooser layer has built and linked to it above.
        build_colour_panel(settings_panel, settings, controller);

        auto& setting_button = *parts->setting_button;
        settings.SettingButton = setting_button;
        controller.SettingButton = setting_button;
        controller.Settings = settings_panel;
        parts->governor->settings = settings_panel;

        wire_loading_page(*parts->page, *parts->canvas, controller, *parts->false_touch);
        std::vector<rt::SceneObject*> views;
        for (long i = 0; i < controller.ScoreBoards.length(); ++i)
            views.push_back(&controller.ScoreBoards.at(i));
        keep_setting_button(setting_button, views, { &settings_panel, parts->chooser_layer, &*parts->page->sequence });
    });
}

}

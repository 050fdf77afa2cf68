#include "content/panel/ChooserLayer.h"

#include "chooser/ToggleHandlerScript.h"
#include "chooser/all_teams_names.h"
#include "content/ActivityHook.h"
#include "content/Builders.h"
#include "content/panel/Miniatures.h"
#include "content/panel/PanelGeometry.h"
#include "content/artwork/PanelArtwork.h"
#include "content/artwork/Palette.h"
#include "content/SharedClip.h"
#include "core/GameController.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/PanelSnapper.h"
#include "settings/settingManager.h"

#include <array>
#include <string>

namespace content {

namespace {

constexpr rt::Vec2 kCanvasSize { rt::Canvas::kReferenceLong, rt::Canvas::kReferenceShort };

// The carousel's cards and their miniatures, in the carousel's own units (see PanelGeometry for
// its scale and spacing on each shape).
constexpr rt::Vec2 kCardSize = PanelGeometry::kCardSize;
constexpr rt::Vec2 kMiniatureAt { 0, 22 };
constexpr float kMiniatureScale = 400.0f / rt::Canvas::kReferenceLong;
constexpr int kDefaultGroup = 1;

constexpr std::array<char const*, 5> kBoardTitles { "Flip cards", "Flip cards with a centre", "Fading numbers", "Match timer",
    "Rolling tiles" };

constexpr float kIntroSeconds = 0.3f;

rt::SceneObject& build_card(rt::SceneObject& holder, int board, GameController& controller)
{
    auto& card = make_picture(holder, "Card" + std::to_string(board), {}, kCardSize,
        artwork::chooser_card(static_cast<int>(kCardSize.x), static_cast<int>(kCardSize.y)));
    auto& object = card.object();
    build_miniature(object, board, controller, kMiniatureAt, kMiniatureScale);
    // The board's number on a gold badge, its kind beside it.
    auto& caption = make_object(object, "Caption", { 0, -122 }, { 400, 34 });
    auto& badge = make_rounded(caption, "Badge", { -184, 0 }, { 32, 32 }, palette::kGold, 16);
    badge.set_raycast_target(false);
    make_text(badge.object(), "Number", {}, { 32, 32 }, std::to_string(board), { 19, palette::kOnGold, rt::TextAlign::Center, rt::FontWeight::Bold });
    make_text(caption, "Title", { 24, 0 }, { 352, 34 }, kBoardTitles[static_cast<std::size_t>(board - 1)],
        { 22, palette::kWhite, rt::TextAlign::Left, rt::FontWeight::Bold });
    return object;
}

rt::Button& round_button(rt::SceneObject& parent, char const* name, char const* symbol, std::function<void()> on_click)
{
    constexpr rt::Vec2 kArrowSize { 56, 56 };
    auto& button = make_button(parent, name, {}, kArrowSize, palette::kGlassRaised, symbol,
        { 26, palette::kWhite, rt::TextAlign::Center, rt::FontWeight::Bold }, std::move(on_click));
    button.object().get_component<rt::Image>()->set_corner_radius(kArrowSize.x / 2);
    return button;
}

rt::SceneObject& build_toggle(rt::SceneObject& row, int board, ToggleHandlerScript& toggles)
{
    constexpr rt::Vec2 kToggleSize { 300, 60 };
    auto& off = make_rounded(row, "Toggle" + std::to_string(board), {}, kToggleSize, palette::kGlassRaised, kToggleSize.y / 2);
    auto& object = off.object();
    make_text(object, "Label", {}, kToggleSize, "\u2606  Open at start", { 22, palette::kMuted, rt::TextAlign::Center, rt::FontWeight::Bold });
    auto& on = make_rounded(object, "Checkmark", {}, kToggleSize, palette::kGold, kToggleSize.y / 2);
    on.set_raycast_target(false);
    make_text(on.object(), "Label", {}, kToggleSize, "\u2605  Opens at start", { 22, palette::kOnGold, rt::TextAlign::Center, rt::FontWeight::Bold });
    auto& toggle = object.add_component<rt::Toggle>();
    toggle.graphic = on.object();
    toggle.set_group(kDefaultGroup, rt::SwitchOff::Refused);
    rt::Ref<ToggleHandlerScript> handler = toggles;
    toggle.on_value_changed = [handler](bool is_on) {
        if (is_on)
            handler->SelectDefaultThisBoard();
    };
    return object;
}

// A big button's label: over the whole button, in the row's font size.
void size_label(rt::SceneObject* label, rt::Vec2 size, float font)
{
    if (!label)
        return;
    place(*label, {}, size);
    label->get_component<rt::Text>()->set_font_size(font);
}

// The layer's arrival: the title and the carousel rise a little into place.
rt::AnimationClip intro()
{
    auto rise = [](std::string path, float y) {
        auto t = clips::track(std::move(path), rt::TrackProperty::Position, rt::Ease::Out);
        t.keys = { clips::vec_key(0, { 0, y - 28, 0 }), clips::vec_key(kIntroSeconds, { 0, y, 0 }) };
        return t;
    };
    rt::AnimationClip clip;
    clip.length = kIntroSeconds;
    clip.tracks = { rise("Header", 0), rise("Stage", 0) };
    return clip;
}

}

rt::SceneObject& build_chooser_layer(rt::SceneObject& canvas, GameController& controller, settingManager& settings, all_teams_names& chooser,
    ToggleHandlerScript& toggles)
{
    // The layer and its parts have their origin at the canvas centre.
    auto& layer = make_object(canvas, "Scrollview_Upper", {}, kCanvasSize);

    auto& header = make_object(layer, "Header", {}, kCanvasSize);
    auto& title = make_text(header, "Title", {}, { 900, 48 }, "Choose a board", { 36, palette::kWhite, rt::TextAlign::Center, rt::FontWeight::Bold });
    auto& hint = make_text(header, "Hint", {}, { 900, 30 }, "Swipe the cards or use the arrows",
        { 20, palette::kMuted, rt::TextAlign::Center, rt::FontWeight::Regular });

    // The stage holds what moves with the carousel's arrival.
    auto& stage = make_object(layer, "Stage", {}, kCanvasSize);
    auto& view = make_object(stage, "MyScrollView", {}, { rt::Canvas::kReferenceLong, kCardSize.y });
    auto& holder = make_object(view, "Content", {}, { rt::Canvas::kReferenceLong, kCardSize.y });
    for (int board = 1; board <= 5; ++board)
        settings.scoreboard_in_center.push_back(build_card(holder, board, controller));
    auto& snapper = view.add_component<rt::PanelSnapper>();
    snapper.content = holder;
    snapper.set_wrap(rt::Wrap::Around);
    // The cards follow a press on them while it is held; the chooser's swipe check decides the
    // step at the release, and a release it does not take as a swipe falls to the nearest card.
    snapper.set_drag(rt::Drag::On);
    view.set_active(false);

    // A swipe counts only when it starts on one of these; the arrows lie over them. They lie over
    // the cards too, so a press on them also takes hold of the carousel.
    rt::Ref<all_teams_names> c = chooser;
    auto& left = make_touch_area(stage, "LeftSide", {}, {}, [c] { c->LeftSideButton(); }).object();
    auto& right = make_touch_area(stage, "RightSide", {}, {}, [c] { c->RightsideButton(); }).object();
    snapper.add_grab_area(left);
    snapper.add_grab_area(right);
    auto& previous = round_button(stage, "PreviouseButton", "\u276E", [c] { c->PreviouseClickButton(); });
    auto& next = round_button(stage, "NextButton", "\u276F", [c] { c->NextClickButton(); });

    auto& row = make_object(layer, "Row", {}, kCanvasSize);
    rt::Ref<rt::SceneObject>* slots[5] = { &toggles.Toggle1, &toggles.Toggle2, &toggles.Toggle3, &toggles.Toggle4, &toggles.Toggle5 };
    for (int board = 1; board <= 5; ++board)
        *slots[board - 1] = build_toggle(row, board, toggles);

    rt::Ref<settingManager> s = settings;
    auto& live = make_button(row, "1", {}, { 260, 60 }, palette::kWhite, "Play this board  \u25B6",
        { 22, palette::kNight, rt::TextAlign::Center, rt::FontWeight::Bold }, [s] { s->closeOpenSubSettings(); });
    settings.LiveButton = live;

    // What the layout rule moves; all of it lives as long as the layer.
    struct Parts {
        rt::SceneObject *layer, *header, *stage, *row, *title, *hint, *view, *left, *right, *previous, *next, *live;
        rt::PanelSnapper* snapper;
        std::array<rt::SceneObject*, 5> toggles;
        ToggleHandlerScript* handler;
    };
    Parts p { &layer, &header, &stage, &row, &title.object(), &hint.object(), &view, &left, &right, &previous.object(), &next.object(), &live.object(),
        &snapper, { &**slots[0], &**slots[1], &**slots[2], &**slots[3], &**slots[4] }, &toggles };
    add_layout(layer, [p](rt::Shape const& shape) {
        auto g = panel_geometry(shape);
        place(*p.layer, shape.centre(), shape.size);
        for (auto* part : { p.header, p.stage, p.row }) {
            auto rect = part->rect();
            rect.width = shape.width();
            rect.height = shape.height();
            part->set_rect(rect);
        }
        place(*p.title, g.title_at, { g.text_width, 48 });
        place(*p.hint, g.hint_at, { g.text_width, 30 });

        // The carousel is scaled as a whole, and its rectangle, in its own units, spans the canvas;
        // its spacing follows, so a snap under way goes on to the new places.
        float scale = g.carousel_scale;
        place(*p.view, { 0, g.carousel_y }, { shape.width() / scale, kCardSize.y });
        p.view->transform().set_local_scale({ scale, scale, 1 });
        p.snapper->set_panel_spacing(g.spacing);
        rt::Vec2 side { shape.width() / 2, kCardSize.y * scale };
        place(*p.left, { -shape.width() / 4, g.carousel_y }, side);
        place(*p.right, { shape.width() / 4, g.carousel_y }, side);
        for (auto [arrow, x] : { std::pair { p.previous, -g.arrow_x }, std::pair { p.next, g.arrow_x } }) {
            place(*arrow, { x, g.carousel_y }, { g.arrow_side, g.arrow_side });
            arrow->get_component<rt::Image>()->set_corner_radius(g.arrow_side / 2);
        }

        // The centred board's toggle stands at the row's place and the others wait out of view;
        // the handler puts a toggle back where this rule last put it.
        rt::Vec3* homes[5] = { &p.handler->t1, &p.handler->t2, &p.handler->t3, &p.handler->t4, &p.handler->t5 };
        for (int k = 0; k < 5; ++k) {
            auto& toggle = *p.toggles[static_cast<std::size_t>(k)];
            bool parked = toggle.transform().position().y > ToggleHandlerScript::kOutOfView.y / 2;
            place(toggle, g.toggle_at, g.toggle_size);
            toggle.get_component<rt::Image>()->set_corner_radius(g.toggle_size.y / 2);
            if (auto* mark = toggle.find("Checkmark")) {
                place(*mark, {}, g.toggle_size);
                mark->get_component<rt::Image>()->set_corner_radius(g.toggle_size.y / 2);
            }
            for (auto* label : { toggle.find("Label"), toggle.find("Checkmark/Label") })
                size_label(label, g.toggle_size, g.big_button_font);
            *homes[k] = toggle.transform().position();
            if (parked)
                toggle.transform().set_position(ToggleHandlerScript::kOutOfView);
        }
        place(*p.live, g.live_at, g.live_size);
        p.live->get_component<rt::Image>()->set_corner_radius(g.live_size.y / 2);
        size_label(p.live->find("Label"), g.live_size, g.big_button_font);
    });

    auto& animator = layer.add_component<rt::Animator>();
    constexpr char kArrive[] = "arrive";
    add_shared(animator, kArrive, share(intro()));
    animator.set_default_state(kArrive);

    // The carousel's scroll view is on whenever the layer is; each close switches it off again.
    rt::Ref<rt::SceneObject> scroll_view = view;
    layer.add_component<ActivityHook>().on_active = [scroll_view] { scroll_view->set_active(true); };

    settings.Scrollview_Upper = layer;
    settings.MyScrollView = view;
    layer.set_active(false);
    return layer;
}

}

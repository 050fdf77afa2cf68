#include "content/panel/SettingsPanel.h"

#include "chooser/all_teams_names.h"
#include "content/boards/AlphaEcho.h"
#include "content/Builders.h"
#include "content/artwork/PanelArtwork.h"
#include "content/artwork/Palette.h"
#include "content/panel/PanelGeometry.h"
#include "content/panel/SharePanel.h"
#include "content/SharedClip.h"
#include "core/GameController.h"
#include "core/Names.h"
#include "runtime/ui/Canvas.h"
#include "settings/ShareAndRate.h"
#include "settings/ShareNotice.h"
#include "settings/settingManager.h"

#include <array>
#include <string>

namespace content {

namespace {

constexpr rt::Vec2 kCanvasSize { rt::Canvas::kReferenceLong, rt::Canvas::kReferenceShort };

// The tool buttons at their size on the reference canvas (PanelGeometry places and sizes them on
// every shape), and the slot on the sheet's left that the help text and the timer strip share.
constexpr rt::Vec2 kToolSize { 112, 92 };
constexpr rt::Vec2 kSlotSize { 396, 96 };

constexpr float kOpenSeconds = 0.35f;
constexpr float kCloseSeconds = 0.22f;
constexpr float kLayoutSeconds = 0.25f;
constexpr int kPanelLayer = 0;
constexpr int kLayoutLayer = 1;

TextStyle const kTitle { 30, palette::kWhite, rt::TextAlign::Center, rt::FontWeight::Bold };
TextStyle const kBody { 20, palette::kMuted, rt::TextAlign::Center, rt::FontWeight::Regular };
TextStyle const kButtonText { 22, palette::kWhite, rt::TextAlign::Center, rt::FontWeight::Bold };

rt::Track vec_track(std::string path, rt::TrackProperty property, rt::Ease ease, rt::Vec3 from, rt::Vec3 to, float seconds)
{
    auto t = clips::track(std::move(path), property, ease);
    t.keys = { clips::vec_key(0, from), clips::vec_key(seconds, to) };
    return t;
}

rt::AnimationClip clip_of(float seconds, std::vector<rt::Track> tracks)
{
    rt::AnimationClip clip;
    clip.length = seconds;
    clip.tracks = std::move(tracks);
    return clip;
}

using PaintFace = rt::PictureRef (*)(int, int, float);

// Keeps tool `index` at its place and size on the sheet, its face painted for that size and its
// symbol and label where the reference layout has them, moved with the face's height.
void lay_out_tool(rt::Image& face, int index, PaintFace paint)
{
    auto& object = face.object();
    add_layout(object, [&face, &object, index, paint](rt::Shape const& shape) {
        auto g = panel_geometry(shape);
        rt::Vec2 size = g.tool_size;
        place(object, g.tools[static_cast<std::size_t>(index)], size);
        face.set_picture(paint(static_cast<int>(size.x), static_cast<int>(size.y), shape.pixels));
        float stretch = size.y / kToolSize.y;
        if (auto* symbol = object.find("Symbol")) {
            place(*symbol, { 0, 13 * stretch }, { size.x, 40 });
            symbol->get_component<rt::Text>()->set_font_size(g.tool_symbol_font);
        }
        if (auto* label = object.find("Label")) {
            place(*label, { 0, -27 * stretch }, { size.x - 8, 24 });
            label->get_component<rt::Text>()->set_font_size(g.tool_label_font);
        }
    });
}

// A button of the sheet: a symbol over a short label.
rt::SceneObject& tool(rt::SceneObject& sheet, int index, char const* name, char const* symbol, char const* label, std::function<void()> on_click)
{
    auto& face = make_picture(sheet, name, {}, kToolSize, artwork::glass_button(static_cast<int>(kToolSize.x), static_cast<int>(kToolSize.y)));
    // The outline the glass is painted with, which the button's press shade takes.
    face.set_corner_radius(artwork::kGlassRadius);
    auto& object = face.object();
    if (symbol)
        make_text(object, "Symbol", {}, { kToolSize.x, 40 }, symbol, { 30, palette::kWhite, rt::TextAlign::Center, rt::FontWeight::Bold });
    make_text(object, "Label", {}, { kToolSize.x - 8, 24 }, label, { 16, palette::kWhite, rt::TextAlign::Center, rt::FontWeight::Bold });
    object.add_component<rt::Button>().on_click = std::move(on_click);
    lay_out_tool(face, index, &artwork::glass_button);
    return object;
}

rt::Button& wide_button(rt::SceneObject& parent, char const* name, rt::Vec2 at, rt::Vec2 size, rt::Color colour, char const* label,
    std::function<void()> on_click, rt::Color text = palette::kWhite)
{
    TextStyle style = kButtonText;
    style.color = text;
    auto& button = make_button(parent, name, at, size, colour, label, style, std::move(on_click));
    button.object().get_component<rt::Image>()->set_corner_radius(size.y / 2);
    return button;
}

// A dialog's card with its title; the animator's object is the card itself.
rt::SceneObject& dialog(rt::SceneObject& panel, char const* name, rt::Vec2 at, rt::Vec2 size, char const* title, char const* body)
{
    constexpr int kBlur = 36;
    auto& card = make_object(panel, name, at, size);
    auto& face = make_picture(card, "Card", {}, { size.x + 2 * kBlur, size.y + 2 * kBlur },
        artwork::dialog_card(static_cast<int>(size.x), static_cast<int>(size.y), kBlur));
    // The card takes the presses over it, so none reaches the panel underneath; its shadow takes
    // none, so the controls it falls on stay pressable.
    face.set_raycast_target(true);
    face.set_raycast_padding(rt::RaycastPadding::all(kBlur));
    make_text(card, "Title", { 0, size.y / 2 - 50 }, { size.x - 60, 40 }, title, kTitle);
    if (body)
        make_text(card, "Body", { 0, size.y / 2 - 90 }, { size.x - 60, 28 }, body, kBody);
    return card;
}

// Gives a dialog built by dialog() a new size: its card painted for it, its title and body at
// the same distances from its top.
void size_dialog(rt::SceneObject& card, rt::Vec2 size, float pixels_per_unit)
{
    constexpr int kBlur = 36;
    auto rect = card.rect();
    rect.width = size.x;
    rect.height = size.y;
    card.set_rect(rect);
    if (auto* face = card.find("Card")) {
        place(*face, {}, { size.x + 2 * kBlur, size.y + 2 * kBlur });
        face->get_component<rt::Image>()->set_picture(
            artwork::dialog_card(static_cast<int>(size.x), static_cast<int>(size.y), kBlur, pixels_per_unit));
    }
    if (auto* title = card.find("Title"))
        place(*title, { 0, size.y / 2 - 50 }, { size.x - 60, 40 });
    if (auto* body = card.find("Body"))
        place(*body, { 0, size.y / 2 - 90 }, { size.x - 60, 28 });
}

// Puts a rounded button of the dialogs at `at` with `size`, its ends round.
void place_button(rt::SceneObject& button, rt::Vec2 at, rt::Vec2 size)
{
    place(button, at, size);
    button.get_component<rt::Image>()->set_corner_radius(size.y / 2);
}

// The no-timer layout's content and board 4's timer strip share the slot on the sheet.
void build_slot(rt::SceneObject& sheet, settingManager& settings)
{
    auto& slot = make_object(sheet, "Slot", {}, kSlotSize);
    auto& without = make_object(slot, "Without_timer", {}, kSlotSize);
    auto& hint = make_text(without, "Hint", {}, kSlotSize, "Tap a side to score, swipe down to take a point back,\nswipe across to swap the sides",
        { 17, palette::kMuted, rt::TextAlign::Center, rt::FontWeight::Regular });
    settings.Without_timer = without;

    auto& strip = make_object(slot, "TimerStrip", {}, kSlotSize);
    make_text(strip, "Caption", { -92, 30 }, { 200, 22 }, "MATCH TIMER", { 14, palette::kGold, rt::TextAlign::Left, rt::FontWeight::Bold });
    TextStyle digits { 42, palette::kWhite, rt::TextAlign::Center, rt::FontWeight::Bold };
    settings.ScrollMinite = make_text(strip, "ScrollMinite", { -146, -8 }, { 62, 50 }, "00", digits);
    make_text(strip, "Colon", { -108, -6 }, { 16, 50 }, ":", digits);
    settings.ScrollSecond = make_text(strip, "ScrollSecond", { -70, -8 }, { 62, 50 }, "00", digits);
    settings.ScrollMiniSeconds = make_text(strip, "ScrollMiniSeconds", { -20, -14 }, { 40, 30 }, "00",
        { 22, palette::kMuted, rt::TextAlign::Left, rt::FontWeight::Bold });
    rt::Ref<settingManager> s = settings;
    auto& set_time = wide_button(strip, "OnTimerSettings", { 118, 0 }, { 140, 56 }, palette::kGlassRaised, "\u25F7  Set time",
        [s] { s->OnTimerSettings(); });

    // The strip's parts keep their places about the slot's centre; the help text fills the slot.
    auto& button = set_time.object();
    add_layout(slot, [&slot, &without, &hint, &strip, &button](rt::Shape const& shape) {
        auto g = panel_geometry(shape);
        place(slot, g.slot_at, g.slot_size);
        place(without, {}, g.slot_size);
        place(hint.object(), {}, g.slot_size);
        hint.set_font_size(g.hint_font);
        place(strip, {}, g.slot_size);
        float height = std::max(56.0f, g.touch);
        place(button, { 118, 0 }, { 140, height });
        button.get_component<rt::Image>()->set_corner_radius(height / 2);
    });
}

void build_sheet(rt::SceneObject& panel, settingManager& settings)
{
    auto& sheet = make_rounded(panel, "Sheet", {}, {}, palette::kSheet, 30);
    auto& object = sheet.object();
    // Its place is the panel animator's (see sheet_motion); its size is the sheet's own.
    add_layout(object, [&object](rt::Shape const& shape) {
        rt::Vec2 size = panel_geometry(shape).sheet_size;
        auto rect = object.rect();
        rect.width = size.x;
        rect.height = size.y;
        object.set_rect(rect);
    });
    build_slot(object, settings);

    rt::Ref<settingManager> s = settings;
    tool(object, 0, "ResetButton", "\u21BA", "Reset", [s] { s->ResetButtonClick(); });
    auto& colours = make_picture(object, "ColorPickerBTN", {}, kToolSize,
        artwork::colour_button(static_cast<int>(kToolSize.x), static_cast<int>(kToolSize.y)));
    colours.set_corner_radius(artwork::kGlassRadius);
    auto& colour_label = make_text(colours.object(), "Label", {}, { kToolSize.x - 8, 24 }, "Colours",
        { 16, palette::kWhite, rt::TextAlign::Center, rt::FontWeight::Bold });
    colour_label.object().add_component<AlphaEcho>().source = colours;
    colours.object().add_component<rt::Button>().on_click = [s] { s->OpenColorPickerPanel(); };
    lay_out_tool(colours, 1, &artwork::colour_button);
    settings.ColorPickerBTN = colours.object();
    tool(object, 2, "ShareButton", "\u2197", "Share", [] { ShareAndRate::instance->OnSharingClick(); });
    tool(object, 3, "TweetButton", "\u270E", "Tweet", [s] { s->ShareToTW(); });
    tool(object, 4, "RateButton", "\u2605", "Rate", [] { ShareAndRate::instance->RateUs(); });
    tool(object, 5, "SocialButton", "\u263A", "Social", [s] { s->OpenFacebookDialog(); });
}

rt::Animator& build_darkout(rt::SceneObject& panel)
{
    auto& holder = make_object(panel, "Darkout", {}, kCanvasSize);
    auto& shade = make_image(holder, "Shade", {}, kCanvasSize, { 0, 0, 0, 0 });
    fill_canvas(holder, ParentOrigin::CanvasCentre);
    fill_canvas(shade.object(), ParentOrigin::CanvasCentre);
    shade.object().set_active(false);
    rt::Color dark { 0.02f, 0.03f, 0.1f, 0.62f };
    auto active = [](bool on) {
        auto t = clips::track("Shade", rt::TrackProperty::Active);
        t.keys = { clips::flag_key(0, on) };
        return t;
    };
    auto colour = [](rt::Color from, rt::Color to, float seconds) {
        auto t = clips::track("Shade", rt::TrackProperty::ImageColor, rt::Ease::InOut);
        t.keys = { clips::color_key(0, from), clips::color_key(seconds, to) };
        return t;
    };
    auto& animator = holder.add_component<rt::Animator>();
    add_shared(animator, states::darkoutImage, share(clip_of(0.2f, { active(true), colour(dark.with_alpha(0), dark, 0.2f) })));
    // Gone at once: the dimming often closes with dialogs that were never open.
    add_shared(animator, states::darkoutImagefalse, share(clips::pose({ active(false), colour(dark.with_alpha(0), dark.with_alpha(0), 0) })));
    animator.set_default_state(states::darkoutImagefalse, 0, rt::DefaultStart::AtEnd);
    return animator;
}

// Three commands of the reset options side by side, and the way back under them. On the
// reference canvas the card is 600x320; buttons that must grow for a finger make it taller.
void reset_commands(rt::SceneObject& card, char const* all_label, settingManager& settings, all_teams_names& chooser)
{
    // The buttons are named after the commands they run.
    using A = all_teams_names;
    struct Command {
        char const* name;
        char const* label;
        float x;
        void (A::*run)();
    };
    rt::Ref<all_teams_names> c = chooser;
    std::vector<std::pair<rt::SceneObject*, float>> commands;
    for (auto command : { Command { calls::ResetScores, "Scores", -184, &A::ResetScores }, Command { calls::ResetNames, "Names", 0, &A::ResetNames },
             Command { calls::ResetAll, all_label, 184, &A::ResetAll } }) {
        auto& b = wide_button(card, command.name, { command.x, 2 }, { 168, 64 }, palette::kDanger, command.label,
            [c, run = command.run] { (c.get().*run)(); });
        commands.emplace_back(&b.object(), command.x);
    }
    rt::Ref<settingManager> s = settings;
    auto& cancel = wide_button(card, "Cancel", { 0, -104 }, { 200, 56 }, palette::kGlassRaised, "Cancel", [c, s] {
        c->ResetOptionClose();
        s->closeOptionsTempFun();
    }).object();
    add_layout(card, [&card, commands, &cancel](rt::Shape const& shape) {
        float h1 = std::max(64.0f, shape.touch), h2 = std::max(56.0f, shape.touch);
        rt::Vec2 size { 600, std::max(320.0f, 126 + h1 + 46 + h2 + 28) };
        card.transform().set_local_position({ 0, 34, card.transform().local_position().z });
        size_dialog(card, size, shape.pixels);
        for (auto [button, x] : commands)
            place_button(*button, { x, size.y / 2 - 126 - h1 / 2 }, { 168, h1 });
        place_button(cancel, { 0, -size.y / 2 + 28 + h2 / 2 }, { 200, h2 });
    });
}

rt::Animator& build_reset_without_time(rt::SceneObject& panel, settingManager& settings, all_teams_names& chooser)
{
    auto& card = dialog(panel, "resetOptWithout_Time", { 0, 34 }, { 600, 320 }, "Reset this board", "What goes back to the start?");
    reset_commands(card, "Both", settings, chooser);
    // Turned edge-on about x while closed; it swings flat as it opens and grows to its full width.
    rt::Vec3 whole { 1, 1, 1 }, narrow { 0.86f, 0.86f, 1 };
    auto& animator = card.add_component<rt::Animator>();
    add_shared(animator, states::resetbutton,
        share(clip_of(kOpenSeconds, { vec_track("", rt::TrackProperty::Rotation, rt::Ease::Out, { 90, 0, 0 }, {}, kOpenSeconds),
            vec_track("", rt::TrackProperty::Scale, rt::Ease::Out, narrow, whole, kOpenSeconds) })));
    add_shared(animator, states::closeResetOptions,
        share(clip_of(kCloseSeconds, { vec_track("", rt::TrackProperty::Rotation, rt::Ease::In, {}, { 90, 0, 0 }, kCloseSeconds),
            vec_track("", rt::TrackProperty::Scale, rt::Ease::Linear, whole, whole, kCloseSeconds) })));
    animator.set_default_state(states::closeResetOptions, 0, rt::DefaultStart::AtEnd);
    return animator;
}

rt::Animator& build_reset_with_time(rt::SceneObject& panel, settingManager& settings, all_teams_names& chooser)
{
    auto& card = dialog(panel, "resetOptionWith_time", { 0, 34 }, { 600, 320 }, "Reset board 4", "Scores, names, or both with the timer?");
    reset_commands(card, "All + timer", settings, chooser);
    // Collapsed to no width while closed.
    rt::Vec3 whole { 1, 1, 1 }, collapsed { 0, 1, 1 };
    auto& animator = card.add_component<rt::Animator>();
    add_shared(animator, states::ResetOptionsopen,
        share(clip_of(kOpenSeconds, { vec_track("", rt::TrackProperty::Scale, rt::Ease::Out, collapsed, whole, kOpenSeconds) })));
    add_shared(animator, states::ResetOptionsclose,
        share(clip_of(kCloseSeconds, { vec_track("", rt::TrackProperty::Scale, rt::Ease::In, whole, collapsed, kCloseSeconds) })));
    animator.set_default_state(states::ResetOptionsclose, 0, rt::DefaultStart::AtEnd);
    return animator;
}

using Step = void (settingManager::*)();

// A value with a minus and a plus button either side; the buttons are named after the steps they
// run ("miniteMinusFunction", "minitePlusFunction", ...).
struct Stepper {
    char const* name;
    char const* caption;
    float x;
    char const* minus;
    Step minus_step;
    char const* plus;
    Step plus_step;
};

struct StepperParts {
    rt::SceneObject* caption;
    rt::Text* value;
    rt::SceneObject* minus;
    rt::SceneObject* plus;
};

StepperParts stepper(rt::SceneObject& card, settingManager& settings, Stepper const& row)
{
    auto const [name, caption, x, minus, minus_step, plus, plus_step] = row;
    StepperParts parts {};
    parts.caption = &make_text(card, std::string(name) + " Caption", { x, 44 }, { 220, 26 }, caption,
        { 17, palette::kMuted, rt::TextAlign::Center, rt::FontWeight::Bold })
                         .object();
    parts.value = &make_text(card, name, { x, -6 }, { 100, 64 }, "00", { 52, palette::kWhite, rt::TextAlign::Center, rt::FontWeight::Bold });
    rt::Ref<settingManager> s = settings;
    struct Side {
        char const* button;
        char const* label;
        float dx;
        Step step;
        rt::SceneObject** into;
    };
    for (auto side : { Side { minus, "\u2212", -92.0f, minus_step, &parts.minus }, Side { plus, "+", 92.0f, plus_step, &parts.plus } }) {
        auto& b = wide_button(card, side.button, { x + side.dx, -6 }, { 56, 56 }, palette::kGlassRaised, side.label,
            [s, step = side.step] { (s.get().*step)(); });
        b.object().get_component<rt::Image>()->set_corner_radius(28);
        *side.into = &b.object();
    }
    return parts;
}

rt::Animator& build_timer_settings(rt::SceneObject& panel, settingManager& settings)
{
    auto& card = dialog(panel, "timerSettings", { 0, 40 }, { 640, 320 }, "Match time", nullptr);
    using S = settingManager;
    auto minutes = stepper(card, settings,
        { "miniteText", "MINUTES", -150, "miniteMinusFunction", &S::miniteMinusFunction, "minitePlusFunction", &S::minitePlusFunction });
    auto seconds = stepper(card, settings,
        { "SecondText", "SECONDS", 150, "secondMinusFunction", &S::secondMinusFunction, "secondPlusFunction", &S::secondPlusFunction });
    settings.miniteText = *minutes.value;
    settings.SecondText = *seconds.value;
    settings.timerSettings = card;
    rt::Ref<settingManager> s = settings;
    auto& done = wide_button(card, "Done", { 0, -110 }, { 220, 56 }, palette::kWhite, "Done", [s] { s->closeOpenSubSettings(); }, palette::kNight)
                     .object();
    // On the reference canvas a 640x320 card; the steppers move apart and the card grows when the
    // round buttons must grow for a finger.
    add_layout(card, [&card, minutes, seconds, &done](rt::Shape const& shape) {
        float hs = std::max(56.0f, shape.touch), hd = std::max(56.0f, shape.touch);
        float dx = std::max(92.0f, 50 + hs / 2 + 4);
        float x = std::max(150.0f, dx + hs / 2 + 8);
        rt::Vec2 size { std::max(640.0f, 2 * (x + dx + hs / 2 + 24)), std::max(320.0f, 166 + std::max(64.0f, hs) / 2 + 44 + hd + 22) };
        card.transform().set_local_position({ 0, 40, card.transform().local_position().z });
        size_dialog(card, size, shape.pixels);
        float row = size.y / 2 - 166;
        for (auto [parts, at] : { std::pair { minutes, -x }, std::pair { seconds, x } }) {
            place(*parts.caption, { at, row + std::max(50.0f, hs / 2 + 14) }, { 220, 26 });
            place(parts.value->object(), { at, row }, { 100, 64 });
            place_button(*parts.minus, { at - dx, row }, { hs, hs });
            place_button(*parts.plus, { at + dx, row }, { hs, hs });
        }
        place_button(done, { 0, -size.y / 2 + 22 + hd / 2 }, { 220, hd });
    });
    // A vertical scale of 0 while closed.
    rt::Vec3 whole { 1, 1, 1 }, flat { 1, 0, 1 };
    auto& animator = card.add_component<rt::Animator>();
    add_shared(animator, states::TimerResetopen,
        share(clip_of(kOpenSeconds, { vec_track("", rt::TrackProperty::Scale, rt::Ease::Out, flat, whole, kOpenSeconds) })));
    add_shared(animator, states::TimerResetclose,
        share(clip_of(kCloseSeconds, { vec_track("", rt::TrackProperty::Scale, rt::Ease::In, whole, flat, kCloseSeconds) })));
    animator.set_default_state(states::TimerResetclose, 0, rt::DefaultStart::AtEnd);
    return animator;
}

rt::Animator& build_social(rt::SceneObject& panel, settingManager& settings)
{
    auto& card = dialog(panel, "facebookDialog_in_Timer", { 0, 40 }, { 560, 300 }, "Scoreboard on social media", "Follow the app, or post this score");
    rt::Ref<settingManager> s = settings;
    auto& page = wide_button(card, "OpenPage", { -128, 0 }, { 232, 64 }, palette::kBlue, "Visit the page", [s] { s->OpenFacebookPage(); }).object();
    auto& post = wide_button(card, "ShareToFB", { 128, 0 }, { 232, 64 }, palette::kBlue, "Post the score", [] { ShareAndRate::instance->OnSharingClick(); })
                     .object();
    auto& close = wide_button(card, "CloseFacebookDialog", { 0, -100 }, { 200, 56 }, palette::kGlassRaised, "Close", [s] { s->CloseFacebookDialog(); })
                      .object();
    // On the reference canvas a 560x300 card, taller when the buttons must grow for a finger.
    add_layout(card, [&card, &page, &post, &close](rt::Shape const& shape) {
        float h1 = std::max(64.0f, shape.touch), h2 = std::max(56.0f, shape.touch);
        rt::Vec2 size { 560, std::max(300.0f, 118 + h1 + 40 + h2 + 22) };
        card.transform().set_local_position({ 0, 40, card.transform().local_position().z });
        size_dialog(card, size, shape.pixels);
        float row = size.y / 2 - 118 - h1 / 2;
        place_button(page, { -128, row }, { 232, h1 });
        place_button(post, { 128, row }, { 232, h1 });
        place_button(close, { 0, -size.y / 2 + 22 + h2 / 2 }, { 200, h2 });
    });
    rt::Vec3 whole { 1, 1, 1 }, none { 0, 0, 1 };
    auto& animator = card.add_component<rt::Animator>();
    add_shared(animator, states::FacebookDialog,
        share(clip_of(kOpenSeconds, { vec_track("", rt::TrackProperty::Scale, rt::Ease::Out, none, whole, kOpenSeconds) })));
    add_shared(animator, states::CloseFacebookDialog,
        share(clip_of(kCloseSeconds, { vec_track("", rt::TrackProperty::Scale, rt::Ease::In, whole, none, kCloseSeconds) })));
    animator.set_default_state(states::CloseFacebookDialog, 0, rt::DefaultStart::AtEnd);
    return animator;
}

constexpr char kSheetPath[] = "SettingsOBJ/Sheet";

// The sheet's rise and fall between its place on this shape and out of sight under it.
std::pair<rt::AnimationClip, rt::AnimationClip> sheet_motion(rt::Shape const& shape)
{
    auto g = panel_geometry(shape);
    rt::Vec3 shown { g.sheet_at.x, g.sheet_at.y, 0 }, hidden { g.sheet_at.x, g.sheet_at.y - g.sheet_drop, 0 };
    return { clip_of(kOpenSeconds, { vec_track(kSheetPath, rt::TrackProperty::Position, rt::Ease::Out, hidden, shown, kOpenSeconds) }),
        clip_of(kCloseSeconds, { vec_track(kSheetPath, rt::TrackProperty::Position, rt::Ease::In, shown, hidden, kCloseSeconds) }) };
}

// The panel's own animator: the sheet rises in and sinks away, and on its own layer the left part
// of the sheet shows the timer strip for board 4 and the hint for every other board.
void build_panel_animator(rt::Animator& animator, rt::Shape const& shape)
{
    std::string const sheet = kSheetPath;
    auto [expand, shrink] = sheet_motion(shape);
    add_shared(animator, states::SettingsExpand, share(std::move(expand)), kPanelLayer);
    add_shared(animator, states::SettingsSrink, share(std::move(shrink)), kPanelLayer);
    animator.set_default_state(states::SettingsSrink, kPanelLayer, rt::DefaultStart::AtEnd);

    animator.add_layer("Layout");
    std::string const without = sheet + "/Slot/Without_timer", strip = sheet + "/Slot/TimerStrip";
    rt::Vec3 whole { 1, 1, 1 }, flat { 1, 0, 1 };
    // The part going away folds flat in the first half, the part coming in unfolds in the second,
    // so the two never show squeezed over each other.
    float half = kLayoutSeconds / 2;
    auto fold = [&](std::string path, rt::Vec3 from, rt::Vec3 to, float begin) {
        auto t = clips::track(std::move(path), rt::TrackProperty::Scale, rt::Ease::InOut);
        t.keys = { clips::vec_key(0, from), clips::vec_key(begin, from), clips::vec_key(begin + half, to) };
        return t;
    };
    add_shared(animator, states::ChangeSettingsToTimer,
        share(clip_of(kLayoutSeconds, { fold(without, whole, flat, 0), fold(strip, flat, whole, half) })), kLayoutLayer);
    add_shared(animator, states::ChangeSettingsToNoTimer,
        share(clip_of(kLayoutSeconds, { fold(strip, whole, flat, 0), fold(without, flat, whole, half) })), kLayoutLayer);
    animator.set_default_state(states::ChangeSettingsToNoTimer, kLayoutLayer, rt::DefaultStart::AtEnd);
    static_assert(kPanelLayer != kLayoutLayer, "a later request in a frame wins within a layer: opening and layout must not share one");
}

}

rt::SceneObject& build_settings_panel(rt::SceneObject& canvas, GameController&, settingManager& settings, all_teams_names& chooser)
{
    // The holder covers the canvas with its origin at the canvas centre, and so does the panel.
    auto& holder = make_object(canvas, "SettingsPanel", {}, kCanvasSize);
    auto& panel = make_object(holder, "SettingsOBJ", {}, kCanvasSize);
    fill_canvas(panel, ParentOrigin::CanvasCentre);
    build_sheet(panel, settings);
    auto& marker = make_object(panel, "detect_Options_open", {}, {});
    marker.set_active(false);
    settings.detect_Options_open = marker;
    settings.Darkout_image.push_back(build_darkout(panel));
    settings.resetOptWithout_Time = build_reset_without_time(panel, settings, chooser);
    settings.resetOptionWith_time = build_reset_with_time(panel, settings, chooser);
    settings.TimerAnimator = build_timer_settings(panel, settings);
    settings.facebookDialog_in_Timer = build_social(panel, settings);

    // On the holder, over the panel and its dialogs, so that a notice stays while the panel closes;
    // between the panel's title and the carousel.
    auto& notice = build_share_notice(holder, {}).object();
    auto& animator = holder.add_component<rt::Animator>();
    // Built for the reference shape; the rule below rebuilds the sheet's motion for the shape the
    // canvas has at once and on every change, and a motion under way goes on to the new places.
    build_panel_animator(animator, rt::Shape {});
    add_layout(holder, [&holder, &notice, &animator](rt::Shape const& shape) {
        place(holder, shape.centre(), shape.size);
        rt::Vec2 at = panel_geometry(shape).notice_at;
        notice.transform().set_local_position({ at.x, at.y, notice.transform().local_position().z });
        auto [expand, shrink] = sheet_motion(shape);
        animator.replace_clip(states::SettingsExpand, share(std::move(expand)));
        animator.replace_clip(states::SettingsSrink, share(std::move(shrink)));
    });
    settings.Settingsanim = animator;
    settings.SettingsOBJ = panel;
    panel.set_active(false);
    return panel;
}

}

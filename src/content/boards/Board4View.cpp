#include "content/boards/Board4View.h"

#include "boards/scoreboard4.h"
#include "content/artwork/BoardArtwork.h"
#include "content/ActivityHook.h"
#include "content/Builders.h"
#include "content/artwork/Palette.h"
#include "content/boards/PlainHalf.h"
#include "content/boards/ScaledParts.h"
#include "content/boards/SegmentDisplay.h"
#include "content/SharedClip.h"
#include "content/boards/TouchAreas.h"
#include "core/GameController.h"
#include "core/Names.h"
#include "runtime/audio/SoundSource.h"
#include "runtime/ui/Canvas.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace content {

namespace {

// Built at their reference sizes; a layout scales them for the shape.
constexpr rt::Vec2 kPanelAt { 0, 46 };
constexpr rt::Vec2 kPanelSize { 520, 310 };
constexpr SegmentStyle kScoreDigits { { 116, 206 }, 21, 30 };
constexpr rt::Color kLit = palette::kCardDigits;

// The timer sits between the sides below the scores, where a side swap leaves it in place.
constexpr rt::Vec2 kTimerAt { 0, -204 };
constexpr rt::Vec2 kTimerSize { 440, 124 };
constexpr SegmentStyle kTimerDigits { { 42, 76 }, 9, 12 };
constexpr SegmentStyle kTickDigits { { 24, 42 }, 6, 7 };

// The displays over the timer fill a band of the half: what they leave under the name field and
// the timer leaves over the bottom edge on the reference canvas, and the gap between them.
constexpr float kBelowName = 56;
constexpr float kAboveBottom = 94;
constexpr float kPanelGap = kPanelAt.y - kPanelSize.y / 2 - (kTimerAt.y + kTimerSize.y / 2);
constexpr float kStackHeight = kPanelSize.y + kPanelGap + kTimerSize.y;

// Where the displays and the timer stand for a shape, y in the view's (and the halves') space.
// The displays take the size the half allows, the gap under them with them; the timer keeps its
// reference size unless the band is too short for it (it straddles the seam, where a narrow half
// does not limit it), never so small that its tap area is less than a finger needs, and the two
// stand together in the middle of the band.
struct Places {
    float panel_y;
    float panel_scale;
    float timer_y;
    float timer_scale;
};

Places places(rt::Shape const& shape)
{
    auto band = display_band(shape, kBelowName, kAboveBottom);
    float timer_scale = std::max(std::min(1.0f, band.height() / kStackHeight), shape.touch / kTimerSize.y);
    float panel_scale = display_scale(shape, band.height() - kTimerSize.y * timer_scale, kPanelSize.y + kPanelGap);
    float stack = (kPanelSize.y + kPanelGap) * panel_scale + kTimerSize.y * timer_scale;
    float top = band.middle() + stack / 2;
    return { top - kPanelSize.y / 2 * panel_scale, panel_scale, top - stack + kTimerSize.y / 2 * timer_scale, timer_scale };
}

// Two blinks in half a second; the step lands at 0.1 s, while the old number dims.
constexpr float kBlinkSeconds = 0.5f;
constexpr int kBlinks = 2;
constexpr char kRest[] = "rest";
constexpr int kEffectLayer = 1;

constexpr char kFade[] = "Fade";

struct SideDisplay {
    rt::Text* label;
    std::string fade_path; // from the view
};

// The label the logic writes and the colour panel colours, and beside it the "Fade" whose alpha
// the blink keys; the segments show the label's colour dimmed by the fade.
SideDisplay build_display(rt::SceneObject& half, std::string const& half_name, std::string label_name)
{
    auto& panel = make_picture(half, "Display", kPanelAt, kPanelSize,
        artwork::display_panel(static_cast<int>(kPanelSize.x), static_cast<int>(kPanelSize.y)));
    panel.set_raycast_target(false);
    auto& digits = make_object(panel.object(), "Digits", {}, { kPanelSize.x - 60, kPanelSize.y - 60 });
    auto& label = make_text(digits, label_name, {}, { 400, 220 }, "0",
        { 200, kLit, rt::TextAlign::Center, rt::FontWeight::Bold });
    auto& fade = make_text(digits, kFade, {}, {}, "", { 1, kLit });
    fade.set_enabled(false);
    build_segment_display(digits, label, 3, kScoreDigits).fade = fade;

    auto parts = std::make_shared<ScaledParts>(std::initializer_list<rt::SceneObject*> { &panel.object() }, kPanelAt);
    parts->repaint(panel, artwork::display_panel);
    add_layout(panel.object(), [parts](rt::Shape const& shape) {
        auto at = places(shape);
        parts->place({ 0, at.panel_y }, at.panel_scale, shape.pixels);
    });
    return { &label, half_name + "/Display/Digits/" + kFade };
}

rt::AnimationClip rest_clip(SideDisplay const& blue, SideDisplay const& red)
{
    std::vector<rt::Track> tracks;
    for (auto const* side : { &blue, &red }) {
        // Only the fade: the digits' colour is the side's, which the colour panel may change.
        auto fade = clips::track(side->fade_path, rt::TrackProperty::TextAlpha);
        fade.keys = { clips::color_key(0, kLit) };
        tracks.push_back(fade);
    }
    return clips::pose(std::move(tracks));
}

rt::Text& timer_digits(rt::SceneObject& panel, char const* name, rt::Vec2 at, SegmentStyle const& style)
{
    auto& holder = make_object(panel, std::string(name) + " Digits", at, { 2 * style.cell.x + style.gap, style.cell.y });
    auto& label = make_text(holder, name, {}, { 2 * style.cell.x + style.gap, style.cell.y }, "00",
        { style.cell.y, kLit, rt::TextAlign::Center, rt::FontWeight::Bold });
    build_segment_display(holder, label, 2, style);
    return label;
}

// A round face at the left of the timer panel with a symbol on it.
rt::SceneObject& timer_face(rt::SceneObject& panel, char const* name, rt::Color colour)
{
    auto& face = make_rounded(panel, name, { -166, 0 }, { 64, 64 }, colour, 32);
    face.set_raycast_target(false);
    return face.object();
}

void build_timer(rt::SceneObject& view, GameController& controller, falseTouch& guard)
{
    auto& panel = make_picture(view, "Timer", kTimerAt, kTimerSize,
        artwork::display_panel(static_cast<int>(kTimerSize.x), static_cast<int>(kTimerSize.y)));
    panel.set_raycast_target(false);
    auto& timer = panel.object();

    auto& minutes = timer_digits(timer, "B4TimerMinite", { -64, 0 }, kTimerDigits);
    for (float y : { 15.0f, -15.0f })
        make_rounded(timer, "Colon", { 0, y }, { 9, 9 }, kLit, 4.5f).set_raycast_target(false);
    auto& seconds = timer_digits(timer, "B4timerSeconds", { 64, 0 }, kTimerDigits);
    auto& ticks = timer_digits(timer, "MiliSecondText", { 170, -15 }, kTickDigits);

    // The start face shows a play mark, the pause face two bars; the running mark is a thin lit
    // line under the seconds.
    auto& start = timer_face(timer, "startImage", palette::kWhite.with_alpha(0.12f));
    make_text(start, "Label", { 3, 0 }, { 64, 64 }, "\u25B6", { 30, palette::kWhite, rt::TextAlign::Center, rt::FontWeight::Bold });
    auto& pause = timer_face(timer, "PauseImage", palette::kWhite.with_alpha(0.12f));
    for (float x : { -8.0f, 8.0f })
        make_rounded(pause, "Bar", { x, 0 }, { 9, 28 }, palette::kWhite, 3).set_raycast_target(false);
    auto& running = make_rounded(timer, "click_on_timer", { 64, -50 }, { 96, 4 }, kLit.with_alpha(0.7f), 2);
    running.set_raycast_target(false);
    running.object().set_active(false);
    rt::Ref<GameController> gc = controller;
    running.object().add_component<ActivityHook>().on_active = [gc] { gc->startMiliSeconds(); };

    // One tap area over the whole panel starts and pauses the timer; its press scores no side.
    auto& tap = make_touch_area(timer, "StartB4Timer", {}, kTimerSize, {});
    tap.on_click = [gc] { gc->StartB4Timer(); };
    guard_against_scoring(tap.object(), guard);

    auto& buzzer = timer.add_child("TimerOver").add_component<rt::SoundSource>();
    buzzer.clip = sounds::buzzer;

    auto parts = std::make_shared<ScaledParts>(std::initializer_list<rt::SceneObject*> { &timer }, kTimerAt);
    parts->repaint(panel, artwork::display_panel);
    add_layout(timer, [parts](rt::Shape const& shape) {
        auto at = places(shape);
        parts->place({ 0, at.timer_y }, at.timer_scale, shape.pixels);
    });

    controller.B4TimerMinite = minutes;
    controller.B4timerSeconds = seconds;
    controller.MiliSecondText = ticks;
    controller.PauseImage = pause;
    controller.startImage = start;
    controller.click_on_timer = running.object();
    controller.TimerOver = buzzer;
}

}

rt::SceneObject& build_board4_view(rt::SceneObject& boards, GameController& controller, falseTouch& guard)
{
    auto& view = make_object(boards, "ScoreBoard4", {}, { rt::Canvas::kReferenceLong, rt::Canvas::kReferenceShort });
    add_touch_areas(view, controller, TouchAreas::Sides);

    auto blue = build_plain_half(view, Side::Blue, "B4InputBlue");
    auto red = build_plain_half(view, Side::Red, "B4InputRed");
    auto blue_display = build_display(*blue.half, "Blue", "B4BlueScoreText");
    auto red_display = build_display(*red.half, "Red", "B4RedSCoreText");
    build_timer(view, controller, guard);

    auto& animator = view.add_component<rt::Animator>();
    add_side_swap(animator, states::ScoreBoard4swipeRightToLeft, states::ScoreBoard4swipeLeftToRight);
    animator.add_layer("Score effects");
    add_shared(animator, kRest, share(rest_clip(blue_display, red_display)), kEffectLayer);
    add_shared(animator, states::SB4Blink, share(clips::blink(blue_display.fade_path, kLit, kLit.with_alpha(0.08f), kBlinkSeconds, kBlinks, rt::TrackProperty::TextAlpha)),
        kEffectLayer);
    add_shared(animator, states::SB4BlinkRightSide,
        share(clips::blink(red_display.fade_path, kLit, kLit.with_alpha(0.08f), kBlinkSeconds, kBlinks, rt::TrackProperty::TextAlpha)),
        kEffectLayer);
    animator.set_default_state(kRest, kEffectLayer);

    view.add_component<scoreboard4>();

    controller.B4BlueScoreText = *blue_display.label;
    controller.B4RedSCoreText = *red_display.label;
    controller.B4InputBlue = *blue.name;
    controller.B4InputRed = *red.name;
    controller.ScoreBoard4anim = animator;

    view.set_active(false);
    return view;
}

}

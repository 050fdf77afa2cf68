#include "content/boards/Board3View.h"

#include "boards/scoreboard3.h"
#include "content/artwork/BoardArtwork.h"
#include "content/Builders.h"
#include "content/boards/FadedEcho.h"
#include "content/artwork/Palette.h"
#include "content/boards/PlainHalf.h"
#include "content/boards/ScaledParts.h"
#include "content/SharedClip.h"
#include "content/boards/TouchAreas.h"
#include "core/GameController.h"
#include "core/Names.h"
#include "runtime/ui/Canvas.h"

#include <memory>
#include <string>
#include <vector>

namespace content {

namespace {

// The number stands a little below the middle, under the name field, and is sized so that "199"
// fills the half with a margin. Built at its reference size; a layout scales it for the shape.
constexpr rt::Vec2 kScoreAt { 0, -24 };
constexpr rt::Vec2 kPlateAt { 0, -24 };
constexpr rt::Vec2 kPlateSize { 530, 400 };
// The plate's band: what it leaves under the name field and over the half's bottom edge on the
// reference canvas.
constexpr float kBelowName = 81;
constexpr float kAboveBottom = 136;
constexpr rt::Vec2 kScoreSize { 600, 360 };
constexpr float kDigitSize = 212;
constexpr rt::Vec2 kShadowOffset { 0, -7 };
constexpr rt::Color kShadow = rt::Color::rgba8(0, 0, 0, 60);

// The fade: out by 0.1 s, when the step changes the number, and back in by 0.34 s. The number
// also settles down a little while it is out, so the new one seems to drop into place.
constexpr float kFadedAt = 0.1f;
constexpr float kFadeEnd = 0.34f;
constexpr float kFadedScale = 0.9f;
constexpr char kRest[] = "rest";
constexpr char kFade[] = "Fade";
constexpr int kSwapLayer = 0;
constexpr int kEffectLayer = 1;

struct SideScore {
    rt::Text* label;
    std::string path; // of the score holder, from the view
};

// The number under "Score": the label the logic writes ("B3BlueScoreText"), not drawn; the
// "Fade" whose alpha the clips key, not drawn; and the drawn "Shadow" and "Digits" that show the
// label's text and colour dimmed by the fade.
SideScore build_score(rt::SceneObject& half, std::string const& half_name, std::string label_name)
{
    auto& plate = make_picture(half, "Plate", kPlateAt, kPlateSize,
        artwork::score_plate(static_cast<int>(kPlateSize.x), static_cast<int>(kPlateSize.y)));
    plate.set_raycast_target(false);
    auto& score = make_object(half, "Score", kScoreAt, kScoreSize);
    TextStyle digits { kDigitSize, palette::kWhite, rt::TextAlign::Center, rt::FontWeight::Bold };
    TextStyle shadow = digits;
    shadow.color = kShadow;
    auto& label = make_text(score, std::move(label_name), {}, kScoreSize, "0", digits);
    label.set_enabled(false);
    auto& fade = make_text(score, kFade, {}, {}, "", { 1, palette::kWhite });
    fade.set_enabled(false);
    auto& shadow_echo = make_text(score, "Shadow", kShadowOffset, kScoreSize, "0", shadow).object().add_component<FadedEcho>();
    shadow_echo.source = label;
    shadow_echo.fade = fade;
    shadow_echo.tint = kShadow;
    auto& digits_echo = make_text(score, "Digits", {}, kScoreSize, "0", digits).object().add_component<FadedEcho>();
    digits_echo.source = label;
    digits_echo.fade = fade;

    // The plate and the number, as large as the half allows; the fade's scale keys stay relative.
    auto parts = std::make_shared<ScaledParts>(std::initializer_list<rt::SceneObject*> { &plate.object(), &score }, kPlateAt);
    parts->repaint(plate, artwork::score_plate);
    add_layout(plate.object(), [parts](rt::Shape const& shape) {
        auto band = display_band(shape, kBelowName, kAboveBottom);
        parts->place({ 0, band.middle() }, display_scale(shape, band.height(), kPlateSize.y), shape.pixels);
    });
    return { &label, half_name + "/Score" };
}

// Fade and settle of one side's number and its shadow.
rt::AnimationClip fade_clip(SideScore const& side)
{
    // Only the fade's alpha moves: the number's colour is the side's, which the colour panel may
    // change, alpha included.
    auto fade = clips::track(side.path + "/" + kFade, rt::TrackProperty::TextAlpha, rt::Ease::InOut);
    fade.keys = { clips::color_key(0, palette::kWhite), clips::color_key(kFadedAt, palette::kWhite.with_alpha(0)),
        clips::color_key(kFadeEnd, palette::kWhite) };
    auto scale = clips::track(side.path, rt::TrackProperty::Scale, rt::Ease::InOut);
    scale.keys = { clips::vec_key(0, { 1, 1, 1 }), clips::vec_key(kFadedAt, { kFadedScale, kFadedScale, 1 }),
        clips::vec_key(kFadeEnd, { 1, 1, 1 }) };
    rt::AnimationClip clip;
    clip.length = kFadeEnd;
    clip.tracks = { fade, scale };
    return clip;
}

rt::AnimationClip rest_clip(SideScore const& blue, SideScore const& red)
{
    std::vector<rt::Track> tracks;
    for (auto const* side : { &blue, &red }) {
        auto fade = clips::track(side->path + "/" + kFade, rt::TrackProperty::TextAlpha);
        fade.keys = { clips::color_key(0, palette::kWhite) };
        auto scale = clips::track(side->path, rt::TrackProperty::Scale);
        scale.keys = { clips::vec_key(0, { 1, 1, 1 }) };
        tracks.insert(tracks.end(), { fade, scale });
    }
    return clips::pose(std::move(tracks));
}

}

rt::SceneObject& build_board3_view(rt::SceneObject& boards, GameController& controller)
{
    auto& view = make_object(boards, "ScoreBoard3", {}, { rt::Canvas::kReferenceLong, rt::Canvas::kReferenceShort });
    add_touch_areas(view, controller, TouchAreas::Sides);

    auto blue = build_plain_half(view, Side::Blue, "B3InputBlue");
    auto red = build_plain_half(view, Side::Red, "B3InputRed");
    auto blue_score = build_score(*blue.half, "Blue", "B3BlueScoreText");
    auto red_score = build_score(*red.half, "Red", "B3RedSCoreText");

    auto& animator = view.add_component<rt::Animator>();
    add_side_swap(animator, states::scoreboard3anim, states::scoreboard3anim2);
    animator.add_layer("Score effects");
    add_shared(animator, kRest, share(rest_clip(blue_score, red_score)), kEffectLayer);
    add_shared(animator, states::SB3FadeINfadeOut, share(fade_clip(blue_score)), kEffectLayer);
    add_shared(animator, states::SB3FadeINfadeOutRightSide, share(fade_clip(red_score)), kEffectLayer);
    animator.set_default_state(kRest, kEffectLayer);
    static_assert(kSwapLayer != kEffectLayer);

    view.add_component<scoreboard3>();

    controller.B3BlueScoreText = *blue_score.label;
    controller.B3RedSCoreText = *red_score.label;
    controller.B3InputBlue = *blue.name;
    controller.B3InputRed = *red.name;
    controller.SB3Anim = animator;

    view.set_active(false);
    return view;
}

}

/*
 * Builds a board that shows each side's score as one large text with a shadow, and the clips that
 * fade it. Each side's score holder is created first, because the clips reach its objects by path
 * from the view, where the animator sits. That one animator carries the side swap on its first
 * layer and a resting pose plus one fade per side on a second. The controller gets the labels,
 * name fields and animator once all states are registered.
 */
#include "content/Board3View.h"

#include "boards/scoreboard3.h"
#include "content/BoardArtwork.h"
#include "content/Builders.h"
#include "content/Palette.h"
#include "content/PlainHalf.h"
#include "content/SharedClip.h"
#include "content/TouchAreas.h"
#include "content/TextEcho.h"
#include "core/GameController.h"
#include "core/Names.h"
#include "runtime/ui/Canvas.h"

#include <string>
#include <tuple>
#include <vector>

namespace content {

namespace {

// The number stands a little below the middle, under the name field, and is sized so that "199"
// fills the half with a margin.
constexpr rt::Vec2 kScoreAt { 0, -24 };
// Same offset as the score, so the number stays centred on its plate; move both together.
constexpr rt::Vec2 kPlateAt { 0, -24 };
constexpr rt::Vec2 kPlateSize { 530, 400 };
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
constexpr int kSwapLayer = 0;
constexpr int kEffectLayer = 1;

// The label is for the controller, the path for the clips. The path is put together by hand, so
// renaming an object on the way breaks the tracks that use it.
struct SideScore {
    rt::Text* label;
    std::string path; // of the score holder, from the view
};

// The shadow is made before the label so that it lies behind it. Its echo component can only be
// given its source once the label exists, hence the assignment after both texts are built. The
// half's name must be the one the half carries in the scene, as the returned path starts with it,
// for example "Blue/Score".
SideScore build_score(rt::SceneObject& half, std::string const& half_name, std::string label_name)
{
    make_picture(half, "Plate", kPlateAt, kPlateSize, artwork::score_plate(static_cast<int>(kPlateSize.x), static_cast<int>(kPlateSize.y)))
        .set_raycast_target(false);
    auto& score = make_object(half, "Score", kScoreAt, kScoreSize);
    TextStyle digits { kDigitSize, palette::kWhite, rt::TextAlign::Center, rt::FontWeight::Bold };
    TextStyle shadow = digits;
    shadow.color = kShadow;
    auto& echo = make_text(score, "Shadow", kShadowOffset, kScoreSize, "0", shadow).object().add_component<TextEcho>();
    auto& label = make_text(score, std::move(label_name), {}, kScoreSize, "0", digits);
    echo.source = label;
    return { &label, half_name + "/Score" };
}

// Fade and settle of one side's number and its shadow.
rt::AnimationClip fade_clip(SideScore const& side, std::string const& label_name)
{
    // Only the number's alpha moves: its colour is the side's, which the colour panel may change.
    auto digits = clips::track(side.path + "/" + label_name, rt::TrackProperty::TextAlpha, rt::Ease::InOut);
    digits.keys = { clips::color_key(0, palette::kWhite), clips::color_key(kFadedAt, palette::kWhite.with_alpha(0)),
        clips::color_key(kFadeEnd, palette::kWhite) };
    // The shadow's colour is fixed, so its track may write the whole colour: its alpha runs from
    // 60 of 255 to 0 and back along with the digits.
    auto shadow = clips::track(side.path + "/Shadow", rt::TrackProperty::TextColor, rt::Ease::InOut);
    shadow.keys = { clips::color_key(0, kShadow), clips::color_key(kFadedAt, kShadow.with_alpha(0)), clips::color_key(kFadeEnd, kShadow) };
    // The scale acts on the holder, so number and shadow shrink as one. At 0.1 s the digits of
    // size 212 look about 191 high, and at 0.34 s they are full size again.
    auto scale = clips::track(side.path, rt::TrackProperty::Scale, rt::Ease::InOut);
    scale.keys = { clips::vec_key(0, { 1, 1, 1 }), clips::vec_key(kFadedAt, { kFadedScale, kFadedScale, 1 }),
        clips::vec_key(kFadeEnd, { 1, 1, 1 }) };
    rt::AnimationClip clip;
    clip.length = kFadeEnd;
    clip.tracks = { digits, shadow, scale };
    return clip;
}

// Holds the same three tracks per side as the fades, six in all, so everything a fade moves also
// has a resting value. A property added to the fade needs a track here too.
rt::AnimationClip rest_clip(SideScore const& blue, std::string const& blue_label, SideScore const& red, std::string const& red_label)
{
    std::vector<rt::Track> tracks;
    for (auto const& [side, label, colour] : { std::tuple { &blue, &blue_label, palette::kWhite }, std::tuple { &red, &red_label, palette::kWhite } }) {
        auto digits = clips::track(side->path + "/" + *label, rt::TrackProperty::TextAlpha);
        digits.keys = { clips::color_key(0, colour) };
        auto shadow = clips::track(side->path + "/Shadow", rt::TrackProperty::TextColor);
        shadow.keys = { clips::color_key(0, kShadow) };
        auto scale = clips::track(side->path, rt::TrackProperty::Scale);
        scale.keys = { clips::vec_key(0, { 1, 1, 1 }) };
        tracks.insert(tracks.end(), { digits, shadow, scale });
    }
    return clips::pose(std::move(tracks));
}

}

rt::SceneObject& build_board3_view(rt::SceneObject& boards, GameController& controller)
{
    auto& view = make_object(boards, "ScoreBoard3", {}, { rt::Canvas::kWidth, rt::Canvas::kHeight });
    add_touch_areas(view, controller, TouchAreas::Sides);

    auto blue = build_plain_half(view, Side::Blue, "B3InputBlue");
    auto red = build_plain_half(view, Side::Red, "B3InputRed");
    auto blue_score = build_score(*blue.half, "Blue", "B3BlueScoreText");
    auto red_score = build_score(*red.half, "Red", "B3RedSCoreText");

    auto& animator = view.add_component<rt::Animator>();
    add_side_swap(animator, states::scoreboard3anim, states::scoreboard3anim2);
    // The layer has to be added before any state is registered on it, since the effect index 1
    // refers to this second layer.
    animator.add_layer("Score effects");
    // The label names repeat those given to the score builder above. They become the last part of
    // the track paths, so both places must change together.
    add_shared(animator, kRest, share(rest_clip(blue_score, "B3BlueScoreText", red_score, "B3RedSCoreText")), kEffectLayer);
    add_shared(animator, states::SB3FadeINfadeOut, share(fade_clip(blue_score, "B3BlueScoreText")), kEffectLayer);
    add_shared(animator, states::SB3FadeINfadeOutRightSide, share(fade_clip(red_score, "B3RedSCoreText")), kEffectLayer);
    animator.set_default_state(kRest, kEffectLayer);
    // Stops the build if the two layer constants are ever given the same value.
    static_assert(kSwapLayer != kEffectLayer);

    view.add_component<scoreboard3>();

    controller.B3BlueScoreText = *blue_score.label;
    controller.B3RedSCoreText = *red_score.label;
    controller.B3InputBlue = *blue.name;
    controller.B3InputRed = *red.name;
    // Swap and fades live on the same animator, so this single reference covers both.
    controller.SB3Anim = animator;

    view.set_active(false);
    return view;
}

}

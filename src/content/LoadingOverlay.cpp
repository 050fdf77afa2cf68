#include "content/LoadingOverlay.h"

#include "content/Builders.h"
#include "content/Palette.h"
#include "content/SharedClip.h"
#include "content/SplashPicture.h"
#include "core/GameController.h"
#include "core/loading.h"
#include "runtime/scene/Scene.h"
#include "runtime/ui/Canvas.h"

namespace content {

namespace {

constexpr float kBarY = 58;
constexpr rt::Vec2 kBarSize { 320, 8 };
// A little less than the sequence's 1.9 s, so the bar is full as the board appears.
constexpr float kFillSeconds = 1.7f;

}

rt::SceneObject& build_loading_overlay(rt::Scene& scene, GameController& controller)
{
    auto& root = scene.add_root("Loading");
    auto& wide = build_splash_picture(root, "Image1", SplashShape::Wide, "Setting up your boards");
    auto& narrow = build_splash_picture(root, "image2", SplashShape::Narrow, "Setting up your boards");

    auto& track = make_rounded(root, "Progress", { rt::Canvas::kWidth / 2, kBarY }, kBarSize, palette::kWhite.with_alpha(0.14f), kBarSize.y / 2);
    track.set_raycast_target(false);
    auto& fill = make_rounded(track.object(), "Fill", { -kBarSize.x / 2, 0 }, kBarSize, palette::kGold, kBarSize.y / 2);
    fill.set_raycast_target(false);
    fill.object().set_rect({ kBarSize.x, kBarSize.y, { 0, 0.5f } });
    auto grow = clips::track("Fill", rt::TrackProperty::Scale, rt::Ease::InOut);
    grow.keys = { clips::vec_key(0, { 0.02f, 1, 1 }), clips::vec_key(kFillSeconds, { 1, 1, 1 }) };
    rt::AnimationClip clip;
    clip.length = kFillSeconds;
    clip.tracks = { grow };
    auto& animator = track.object().add_component<rt::Animator>();
    constexpr char kFilling[] = "filling";
    add_shared(animator, kFilling, share(std::move(clip)));
    animator.set_default_state(kFilling);

    auto& sequence = root.add_component<loading>();
    sequence.Image1 = wide;
    sequence.image2 = narrow;
    for (long i = 0; i < controller.ScoreBoards.length(); ++i)
        sequence.ScoreBoardObjects.push_back(controller.ScoreBoards.at(i));
    return root;
}

}

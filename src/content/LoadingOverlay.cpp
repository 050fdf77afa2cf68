/*
 * Builds the root that covers the main scene during start-up: a splash picture for each screen
 * shape, then a row of dots lit by one animation clip. The clip plays on the dots' parent, while
 * the loading component on the root receives both pictures and the board views. The controller's
 * ScoreBoards must be filled before the call, because the list is read once, here.
 */
#include "content/LoadingOverlay.h"

#include "content/Builders.h"
#include "content/Palette.h"
#include "content/SharedClip.h"
#include "content/SplashPicture.h"
#include "core/GameController.h"
#include "core/loading.h"
#include "runtime/scene/Scene.h"
#include "runtime/ui/Canvas.h"

#include <string>

namespace content {

namespace {

constexpr float kDotsY = 64;
constexpr int kDots = 6;
constexpr float kDotSize = 12;
constexpr float kDotGap = 28;
constexpr rt::Color kUnlit = rt::Color::rgba8(255, 255, 255, 46);
// The last dot lights a little before the sequence's 1.9 s end.
constexpr float kLitEvery = 0.28f;

}

rt::SceneObject& build_loading_overlay(rt::Scene& scene, GameController& controller)
{
    auto& root = scene.add_root("Loading");
    auto& wide = build_splash_picture(root, "Image1", SplashShape::Wide, "Setting up your boards");
    auto& narrow = build_splash_picture(root, "image2", SplashShape::Narrow, "Setting up your boards");

    // Six dots light up one after another while the sequence runs. They step rather than glide:
    // a frame in which nothing changes is not drawn again.
    auto& progress = make_object(root, "Progress", { rt::Canvas::kWidth / 2, kDotsY }, { kDots * kDotGap, kDotSize });
    rt::AnimationClip clip;
    // Six steps of 0.28 s give 1.68 s, the time of the last dot's gold key.
    clip.length = kLitEvery * kDots;
    for (int i = 0; i < kDots; ++i) {
        std::string name = "Dot " + std::to_string(i);
        // Centres the row on its parent: x runs from -70 for dot 0 to 70 for dot 5.
        float x = (static_cast<float>(i) - (kDots - 1) / 2.0f) * kDotGap;
        make_rounded(progress, name, { x, 0 }, { kDotSize, kDotSize }, kUnlit, kDotSize / 2).set_raycast_target(false);
        // The path is the dot's object name, relative to the animator on the parent, so both must
        // stay the same.
        auto light = clips::track(name, rt::TrackProperty::ImageColor, rt::Ease::Step);
        light.keys = { clips::color_key(0, kUnlit), clips::color_key(kLitEvery * static_cast<float>(i + 1), palette::kGold) };
        clip.tracks.push_back(light);
    }
    auto& animator = progress.add_component<rt::Animator>();
    constexpr char kLighting[] = "lighting";
    add_shared(animator, kLighting, share(std::move(clip)));
    animator.set_default_state(kLighting);

    auto& sequence = root.add_component<loading>();
    sequence.Image1 = wide;
    sequence.image2 = narrow;
    // Keeps the controller's board order, so indices match in both lists.
    for (long i = 0; i < controller.ScoreBoards.length(); ++i)
        sequence.ScoreBoardObjects.push_back(controller.ScoreBoards.at(i));
    return root;
}

}

#include "content/startup/LoadingOverlay.h"

#include "content/Builders.h"
#include "content/startup/PageCurl.h"
#include "content/startup/PagePeel.h"
#include "content/artwork/Palette.h"
#include "content/SharedClip.h"
#include "content/startup/SplashScene.h"
#include "content/boards/TouchAreas.h"
#include "core/GameController.h"
#include "core/loading.h"
#include "runtime/Runtime.h"
#include "runtime/scene/Scene.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/RectClip.h"

#include <string>
#include <utility>

namespace content {

namespace {

// The corner a finger can take hold of.
constexpr rt::Vec2 kGrabSize { 150, 150 };
// The paper of the page's back: a cool light grey, so the back reads as paper over the navy.
constexpr rt::Color kPaper = rt::Color::rgba8(226, 230, 240);
// The ground only catches presses: clear, so that a lifted part of the page shows the board.
constexpr rt::Color kGround = rt::Color::rgba8(0, 0, 0, 0);

constexpr float kDotsY = 64;
constexpr int kDots = 6;
constexpr float kDotSize = 12;
constexpr float kDotGap = 28;
constexpr rt::Color kUnlit = rt::Color::rgba8(255, 255, 255, 46);
// The last dot lights a little before the sequence's 1.9 s end.
constexpr float kLitEvery = 0.28f;

// Six dots that light up one after another while the sequence runs. They step rather than glide:
// a frame in which nothing changes is not drawn again.
void build_progress_dots(rt::SceneObject& root)
{
    auto& progress = make_object(root, "Progress", { rt::Canvas::kReferenceLong / 2, kDotsY }, { kDots * kDotGap, kDotSize });
    // Centred across the canvas, whatever its width.
    add_layout(progress, [&progress](rt::Shape const& shape) { progress.transform().set_local_position({ shape.width() / 2, kDotsY, 0 }); });
    rt::AnimationClip clip;
    clip.length = kLitEvery * kDots;
    for (int i = 0; i < kDots; ++i) {
        std::string name = "Dot " + std::to_string(i);
        float x = (static_cast<float>(i) - (kDots - 1) / 2.0f) * kDotGap;
        make_rounded(progress, name, { x, 0 }, { kDotSize, kDotSize }, kUnlit, kDotSize / 2).set_raycast_target(false);
        auto light = clips::track(name, rt::TrackProperty::ImageColor, rt::Ease::Step);
        light.keys = { clips::color_key(0, kUnlit), clips::color_key(kLitEvery * static_cast<float>(i + 1), palette::kGold) };
        clip.tracks.push_back(light);
    }
    auto& animator = progress.add_component<rt::Animator>();
    constexpr char kLighting[] = "lighting";
    add_shared(animator, kLighting, share(std::move(clip)));
    animator.set_default_state(kLighting);
}

}

LoadingPage& build_loading_page(rt::Scene& scene)
{
    // The splash's own choice (startup::awake), which the loading component makes again as it wakes.
    SplashShape shape = splash_shape_for(scene.runtime().screen_width(), scene.runtime().screen_height());
    bool wide = shape == SplashShape::Wide;

    auto& page_root = scene.add_root("CoverPage");
    rt::Shape const& canvas = scene.runtime().canvas().shape();
    // Fetched once for both uses: the front and the back of the page.
    rt::PictureRef front = splash_picture(shape, canvas);
    rt::PictureRef back = loading_page_back(front);
    // Presses on the resting page stop at its ground, which handles none: under it the loading
    // sequence works the settings panel and the chooser, and a press that reached them would move
    // the carousel unseen and change the board the sequence ends on. The ground goes as the page
    // starts to peel, and presses reach the board from then on. It draws nothing: what must not be
    // seen of the sequence's work is cut to the page instead (wire_loading_page).
    auto& ground = make_image(page_root, "Ground", canvas.centre(), canvas.size, kGround).object();
    fill_canvas(ground, ParentOrigin::CanvasCorner);
    auto parts = build_page_curl(page_root, "Page", {}, canvas.size, std::move(back));
    char const* shown = wide ? "Image1" : "image2";
    char const* other = wide ? "image2" : "Image1";
    auto& picture = build_splash_picture(*parts.page, shown, shape, kSplashTagline, std::move(front), canvas.size, {});
    make_object(*parts.page, other).set_active(false);

    auto& page = parts.root->add_component<LoadingPage>();
    page.handle = *parts.handle;
    page.page = page_root;
    page.ground = ground;
    page.size = canvas.size;
    page.mask = *parts.mask;
    page.corner_grab = make_touch_area(*parts.root, "Corner grab", kGrabSize * 0.5f, kGrabSize, [&page] { page.grab(); }).object();

    // The page covers the whole canvas in every shape: when the canvas changes shape, resting or
    // curling, the page, its print (painted for the new size) and its back take the new size, and
    // the mask and the fold's shadow reach across it, so no part of the old page stays behind. A
    // page that has peeled away keeps no pictures.
    rt::Ref<LoadingPage> page_ref = page;
    rt::Ref<rt::SceneObject> picture_ref = picture;
    add_layout(page_root, [parts, page_ref, picture_ref, shape](rt::Shape const& now) {
        if (!page_ref.alive() || !picture_ref.alive() || page_ref->phase() == LoadingPage::Phase::Gone)
            return;
        rt::PictureRef print = splash_picture(shape, now);
        rt::PictureRef turned = loading_page_back(print);
        lay_out_splash_picture(*picture_ref, shape, std::move(print), now.size, {});
        size_page_curl(parts, now.size, std::move(turned));
        page_ref->size = now.size;
    });

    auto& root = scene.add_root("Loading");
    page.sequence = root;
    build_progress_dots(root);
    auto& sequence = root.add_component<loading>();
    sequence.Image1 = *parts.page->find(wide ? shown : other);
    sequence.image2 = *parts.page->find(wide ? other : shown);
    page.loading_sequence = sequence;
    return page;
}

rt::PictureRef loading_page_back(rt::PictureRef const& front) { return page_back(front, kPaper, kBackMargin); }

void wire_loading_page(LoadingPage& page, rt::SceneObject& canvas, GameController& controller, falseTouch& guard)
{
    for (long i = 0; i < controller.ScoreBoards.length(); ++i)
        page.loading_sequence->ScoreBoardObjects.push_back(controller.ScoreBoards.at(i));
    guard_against_scoring(*page.corner_grab, guard);

    // Cut to the page until the sequence is done; of the board views, the page leaves the one of
    // the board the sequence ends on whole (LoadingPage::board_views).
    auto cut_to_page = [&](rt::SceneObject& o, std::vector<rt::Ref<rt::RectClip>>& clips) {
        auto& clip = o.add_component<rt::RectClip>();
        clip.region = *page.mask;
        clips.push_back(clip);
    };
    rt::SceneObject* views = controller.ScoreBoards.length() > 0 ? controller.ScoreBoards.at(0).parent() : nullptr;
    for (auto const& child : canvas.children()) {
        if (child->name() != kCanvasBackground && child.get() != views)
            cut_to_page(*child, page.under_page);
    }
    for (long i = 0; i < controller.ScoreBoards.length(); ++i)
        cut_to_page(controller.ScoreBoards.at(i), page.board_views);
}

}

#include "content/CoverPage.h"

#include "content/Builders.h"
#include "content/PageCurl.h"
#include "content/PagePeel.h"
#include "content/SplashScene.h"
#include "content/TouchAreas.h"
#include "runtime/ui/Canvas.h"

#include <utility>

namespace content {

namespace {

constexpr rt::Vec2 kCanvasSize { rt::Canvas::kWidth, rt::Canvas::kHeight };
// The corner a finger can take hold of.
constexpr rt::Vec2 kGrabSize { 150, 150 };
// The paper of the page's back: a cool light grey, so the back reads as paper over the navy.
constexpr rt::Color kPaper = rt::Color::rgba8(226, 230, 240);

}

rt::SceneObject& build_cover_page(rt::SceneObject& canvas, int screen_width, int screen_height, falseTouch& guard)
{
    // The splash's own choice (startup::awake): the ratio in single precision against the double 1.6.
    float ratio = static_cast<float>(screen_width) / static_cast<float>(screen_height);
    SplashShape shape = static_cast<double>(ratio) >= 1.6 ? SplashShape::Wide : SplashShape::Narrow;

    // Fetched once for both uses: nothing else may hold it, and it would be painted twice.
    rt::PictureRef front = splash_picture(shape);
    auto parts = build_page_curl(canvas, "CoverPage", {}, kCanvasSize, page_back(front, kPaper, kBackMargin), CurlDrive::Handle);
    auto& picture = build_splash_picture(*parts.page, "Picture", shape, std::move(front));
    picture.transform().set_local_position({});
    picture.get_component<rt::Image>()->set_raycast_target(false);

    auto& peel = parts.root->add_component<PagePeel>();
    peel.handle = *parts.handle;
    peel.page = *parts.root;
    peel.size = kCanvasSize;

    auto& grab = make_touch_area(*parts.root, "Corner grab", kGrabSize * 0.5f, kGrabSize, [&peel] { peel.grab(); });
    guard_against_scoring(grab.object(), guard);
    return *parts.root;
}

}

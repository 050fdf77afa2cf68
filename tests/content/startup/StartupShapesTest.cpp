// The start-up at the shapes people hold their screens in: the splash picture and the main scene's
// loading page fill the canvas, the emblem sits centred and as large as the canvas lets it be
// with its digits on its painted cards, and the page covers every point it has not yet turned as
// it peels, through a turn of the screen in the middle of the peel too.

#include "content/artwork/Artwork.h"
#include "content/devtools/TestCard.h"
#include "content/Scenes.h"
#include "content/startup/PagePeel.h"
#include "content/startup/SplashScene.h"
#include "core/Names.h"
#include "core/startup.h"
#include "runtime/scene/Scene.h"
#include "runtime/testing/TestRuntime.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectClip.h"
#include "support/CanvasBox.h"
#include "support/ScreenShapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace {

using Box = support::CanvasBox;
using support::box_of;
using support::ScreenShape;
using support::shape_name;
constexpr auto const& kShapes = support::kScreenShapes;

void expect_covers(Box const& b, rt::Vec2 canvas)
{
    EXPECT_NEAR(b.x0, 0, 0.5f);
    EXPECT_NEAR(b.y0, 0, 0.5f);
    EXPECT_NEAR(b.x1, canvas.x, 0.5f);
    EXPECT_NEAR(b.y1, canvas.y, 0.5f);
}

bool inside(Box const& inner, Box const& outer)
{
    return inner.x0 >= outer.x0 - 0.5f && inner.y0 >= outer.y0 - 0.5f && inner.x1 <= outer.x1 + 0.5f && inner.y1 <= outer.y1 + 0.5f;
}

bool overlap(Box const& a, Box const& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }

// The image a person sees at a canvas point, as the back end draws: in draw order, every enabled
// image of some colour whose rectangle holds the point, inside every clip of its own and of its
// parents; the last one drawn is on top. The curl's see-through shadow and fold shading do not count.
rt::SceneObject const* drawn_at(rt::Scene const& scene, rt::Vec2 point)
{
    rt::SceneObject const* see_through[] = { scene.find("CoverPage/Page/Shadow"), scene.find("CoverPage/Page/Mask") };
    rt::SceneObject const* top = nullptr;
    std::function<void(rt::SceneObject const&, bool)> visit = [&](rt::SceneObject const& o, bool in) {
        if (!o.active_self())
            return;
        if (auto* clip = o.get_component<rt::RectClip>(); clip && clip->enabled()) {
            auto* region = clip->region.try_get();
            in = in && region && region->active_in_hierarchy() && rt::EventSystem::contains(*region, point);
        }
        auto* image = o.get_component<rt::Image>();
        bool shading = &o == see_through[0] || &o == see_through[1];
        if (in && !shading && image && image->enabled() && image->color().a > 0 && rt::EventSystem::contains(o, point))
            top = &o;
        for (auto const* child : o.children_in_draw_order())
            visit(*child, in);
    };
    for (auto const& root : scene.roots())
        visit(*root, true);
    return top;
}

bool within(rt::SceneObject const* o, rt::SceneObject const& ancestor)
{
    for (; o; o = o->parent()) {
        if (o == &ancestor)
            return true;
    }
    return false;
}

// The splash picture's parts a person sees: the two cards of the emblem, the title and the line.
void expect_splash_laid_out(rt::SceneObject const& picture, rt::Shape const& shape)
{
    rt::Vec2 canvas = shape.size;
    Box screen { 0, 0, canvas.x, canvas.y };
    expect_covers(box_of(picture), canvas);
    Box blue = box_of(*picture.find("BlueCard")), red = box_of(*picture.find("RedCard"));
    Box title = box_of(*picture.find("Title")), line = box_of(*picture.find("Tagline"));
    for (auto const& [name, b] : { std::pair { "blue", blue }, std::pair { "red", red }, std::pair { "title", title }, std::pair { "line", line } }) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(inside(b, screen));
    }
    // Side by side, blue on the left, the pair centred across the canvas, above the title and the
    // line, which do not run into each other.
    EXPECT_FALSE(overlap(blue, red));
    EXPECT_LT(blue.x1, red.x0);
    EXPECT_NEAR((blue.x0 + red.x1) / 2, canvas.x / 2, 1);
    EXPECT_GT(std::min(blue.y0, red.y0), title.y1 - 30 * title.height() / 150);
    EXPECT_GT(title.centre().y, line.centre().y);
    EXPECT_FALSE(overlap(blue, line));
    // As large as the canvas lets it be: across more than half an upright canvas, and on a
    // landscape one, never smaller than on the 1280x720 canvas (cards 215 high there).
    float pair = red.x1 - blue.x0;
    if (shape.upright())
        EXPECT_GT(pair, 0.6f * canvas.x);
    else
        EXPECT_GE(blue.height(), 215.0f);
    EXPECT_LT(pair, 0.9f * canvas.x);
}

// The painted picture shows its cards where the digits stand: the card's colour a little left of
// the middle of each digit label, the night sky well outside the pair.
void expect_cards_painted_under_digits(rt::SceneObject const& picture)
{
    auto const& painted = picture.get_component<rt::Image>()->picture();
    ASSERT_TRUE(painted);
    auto pixels = painted->pixels();
    Box whole = box_of(picture);
    auto colour_at = [&](rt::Vec2 canvas_point) {
        float sx = static_cast<float>(painted->width) / whole.width(), sy = static_cast<float>(painted->height) / whole.height();
        int x = std::clamp(static_cast<int>(canvas_point.x * sx), 0, painted->width - 1);
        int y = std::clamp(static_cast<int>((whole.y1 - canvas_point.y) * sy), 0, painted->height - 1);
        auto const* p = &(*pixels)[(static_cast<std::size_t>(y) * static_cast<std::size_t>(painted->width) + static_cast<std::size_t>(x)) * 4];
        return rt::Color::rgba8(p[0], p[1], p[2], p[3]);
    };
    Box blue = box_of(*picture.find("BlueCard")), red = box_of(*picture.find("RedCard"));
    // A quarter in from the left edge and a quarter up from the foot: off the digit and the split.
    rt::Color b = colour_at({ blue.x0 + blue.width() * 0.12f, blue.y0 + blue.height() * 0.25f });
    rt::Color r = colour_at({ red.x0 + red.width() * 0.12f, red.y0 + red.height() * 0.25f });
    EXPECT_GT(b.b, b.r + 0.2f);
    EXPECT_GT(r.r, r.b + 0.2f);
    rt::Color sky = colour_at({ whole.x0 + whole.width() * 0.05f, whole.y0 + whole.height() * 0.05f });
    EXPECT_LT(std::max({ sky.r, sky.g, sky.b }), 0.4f);
}

}

TEST(StartupShapes, TheSplashFillsTheCanvasWithTheEmblemCentredAndAsLargeAsFits)
{
    for (auto const& s : kShapes) {
        SCOPED_TRACE(shape_name(s));
        rt::TestRuntime tr(s.width, s.height);
        content::register_scenes(tr.runtime().scenes());
        tr.runtime().load_scene_now("splash");
        tr.frame();
        auto const& shape = tr.runtime().canvas().shape();
        auto& loader = *startup::instance;
        bool wide = startup::is_wide(s.width, s.height);
        ASSERT_EQ(loader.Image1->active_self(), wide);
        ASSERT_EQ(loader.image2->active_self(), !wide);
        for (auto const* field : { &loader.Image1, &loader.image2 }) {
            SCOPED_TRACE(field->name());
            auto const& picture = field->get();
            expect_splash_laid_out(picture, shape);
            // Painted for the canvas at the screen's density (at most 2560 along the longer side),
            // not stretched from another shape.
            auto const& painted = picture.get_component<rt::Image>()->picture();
            ASSERT_TRUE(painted);
            float pixels = std::min(shape.pixels, 2560 / std::max(shape.width(), shape.height()));
            EXPECT_NEAR(painted->width, shape.width() * pixels, 1);
            EXPECT_NEAR(painted->height, shape.height() * pixels, 1);
        }
        expect_cards_painted_under_digits(wide ? loader.Image1.get() : loader.image2.get());
    }
}

// Turned or resized while the splash shows, the picture shown fills the new canvas on a picture
// painted for it, named apart from the one before.
TEST(StartupShapes, TheSplashIsLaidOutAgainWhenTheScreenTurns)
{
    rt::TestRuntime tr(1280, 720);
    content::register_scenes(tr.runtime().scenes());
    tr.runtime().load_scene_now("splash");
    tr.frame();
    auto& shown = startup::instance->Image1.get();
    auto before = shown.get_component<rt::Image>()->picture();
    for (auto const& s : { ScreenShape { 1080, 2400 }, ScreenShape { 1024, 768 }, ScreenShape { 1280, 720 } }) {
        SCOPED_TRACE(shape_name(s));
        tr.runtime().set_screen_size(s.width, s.height);
        tr.frame();
        expect_splash_laid_out(shown, tr.runtime().canvas().shape());
        auto now = shown.get_component<rt::Image>()->picture();
        if (s.width == 1280 && s.height == 720) {
            EXPECT_EQ(now, before);
        } else {
            EXPECT_NE(now->name().name, before->name().name);
        }
    }
}

// Each size and density of each splash picture is a painting of its own, under a name of its own.
TEST(StartupShapes, EverySplashPaintingHasANameOfItsOwn)
{
    struct Painting {
        bool wide;
        rt::Vec2 canvas;
        float pixels;
    };
    Painting const paintings[] = { { true, { 1280, 720 }, 1 }, { true, { 1600, 720 }, 1.5f }, { true, { 1600, 720 }, 1 },
        { false, { 1600, 720 }, 1 }, { false, { 720, 1558 }, 0.54f }, { false, { 1280, 960 }, 0.8f } };
    std::vector<rt::PictureRef> held;
    for (auto const& p : paintings)
        held.push_back(p.wide ? content::artwork::splash_wide(p.canvas, p.pixels) : content::artwork::splash_narrow(p.canvas, p.pixels));
    for (std::size_t i = 0; i < held.size(); ++i) {
        EXPECT_FALSE(held[i]->name().name.empty());
        for (std::size_t j = i + 1; j < held.size(); ++j)
            EXPECT_NE(held[i]->name().name, held[j]->name().name) << i << " and " << j;
    }
    // The same canvas again is the same picture, while held.
    EXPECT_EQ(held[1], content::artwork::splash_wide({ 1600, 720 }, 1.5f));
}

namespace {

// Every point of a grid over the canvas that the fold has not yet reached shows the page (its
// print, or its turned-over back lying on it), and no point the fold has passed shows the print:
// the page lies whole over the canvas but for what it turned. False when a point is wrong.
bool page_whole_but_the_turned_part(rt::Scene const& scene, content::LoadingPage const& page, rt::Vec2 canvas)
{
    auto const& curl = *scene.find("CoverPage/Page");
    auto const& print = *scene.find("CoverPage/Page/Page");
    rt::Vec3 h = page.handle->transform().local_position();
    float reach = (h.x * h.x + h.y * h.y) / 2;
    constexpr int kSteps = 8;
    for (int i = 0; i <= kSteps; ++i) {
        for (int j = 0; j <= kSteps; ++j) {
            rt::Vec2 p { canvas.x * (0.002f + 0.996f * static_cast<float>(i) / kSteps), canvas.y * (0.002f + 0.996f * static_cast<float>(j) / kSteps) };
            float along = p.x * h.x + p.y * h.y;
            // Points close to the fold could go either way by a rounding step.
            if (std::abs(along - reach) < 2 * std::hypot(h.x, h.y))
                continue;
            bool flat = along > reach;
            auto const* seen = drawn_at(scene, p);
            bool right = flat ? within(seen, curl) : !within(seen, print);
            if (!right) {
                ADD_FAILURE() << p.x << "," << p.y << (flat ? " not covered" : " still printed") << " with the handle at " << h.x << "," << h.y;
                return false;
            }
        }
    }
    return true;
}

rt::Shape const& shape_of(rt::TestRuntime& tr) { return tr.runtime().canvas().shape(); }

}

// The main scene opens under its loading page in every shape: the page, its print and the ground
// that keeps presses off the board all cover the canvas, and as the page peels away by itself
// every point it still lies on shows it, until it is gone.
TEST(StartupShapes, TheLoadingPageCoversTheCanvasAndPeelsAwayWhole)
{
    for (auto const& s : kShapes) {
        SCOPED_TRACE(shape_name(s));
        rt::TestRuntime tr(s.width, s.height);
        content::register_scenes(tr.runtime().scenes());
        tr.runtime().load_scene_now("myscene");
        tr.frame();
        auto& scene = *tr.runtime().scene();
        auto& page = *scene.find("CoverPage/Page")->get_component<content::LoadingPage>();
        rt::Vec2 canvas = shape_of(tr).size;
        bool wide = startup::is_wide(s.width, s.height);
        auto const& picture = *scene.find(std::string("CoverPage/Page/Page/") + (wide ? "Image1" : "image2"));
        expect_covers(box_of(*scene.find("CoverPage/Page/Page")), canvas);
        expect_covers(box_of(*scene.find("CoverPage/Ground")), canvas);
        expect_splash_laid_out(picture, shape_of(tr));
        EXPECT_EQ(page.size, canvas);
        // The dots of the sequence across the middle.
        EXPECT_NEAR(box_of(*scene.find("Loading/Progress")).centre().x, canvas.x / 2, 0.5f);

        int frames = 0;
        bool whole = true;
        while (page.phase() != content::LoadingPage::Phase::Gone && frames++ < 400) {
            if (whole && frames % (page.phase() == content::LoadingPage::Phase::Peeling ? 2 : 20) == 0)
                whole = page_whole_but_the_turned_part(scene, page, canvas);
            tr.run_for(1.0 / 60);
        }
        EXPECT_EQ(page.phase(), content::LoadingPage::Phase::Gone);
        EXPECT_FALSE(scene.find("CoverPage")->active_self());
    }
}

// The screen turns while the page peels: from that frame the page covers the new canvas on a
// print painted for it, everything it has not turned yet shows it, and it still peels away whole.
TEST(StartupShapes, AScreenTurnedMidPeelLeavesNoPartOfThePageBehind)
{
    struct Turn {
        ScreenShape from, to;
    };
    for (auto const& turn : { Turn { { 1280, 720 }, { 1080, 2400 } }, Turn { { 1080, 2400 }, { 2400, 1080 } }, Turn { { 768, 1024 }, { 1024, 768 } } }) {
        SCOPED_TRACE(shape_name(turn.from) + " to " + shape_name(turn.to));
        rt::TestRuntime tr(turn.from.width, turn.from.height);
        content::register_scenes(tr.runtime().scenes());
        tr.runtime().load_scene_now("myscene");
        tr.frame();
        auto& scene = *tr.runtime().scene();
        auto& page = *scene.find("CoverPage/Page")->get_component<content::LoadingPage>();
        for (int i = 0; i < 600 && page.phase() != content::LoadingPage::Phase::Peeling; ++i)
            tr.run_for(1.0 / 60);
        ASSERT_EQ(page.phase(), content::LoadingPage::Phase::Peeling);
        tr.run_for(0.2);

        tr.runtime().set_screen_size(turn.to.width, turn.to.height);
        tr.frame();
        rt::Vec2 canvas = shape_of(tr).size;
        bool wide = startup::is_wide(turn.from.width, turn.from.height);
        auto const& picture = *scene.find(std::string("CoverPage/Page/Page/") + (wide ? "Image1" : "image2"));
        expect_covers(box_of(*scene.find("CoverPage/Page/Page")), canvas);
        expect_covers(box_of(picture), canvas);
        auto const& print = picture.get_component<rt::Image>()->picture();
        EXPECT_NEAR(print->width, canvas.x * shape_of(tr).pixels, 1);
        EXPECT_NEAR(print->height, canvas.y * shape_of(tr).pixels, 1);
        EXPECT_EQ(page.size, canvas);
        int frames = 0;
        bool whole = true;
        while (page.phase() == content::LoadingPage::Phase::Peeling && frames++ < 120) {
            if (whole)
                whole = page_whole_but_the_turned_part(scene, page, canvas);
            tr.run_for(1.0 / 60);
        }
        EXPECT_EQ(page.phase(), content::LoadingPage::Phase::Gone);
    }
}

// The test card, which the program's pixel tests read, fills the canvas in every shape: its
// background reaches every edge and each of its parts lies whole on the screen.
TEST(StartupShapes, TheTestCardFillsTheCanvasWithEveryPartOnIt)
{
    for (auto const& s : kShapes) {
        SCOPED_TRACE(shape_name(s));
        rt::TestRuntime tr(s.width, s.height);
        content::register_dev_scenes(tr.runtime().scenes());
        tr.runtime().load_scene_now(scenes::testcard);
        tr.frame();
        rt::Vec2 canvas = shape_of(tr).size;
        Box screen { 0, 0, canvas.x, canvas.y };
        auto const& root = *tr.runtime().scene()->find("Canvas");
        for (auto const& child : root.children()) {
            SCOPED_TRACE(child->name());
            if (child->name() == "Background") {
                expect_covers(box_of(*child), canvas);
            } else if (child->rect().width > 0) {
                EXPECT_TRUE(inside(box_of(*child), screen));
            }
        }
    }
}

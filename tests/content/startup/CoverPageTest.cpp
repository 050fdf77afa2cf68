// The splash page over the main scene at start, which carries the loading sequence's picture: it
// peels away by itself as the sequence ends, a drag of its corner curls it, and a short drag lets
// it fall back.

#include "content/startup/PagePeel.h"
#include "content/startup/SplashScene.h"
#include "content/Scenes.h"
#include "core/GameController.h"
#include "core/loading.h"
#include "runtime/scene/Scene.h"
#include "runtime/testing/TestRuntime.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/store/PrefStoreMemory.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectClip.h"
#include "settings/settingManager.h"
#include "settings/CurlEf2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>
#include <string>
#include <vector>

namespace {

// The image a person sees at a canvas point, worked out as the back end draws: in draw order,
// every enabled image of some colour whose rectangle holds the point, inside every clip of its
// own and of its parents; the last one drawn is on top. Null when none is. The page curl's shadow
// and the shading along its fold are see-through and do not count.
rt::SceneObject const* drawn_at(rt::Scene const& scene, rt::Vec2 point)
{
    rt::SceneObject const* see_through[] = { scene.find("CoverPage/Page/Shadow"), scene.find("CoverPage/Page/Mask") };
    rt::SceneObject const* top = nullptr;
    std::function<void(rt::SceneObject const&, bool)> visit = [&](rt::SceneObject const& o, bool inside) {
        if (!o.active_self())
            return;
        if (auto* clip = o.get_component<rt::RectClip>(); clip && clip->enabled()) {
            auto* region = clip->region.try_get();
            inside = inside && region && region->active_in_hierarchy() && rt::EventSystem::contains(*region, point);
        }
        auto* image = o.get_component<rt::Image>();
        bool shading = &o == see_through[0] || &o == see_through[1];
        if (inside && !shading && image && image->enabled() && image->color().a > 0 && rt::EventSystem::contains(o, point))
            top = &o;
        for (auto const* child : o.children_in_draw_order())
            visit(*child, inside);
    };
    for (auto const& root : scene.roots())
        visit(*root, true);
    return top;
}

// Whether the image on top at `point` belongs to board n's view.
bool board_shows_at(rt::Scene const& scene, long board, rt::Vec2 point)
{
    auto const& view = GameController::instance->ScoreBoards.at(board - 1);
    for (auto const* o = drawn_at(scene, point); o; o = o->parent()) {
        if (o == &view)
            return true;
    }
    return false;
}

class CoverPage : public ::testing::Test {
protected:
    CoverPage()
    {
        content::register_scenes(tr.runtime().scenes());
        tr.runtime().load_scene_now("myscene");
        tr.frame();
    }

    rt::SceneObject& cover() { return *tr.runtime().scene()->find("CoverPage"); }
    content::LoadingPage& peel() { return *cover().find("Page")->get_component<content::LoadingPage>(); }
    rt::SceneObject& front() { return *cover().find("Page/Corner/Front"); }
    float front_angle() { return front().transform().euler_angles().z; }
    std::string handler_at(rt::Vec2 point)
    {
        auto* handler = rt::EventSystem::handler_for(rt::EventSystem::hit_test(*tr.runtime().scene(), point));
        return handler ? handler->name() : "";
    }
    // Whether the press at `point` goes to an object of the page.
    bool page_takes(rt::Vec2 point)
    {
        for (auto* o = rt::EventSystem::handler_for(rt::EventSystem::hit_test(*tr.runtime().scene(), point)); o; o = o->parent()) {
            if (o == &cover())
                return true;
        }
        return false;
    }

    rt::SceneObject const* drawn_at(rt::Vec2 point) { return ::drawn_at(*tr.runtime().scene(), point); }
    // Whether a press at `point` stops at an object of the page (its ground or its corner).
    bool page_is_hit(rt::Vec2 point)
    {
        for (auto* o = rt::EventSystem::hit_test(*tr.runtime().scene(), point); o; o = o->parent()) {
            if (o == &cover())
                return true;
        }
        return false;
    }
    bool board_shows_at(long board, rt::Vec2 point) { return ::board_shows_at(*tr.runtime().scene(), board, point); }

    rt::TestRuntime tr;
};

}

TEST_F(CoverPage, IsTheLoadingPictureAndTheOnlySplashPicture)
{
    // One page over everything: the loading sequence's picture for this (wide) screen is the
    // page's, its narrow stand-in holds no picture, and the sequence's own root holds the dots.
    auto& page = *cover().find("Page/Page");
    EXPECT_EQ(loading::instance->Image1->parent(), &page);
    EXPECT_EQ(loading::instance->image2->parent(), &page);
    EXPECT_TRUE(loading::instance->Image1->active_self());
    EXPECT_FALSE(loading::instance->image2->active_self());
    EXPECT_EQ(loading::instance->image2->get_component<rt::Image>(), nullptr);
    EXPECT_EQ(loading::instance->object().root().name(), "Loading");
    int pictures = 0;
    tr.runtime().scene()->visit_active([&](rt::SceneObject& o) {
        auto* image = o.get_component<rt::Image>();
        pictures += image && image->picture() && image->picture()->width == 1280 && image->picture()->height == 720;
        return true;
    });
    EXPECT_EQ(pictures, 1) << "one full-screen picture: the page's front";
    // The roots in draw order: the page and the dots over the canvas.
    std::vector<std::string> roots;
    for (auto const& root : tr.runtime().scene()->roots())
        roots.push_back(root->name());
    EXPECT_EQ(roots, (std::vector<std::string> { "Canvas", "CoverPage", "Loading" }));
}

TEST_F(CoverPage, RestsWithADogEarThenPeelsAwayByItself)
{
    ASSERT_TRUE(cover().active_in_hierarchy());
    tr.run_for(0.5);
    EXPECT_EQ(peel().phase(), content::LoadingPage::Phase::Resting);
    EXPECT_NEAR(front().transform().local_position().x, 22, 1e-3);
    EXPECT_NEAR(front().transform().local_position().y, 26, 1e-3);
    // Only the corner takes presses; elsewhere the resting page lets none through to the
    // settings panel and the chooser that the loading sequence works under it. Once it peels,
    // presses reach the board.
    EXPECT_EQ(handler_at({ 20, 20 }), "Corner grab");
    EXPECT_EQ(handler_at({ 320, 300 }), "");
    EXPECT_EQ(handler_at({ 902, 308 }), "") << "the chooser's arrow under the page";

    tr.run_until(1.9 + 0.4);
    EXPECT_EQ(peel().phase(), content::LoadingPage::Phase::Peeling);
    EXPECT_EQ(handler_at({ 320, 300 }), "LeftSideArea");
    float mid = front_angle();
    EXPECT_TRUE(std::isfinite(mid));
    tr.run_until(1.9 + 1.0);
    EXPECT_EQ(peel().phase(), content::LoadingPage::Phase::Gone);
    EXPECT_FALSE(cover().active_self());
    EXPECT_EQ(handler_at({ 20, 20 }), "LeftSideArea");
}

TEST_F(CoverPage, ADragCurlsThePageAndAShortOneFallsBack)
{
    tr.run_for(0.2);
    int counter = GameController::instance->BlueAnimCounter;
    tr.pointer_down({ 15, 15 });
    tr.frame();
    tr.pointer_move({ 200, 160 });
    tr.frame();
    EXPECT_EQ(peel().phase(), content::LoadingPage::Phase::Dragging);
    EXPECT_NEAR(front().transform().local_position().x, 200, 1e-3);
    // The front follows the handle in the same frame: at atan2(160, 200) = 38.66 degrees it turns
    // by (90 - 38.66) * -2.
    float expected = (90 - std::atan2(160.0f, 200.0f) * 180 / 3.1415927f) * -2;
    EXPECT_NEAR(std::remainder(front_angle() - expected, 360.0f), 0, 1e-2);
    tr.pointer_up({ 200, 160 });
    tr.frame();
    EXPECT_EQ(peel().phase(), content::LoadingPage::Phase::Returning);
    tr.run_for(0.4);
    EXPECT_EQ(peel().phase(), content::LoadingPage::Phase::Resting);
    EXPECT_NEAR(front().transform().local_position().x, 22, 1e-3);
    // Nothing scored from the corner.
    tr.run_for(0.5);
    EXPECT_EQ(GameController::instance->BlueAnimCounter, counter);
}

TEST_F(CoverPage, ADragFarEnoughPeelsThePageAway)
{
    // The resting page lies on an opaque ground, so nothing built under it is drawn; the ground
    // goes as the page starts to peel and the board shows from under it.
    EXPECT_TRUE(cover().find("Ground")->active_self());
    tr.swipe({ 15, 15 }, { 600, 420 }, 0.2);
    EXPECT_EQ(peel().phase(), content::LoadingPage::Phase::Peeling);
    EXPECT_FALSE(cover().find("Ground")->active_self());
    // The page holds its print and its back, full-screen pictures both, until it is gone.
    std::vector<std::weak_ptr<rt::Picture const>> pictures;
    for (auto* image : { cover().find("Page/Page/Image1")->get_component<rt::Image>(), front().get_component<rt::Image>() }) {
        ASSERT_TRUE(image->picture());
        pictures.push_back(image->picture());
    }
    tr.run_for(1.0);
    EXPECT_FALSE(cover().active_self());
    EXPECT_FALSE(cover().find("Page/Page/Image1")->get_component<rt::Image>()->picture());
    EXPECT_FALSE(front().get_component<rt::Image>()->picture());
    EXPECT_TRUE(pictures[1].expired()) << "the back had no other holder";
}

// Wherever the page is lifted, from the resting dog-ear on, the board the start-up sequence ends
// on shows under it: not a ground, nor the settings panel and the chooser that the sequence has
// open under the page, nor the other boards it shows for a while. The rest of the page still
// hides all of that, and takes every press.
TEST_F(CoverPage, TheBoardShowsUnderEveryLiftedPartOfThePage)
{
    struct Moment {
        char const* what;
        double at;
        rt::Vec2 handle; // where the finger holds the corner, or {} to leave the page resting
        rt::Vec2 lifted; // a point the lifted part uncovers
    };
    Moment const moments[] = {
        { "resting, all five boards shown under it", 0.15, {}, { 4, 4 } },
        { "resting, the panel open under it", 0.6, {}, { 4, 4 } },
        { "the first pixels of a drag", 0.7, { 40, 40 }, { 12, 12 } },
        { "a long drag while the panel is open", 1.0, { 700, 420 }, { 200, 100 } },
        { "the same drag once the sequence is done", 2.2, { 700, 420 }, { 200, 100 } },
    };
    bool holding = false;
    for (auto const& m : moments) {
        SCOPED_TRACE(m.what);
        tr.run_until(m.at);
        if (m.handle.x > 0) {
            if (!holding) {
                tr.pointer_down({ 15, 15 });
                tr.frame();
                holding = true;
            }
            tr.pointer_move(m.handle);
            tr.frame();
            ASSERT_EQ(peel().phase(), content::LoadingPage::Phase::Dragging);
        }
        EXPECT_TRUE(board_shows_at(1, m.lifted)) << (drawn_at(m.lifted) ? drawn_at(m.lifted)->name() : "nothing");
        EXPECT_TRUE(page_is_hit(m.lifted)) << "a press there still stops at the page";
        // Away from the corner the page itself shows.
        EXPECT_EQ(drawn_at({ 1100, 600 }), cover().find("Page/Page/Image1"));
    }
    EXPECT_TRUE(settingManager::instance->SettingButton->active_self()) << "the sequence is done";
    tr.pointer_up({ 700, 420 });
    tr.frame();
    tr.run_for(1.0);
    EXPECT_EQ(peel().phase(), content::LoadingPage::Phase::Gone);
    EXPECT_TRUE(board_shows_at(1, { 320, 300 }));
}

// With another default board, that board shows under the lifted corner, and the chooser's
// panel, open under the page, does not.
TEST(CoverPageDefault, TheStoredDefaultBoardShowsUnderTheLiftedCorner)
{
    rt::PrefStoreMemory store;
    store.set_int("HasPlayed", 1);
    store.set_int("DefaultBoard", 3);
    rt::TestRuntime tr(store);
    content::register_scenes(tr.runtime().scenes());
    tr.runtime().load_scene_now("myscene");
    tr.run_until(0.9);
    ASSERT_TRUE(settingManager::instance->SettingsOBJ->active_self()) << "the panel is open under the page";
    tr.pointer_down({ 15, 15 });
    tr.frame();
    tr.pointer_move({ 700, 420 });
    tr.frame();
    auto const& scene = *tr.runtime().scene();
    EXPECT_TRUE(board_shows_at(scene, 3, { 200, 100 }));
    EXPECT_TRUE(board_shows_at(scene, 3, { 4, 4 })) << "under the dog-ear at the corner";
}

// Taps and swipes on the resting page, over the chooser that the loading sequence has open under
// it, neither move the carousel nor score: the sequence ends on the stored default board, which
// then takes taps.
TEST_F(CoverPage, PressesOnTheRestingPageChangeNothingUnderIt)
{
    int blue = GameController::instance->BlueAnimCounter, red = GameController::instance->RedAnimCounter;
    // The chooser takes swipes from 1 s after it opens, and its last move before the sequence
    // ends (at 1.9 s) decides the board shown.
    for (double at : { 0.4, 1.0, 1.45, 1.6 }) {
        tr.run_until(at);
        tr.swipe({ 900, 400 }, { 500, 400 }, 0.1);
        tr.tap({ 320, 400 });
        tr.tap({ 960, 400 });
    }
    tr.run_until(1.9 + 1.0);
    EXPECT_EQ(peel().phase(), content::LoadingPage::Phase::Gone);
    auto& boards = GameController::instance->ScoreBoards;
    for (long i = 0; i < boards.length(); ++i)
        EXPECT_EQ(boards.at(i).active_self(), i == 0) << "board " << i + 1;
    EXPECT_EQ(GameController::instance->BlueAnimCounter, blue);
    EXPECT_EQ(GameController::instance->RedAnimCounter, red);
    tr.tap({ 320, 400 });
    tr.run_for(1.0);
    EXPECT_EQ(GameController::instance->BlueAnimCounter, blue + 1);
}

// The first frame's pictures are started on workers before the scene is built, while the window
// and the renderer start: the page then shows those very pictures (so each is read or painted
// once, ahead), the front for the screen's shape and its back. Only the scenes that open on the
// page or the splash start any.
TEST(CoverPageAhead, ShowsThePicturesStartedAheadOfIt)
{
    rt::TestRuntime tr;
    auto ahead = content::paint_first_pictures_ahead("myscene", 1280, 720);
    ASSERT_EQ(ahead.size(), 2u);
    content::register_scenes(tr.runtime().scenes());
    tr.runtime().load_scene_now("myscene");
    tr.frame();
    auto* cover = tr.runtime().scene()->find("CoverPage");
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(loading::instance->Image1->get_component<rt::Image>()->picture(), ahead[0]);
    EXPECT_EQ(cover->find("Page/Corner/Front")->get_component<rt::Image>()->picture(), ahead[1]);

    // Upright, the narrow picture painted for the upright canvas.
    auto narrow = content::paint_first_pictures_ahead("splash", 720, 1280);
    ASSERT_EQ(narrow.size(), 1u);
    rt::Canvas upright;
    upright.set_screen_size(720, 1280);
    EXPECT_EQ(narrow[0], content::splash_picture(content::SplashShape::Narrow, upright.shape()));
    EXPECT_EQ(narrow[0]->width, 720);
    EXPECT_EQ(narrow[0]->height, 1280);
    EXPECT_NE(narrow[0], ahead[0]);
    EXPECT_TRUE(content::paint_first_pictures_ahead("testcard", 1280, 720).empty());
    EXPECT_TRUE(content::paint_first_pictures_ahead("myscene", 0, 0).empty());
}

// The page starts to peel in the very frame of the sequence's last row, which deactivates the
// sequence's root, and rests in every frame before it.
TEST_F(CoverPage, PeelsInTheFrameOfTheSequencesLastRow)
{
    auto& sequence_root = *tr.runtime().scene()->find("Loading");
    int frames = 0;
    while (sequence_root.active_self() && frames < 600) {
        ASSERT_EQ(peel().phase(), content::LoadingPage::Phase::Resting) << "frame " << frames;
        tr.frame();
        ++frames;
    }
    ASSERT_FALSE(sequence_root.active_self());
    EXPECT_EQ(peel().phase(), content::LoadingPage::Phase::Peeling);
    EXPECT_FALSE(cover().find("Ground")->active_self());
}


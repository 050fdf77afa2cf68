/*
 * Drives a PanelSnapper in a simulated runtime and checks where its panels stand, often frame by
 * frame. GoToPanel() and the step calls set a goal and the view moves as frames run, so a test
 * calls, runs frames until moving() is false and reads position(). Positions and distances are
 * counted in panels; a panel's x is its distance times the spacing. Carousel serves the tests of
 * layout and motion, while DragScene adds objects for the pointer to hit and a component that
 * steps at the release. Both wire the snapper inside the load callback, because it checks its
 * wiring when the scene wakes.
 */
#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/testing/TestRuntime.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/PanelSnapper.h"

#include <memory>
#include <optional>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using rt::PanelSnapper;
using rt::Wrap;

namespace {

// Also the spacing, since the snapper takes it from the panels' width unless told otherwise.
// expect_depth_rule() multiplies by it, so that check fits only carousels with this spacing.
constexpr float kPanelWidth = 400;
// The longest a snap may take on the test clock. The frame that ends it may finish later, so the
// checks subtract one frame's length and look at when that frame began.
constexpr float kHalfSecond = 0.5f;

// A view of five 400x300 panels ("Panel0".."Panel4") in a holder, centred on the canvas; the
// snapper is wired before the scene wakes.
struct Carousel {
    // Owns the scene; the three pointers below lead into it and are set by the load callback.
    rt::TestRuntime t;
    PanelSnapper* snapper { nullptr };
    rt::SceneObject* view { nullptr };
    rt::SceneObject* holder { nullptr };

    // `rewire` is called last, so a test can override the content, wrap or spacing before the
    // scene wakes; an empty function is skipped. Zero panels or a zero width are accepted here and
    // give two of the bad wirings.
    explicit Carousel(Wrap wrap = Wrap::Around, int panels = 5, float panel_width = kPanelWidth,
        std::function<void(PanelSnapper&, rt::SceneObject&)> const& rewire = {})
    {
        t.load("carousel", [&](rt::Scene& scene) {
            view = &scene.add_root("View");
            view->transform().set_local_position({ 640, 360, 0 });
            view->set_rect({ 1280, 400 });
            holder = &view->add_child("Content");
            for (int i = 0; i < panels; ++i) {
                auto& panel = holder->add_child("Panel" + std::to_string(i));
                // The panels start stacked at x 0 and z 0, so any spread comes from the snapper.
                // The y of 20 lets a test see that the layout leaves it alone.
                panel.transform().set_local_position({ 0, 20, 0 });
                panel.set_rect({ panel_width, 300 });
            }
            snapper = &view->add_component<PanelSnapper>();
            snapper->content = *holder;
            snapper->set_wrap(wrap);
            if (rewire)
                rewire(*snapper, *holder);
        });
    }

    // Dereferences at once: `i` must name an existing panel, and the snapper must have found its
    // content.
    rt::SceneObject& panel(int i) const { return *snapper->panel(i); }
    float z(int i) const { return panel(i).transform().local_position().z; }
    float x(int i) const { return panel(i).transform().local_position().x; }

    // Runs frames until the snap ends; returns the seconds it took (or a large number).
    float settle()
    {
        double begun = t.now();
        // 120 frames are four seconds at 30 frames per second, far more than a snap's half second,
        // so a snap that does not end cannot hang the test.
        for (int i = 0; i < 120 && snapper->moving(); ++i)
            t.frame();
        return snapper->moving() ? 1e9f : static_cast<float>(t.now() - begun);
    }
    void rest_on(int n)
    {
        snapper->GoToPanel(n);
        settle();
        // settle() may run no frame when the view already rests on `n`; this makes sure that at
        // least one has run.
        t.frame();
    }
};

// The panel nearest the centre is the only one shallower than the off-centre depth; every
// panel's depth follows its distance.
void expect_depth_rule(Carousel const& c)
{
    int shallow = 0;
    for (int i = 0; i < c.snapper->panel_count(); ++i) {
        // Signed and counted in panels, positive to the right of the centre. With wrap the nearer
        // side counts: when the view rests on 0 of five panels, panel 4 is at -1.
        float d = c.snapper->distance_of(i);
        SCOPED_TRACE("panel " + std::to_string(i) + " at distance " + std::to_string(d));
        EXPECT_EQ(c.z(i), PanelSnapper::depth_for(d));
        EXPECT_EQ(c.x(i), d * kPanelWidth);
        // Being shallow and being less than half a panel away must agree in both directions. Half
        // way between two panels both are 0.5 away and neither is shallow, hence "at most one"
        // below instead of exactly one.
        EXPECT_EQ(c.z(i) < PanelSnapper::kOffCentreDepth, std::abs(d) < 0.5f);
        if (c.z(i) < PanelSnapper::kOffCentreDepth)
            ++shallow;
    }
    EXPECT_LE(shallow, 1);
}

TEST(PanelSnapper, PublishesInstanceAndRestsOnPanelZero)
{
    Carousel c;
    ASSERT_EQ(PanelSnapper::instance.try_get(), c.snapper);
    EXPECT_EQ(c.snapper->panel_count(), 5);
    EXPECT_EQ(c.snapper->panel_spacing(), kPanelWidth);
    // Laid out once on enable, before any frame: neighbours on both sides of panel 0.
    EXPECT_EQ(c.x(0), 0);
    EXPECT_EQ(c.z(0), 0);
    EXPECT_EQ(c.x(1), 400);
    // Panels 3 and 4 go to the left because that way is shorter: 4 - 5 = -1 and 3 - 5 = -2, which
    // times 400 gives -400 and -800.
    EXPECT_EQ(c.x(4), -400);
    EXPECT_EQ(c.x(2), 800);
    EXPECT_EQ(c.x(3), -800);
    // Depth ignores the sign of the distance: panels 1 and 4 share 820, and two panels away gives
    // twice that.
    EXPECT_EQ(c.z(1), 820);
    EXPECT_EQ(c.z(4), 820);
    EXPECT_EQ(c.z(2), 1640);
    EXPECT_EQ(c.panel(3).transform().local_position().y, 20);
    expect_depth_rule(c);
}

TEST(PanelSnapper, BadWiringPublishesNoInstance)
{
    struct Case {
        char const* name;
        int panels;
        float panel_width;
        std::function<void(PanelSnapper&, rt::SceneObject&)> rewire;
        char const* logged;
    };
    Case const cases[] = {
        { "no content", 5, kPanelWidth, [](PanelSnapper& s, rt::SceneObject&) { s.content = nullptr; }, "no content holder" },
        { "no panels", 0, kPanelWidth, {}, "has no panels" },
        { "no spacing", 5, 0, {}, "no panel spacing" },
        { "destroyed content", 5, kPanelWidth, [](PanelSnapper& s, rt::SceneObject&) {
             // A holder in a scene that is gone by the time the carousel wakes.
             auto other = std::make_unique<rt::TestRuntime>();
             // The content now refers to an object of the other scene. After the reset that scene
             // is gone, and the snapper must treat the reference like a null one, with the same
             // message.
             s.content = other->scene().add_root("Doomed");
             other.reset();
         },
            "no content holder" },
    };
    for (auto const& k : cases) {
        SCOPED_TRACE(k.name);
        Carousel c(Wrap::Around, k.panels, k.panel_width, k.rewire);
        // The instance is static, so this also relies on earlier carousels having cleared it when
        // they were destroyed.
        EXPECT_FALSE(PanelSnapper::instance);
        EXPECT_FALSE(c.snapper->ready());
        EXPECT_TRUE(c.t.log().contains(k.logged));
        // With no usable panels these calls must do nothing, neither now nor in the frames that
        // follow.
        c.snapper->GoToPanel(1);
        c.snapper->GoToNextPanel();
        c.snapper->GoToPreviousPanel();
        c.t.run_frames(3);
        EXPECT_FALSE(c.snapper->moving());
    }
}

TEST(PanelSnapper, ExplicitSpacingWinsOverPanelWidth)
{
    // Steps of 500 with panels 400 wide: panel 1 stands at 500 and panel 4, one step to the left,
    // at -500.
    Carousel c(Wrap::Around, 5, kPanelWidth, [](PanelSnapper& s, rt::SceneObject&) { s.set_panel_spacing(500); });
    EXPECT_EQ(c.x(1), 500);
    EXPECT_EQ(c.x(4), -500);
}

TEST(PanelSnapper, InstanceIsClearedWhenDestroyed)
{
    Carousel c;
    ASSERT_TRUE(PanelSnapper::instance);
    c.view->destroy();
    // The instance is checked after a frame, by which time the destruction must have been carried
    // out. From here on `view`, `holder` and `snapper` must not be used.
    c.t.frame();
    EXPECT_FALSE(PanelSnapper::instance);
}

TEST(PanelSnapper, GoToPanelEndsExactlyOnTheTargetWithinHalfASecond)
{
    struct Case {
        int from, to;
        Wrap wrap;
        float direction; // sign of the motion in panels
    };
    // With wrap the shorter way decides the direction. From 4 to 1 is three panels to the left but
    // two to the right, by way of 0, so the target starts at +2 and comes in from the right.
    Case const cases[] = {
        { 0, 3, Wrap::Off, +1 },
        { 4, 0, Wrap::Off, -1 },
        { 1, 2, Wrap::Off, +1 },
        { 0, 3, Wrap::Around, -1 }, // the shorter way round: 0, 4, 3
        { 0, 4, Wrap::Around, -1 },
        { 4, 1, Wrap::Around, +1 },
        { 2, 0, Wrap::Around, -1 },
    };
    for (auto const& k : cases) {
        SCOPED_TRACE(std::to_string(k.from) + " -> " + std::to_string(k.to) + (k.wrap == Wrap::Around ? " wrapping" : ""));
        Carousel c(k.wrap);
        c.rest_on(k.from);
        ASSERT_EQ(c.snapper->position(), static_cast<float>(k.from));
        c.snapper->GoToPanel(k.to);
        double begun = c.t.now();
        float distance_left = 1e9f;
        // The second condition runs at least one frame even if moving() is false right after the
        // call.
        while (c.snapper->moving() || c.t.now() == begun) {
            c.t.frame();
            // Eased: the target's distance from the centre shrinks every frame, the right way.
            float d = c.snapper->distance_of(k.to);
            EXPECT_LT(std::abs(d), distance_left);
            EXPECT_TRUE(d == 0 || (d > 0) == (k.direction > 0));
            distance_left = std::abs(d);
            // Leaves the loop if the snap overruns; the extra 0.1 makes room for the frame in
            // which it ends.
            ASSERT_LE(c.t.now() - begun, kHalfSecond + 0.1);
        }
        // The last frame ran at most half a second after the call.
        EXPECT_LE(c.t.now() - 1.0 / 30 - begun, kHalfSecond);
        // Compared without tolerance: a snap must finish on the whole number and not just near it,
        // or x and z below would be off as well.
        EXPECT_EQ(c.snapper->position(), static_cast<float>(k.to));
        EXPECT_EQ(c.snapper->nearest_panel(), k.to);
        EXPECT_EQ(c.x(k.to), 0);
        EXPECT_EQ(c.z(k.to), 0);
        expect_depth_rule(c);
    }
}

TEST(PanelSnapper, SnapEndsOnTimeAtFiveFramesPerSecond)
{
    Carousel c;
    c.t.clock().set_target_frame_rate(5);
    c.snapper->GoToPanel(2);
    double begun = c.t.now();
    // Frames last 0.2 s, so the third begins at 0.4 and ends at 0.6. A fourth would begin after
    // the half second, so the third has to finish the snap.
    c.t.frame();
    c.t.frame();
    c.t.frame();
    EXPECT_LE(c.t.now() - 0.2 - begun, kHalfSecond);
    EXPECT_FALSE(c.snapper->moving());
    EXPECT_EQ(c.snapper->position(), 2);
}

TEST(PanelSnapper, RetargetsMidFlightFromWhereItIs)
{
    Carousel c(Wrap::Off);
    c.snapper->GoToPanel(4);
    // Wrap is off, so the way to 4 is four panels to the right, and four frames leave the view
    // under way but short of it.
    c.t.run_frames(4);
    float before = c.snapper->position();
    ASSERT_GT(before, 0.5f);
    ASSERT_LT(before, 4);
    c.snapper->GoToPanel(1);
    // No jump at the call.
    EXPECT_EQ(c.snapper->position(), before);
    double begun = c.t.now();
    c.t.frame();
    EXPECT_LT(std::abs(c.snapper->position() - before), 0.5f);
    // The second call starts a new half second. `took` leaves out the frame just run, so it must
    // come in below the full time.
    float took = c.settle();
    EXPECT_LE(c.t.now() - 1.0 / 30 - begun, kHalfSecond);
    EXPECT_LT(took, kHalfSecond);
    EXPECT_EQ(c.snapper->position(), 1);
    expect_depth_rule(c);
}

TEST(PanelSnapper, OutOfRangePanelsAreIgnored)
{
    Carousel c;
    c.rest_on(2);
    // Numbers outside 0 to 4 are not wrapped, even though this carousel wraps: -1 does not stand
    // for panel 4, nor 5 for panel 0.
    for (int n : { -1, 5, 6, 100, -100 }) {
        SCOPED_TRACE(n);
        c.snapper->GoToPanel(n);
        EXPECT_FALSE(c.snapper->moving());
        c.t.frame();
        EXPECT_EQ(c.snapper->position(), 2);
    }
    // Also mid-flight: the snap under way goes on to its target.
    c.snapper->GoToPanel(3);
    c.t.frame();
    c.snapper->GoToPanel(7);
    EXPECT_TRUE(c.snapper->moving());
    c.settle();
    EXPECT_EQ(c.snapper->position(), 3);
}

TEST(PanelSnapper, StepsWrapAroundBothWays)
{
    struct Case {
        int from;
        bool next;
        int to;
        float direction;
    };
    Case const cases[] = {
        { 4, true, 0, +1 },
        { 0, false, 4, -1 },
        { 2, true, 3, +1 },
        { 2, false, 1, -1 },
    };
    for (auto const& k : cases) {
        SCOPED_TRACE(std::to_string(k.from) + (k.next ? " next" : " previous"));
        Carousel c(Wrap::Around);
        c.rest_on(k.from);
        k.next ? c.snapper->GoToNextPanel() : c.snapper->GoToPreviousPanel();
        // The arriving panel comes in from the side it was laid out on and never jumps across.
        float d = c.snapper->distance_of(k.to);
        // Read before any frame has run: a neighbour through the wrap already counts as one panel
        // away, so from panel 4, panel 0 is at +1 and not at -4.
        EXPECT_EQ(d, k.direction);
        while (c.snapper->moving()) {
            c.t.frame();
            float now = c.snapper->distance_of(k.to);
            EXPECT_LE(std::abs(now), std::abs(d));
            // A panel that jumped to the other side would flip its sign; zero is let through for
            // the arrival.
            EXPECT_TRUE(now == 0 || (now > 0) == (k.direction > 0));
            d = now;
            expect_depth_rule(c);
        }
        EXPECT_EQ(c.snapper->position(), static_cast<float>(k.to));
        EXPECT_EQ(c.z(k.to), 0);
    }
}

TEST(PanelSnapper, StepsStayAtTheEndsWithoutWrap)
{
    Carousel c(Wrap::Off);
    c.rest_on(4);
    c.snapper->GoToNextPanel();
    c.settle();
    EXPECT_EQ(c.snapper->position(), 4);
    c.rest_on(0);
    c.snapper->GoToPreviousPanel();
    c.settle();
    EXPECT_EQ(c.snapper->position(), 0);
    // Without wrap the last panel has no neighbour on its right.
    c.rest_on(4);
    // Four panels to the left, -4 * 400. With wrap it would stand on the right, at 400.
    EXPECT_EQ(c.x(0), -1600);
}

TEST(PanelSnapper, EveryStepGoesOnFromWhereTheViewIsHeading)
{
    struct Case {
        char const* name;
        int frames_between; // frames between the two steps
        int expected;
    };
    // Two calls in consecutive frames, one in the same frame, and one once the view passed half way.
    Case const cases[] = { { "same frame", 0, 2 }, { "next frame", 1, 2 }, { "past half way", 6, 2 } };
    for (auto const& k : cases) {
        SCOPED_TRACE(k.name);
        Carousel c(Wrap::Around);
        c.snapper->GoToNextPanel();
        for (int i = 0; i < k.frames_between; ++i)
            c.t.frame();
        // A step counts from the target, panel 1, and not from the panel nearest the centre. Right
        // after the first call the nearest is still 0, and counting from it would lead to 1
        // instead of 2.
        EXPECT_EQ(c.snapper->next_panel(), k.expected) << "what the next call will do";
        c.snapper->GoToNextPanel();
        c.settle();
        EXPECT_EQ(c.snapper->position(), static_cast<float>(k.expected));
    }
    // Backwards through the wrap point, and back again while under way.
    Carousel c(Wrap::Around);
    c.snapper->GoToPreviousPanel();
    c.t.frame();
    // The first step went from 0 to 4 and this one goes from 4 to 3. The step forward below then
    // counts from 3 and ends on 4.
    c.snapper->GoToPreviousPanel();
    c.t.frame();
    EXPECT_EQ(c.snapper->target_panel(), 3);
    c.snapper->GoToNextPanel();
    c.settle();
    EXPECT_EQ(c.snapper->position(), 4);
    // Without wrap the steps stop at the end however fast they come.
    Carousel off(Wrap::Off);
    off.rest_on(3);
    off.snapper->GoToNextPanel();
    off.t.frame();
    off.snapper->GoToNextPanel();
    off.settle();
    EXPECT_EQ(off.snapper->position(), 4);
}

TEST(PanelSnapper, DepthFollowsDistanceInEveryFrameOfAMotion)
{
    Carousel c(Wrap::Around);
    c.snapper->GoToPanel(2);
    bool saw_between = false;
    while (c.snapper->moving()) {
        c.t.frame();
        expect_depth_rule(c);
        float d = c.snapper->distance_of(1);
        // Panel 1 passes the centre on the way from 0 to 2. This notes a frame that caught it near
        // the centre but not on it, so the loop cannot pass on rest positions alone.
        saw_between = saw_between || (std::abs(d) > 0.05f && std::abs(d) < 0.45f);
    }
    EXPECT_TRUE(saw_between);
    // At rest exactly one panel is shallower than the off-centre depth.
    int shallow = 0;
    for (int i = 0; i < 5; ++i)
        shallow += c.z(i) < PanelSnapper::kOffCentreDepth ? 1 : 0;
    EXPECT_EQ(shallow, 1);
    // Exactly half way between two panels, neither counts as centred.
    EXPECT_EQ(PanelSnapper::depth_for(0.5f), PanelSnapper::kOffCentreDepth);
    EXPECT_EQ(PanelSnapper::depth_for(-0.5f), PanelSnapper::kOffCentreDepth);
    EXPECT_LT(PanelSnapper::depth_for(0.4999f), PanelSnapper::kOffCentreDepth);
}

TEST(PanelSnapper, TheNearestPanelIsDrawnLastInEveryFrameOfAMotion)
{
    Carousel c(Wrap::Around);
    EXPECT_EQ(c.holder->child_order(), rt::ChildOrder::FarthestFirst);
    c.snapper->GoToPanel(4);
    while (c.snapper->moving()) {
        c.t.frame();
        // What is drawn last lies on top, so the nearest panel has to close the list, and depth
        // may not grow from one entry to the next.
        auto order = c.holder->children_in_draw_order();
        ASSERT_EQ(order.size(), 5u);
        EXPECT_EQ(order.back(), &c.panel(c.snapper->nearest_panel()));
        for (std::size_t i = 1; i < order.size(); ++i)
            EXPECT_GE(order[i - 1]->transform().local_position().z, order[i]->transform().local_position().z);
    }
    EXPECT_EQ(c.holder->children_in_draw_order().back(), &c.panel(4));
}

TEST(PanelSnapper, LaysOutOnceWhenEnabledAndNotWhileDisabled)
{
    Carousel c;
    c.snapper->set_enabled(false);
    c.snapper->GoToPanel(3);
    c.t.run_for(1);
    // Nothing is laid out while disabled: panel 0 still stands in the centre, although a target
    // was set and a whole second, twice a snap's time, went by.
    EXPECT_EQ(c.z(0), 0);
    EXPECT_GE(c.z(3), PanelSnapper::kOffCentreDepth);
    c.snapper->set_enabled(true);
    // The snap's time ran out while disabled: enabling lays out its end at once.
    EXPECT_EQ(c.z(3), 0);
    EXPECT_EQ(c.x(3), 0);
    EXPECT_GE(c.z(0), PanelSnapper::kOffCentreDepth);
}

TEST(PanelSnapper, FartherPanelsAreSmallerAndDimmer)
{
    Carousel c;
    c.snapper->GoToPanel(1);
    // Stops the view between 0 and 1, where the distances differ from panel to panel. At rest the
    // two neighbours of the centre would tie, and the strict comparisons below would fail.
    c.t.run_frames(3);
    // The depth must not bring deeper panels nearer the viewer.
    EXPECT_EQ(c.holder->transform().local_scale().z, PanelSnapper::kContentDepthScale);
    // Start values outside what the panels can have, so the one nearest the centre passes both
    // comparisons.
    float previous_scale = 2, previous_shade = -1;
    std::vector<int> by_distance { 0, 1, 2, 3, 4 };
    std::sort(by_distance.begin(), by_distance.end(),
        [&](int a, int b) { return std::abs(c.snapper->distance_of(a)) < std::abs(c.snapper->distance_of(b)); });
    for (int i : by_distance) {
        SCOPED_TRACE(i);
        auto const& children = c.panel(i).children();
        ASSERT_FALSE(children.empty());
        // The fixture gives the panels no children, so the snapper has added this one. It must be
        // the last child and as large as the panel to cover what is in it, and no raycast target,
        // so that presses reach the panel beneath.
        auto& shade_object = *children.back();
        EXPECT_EQ(shade_object.name(), PanelSnapper::kShadeName);
        EXPECT_EQ(shade_object.rect(), c.panel(i).rect());
        auto* shade = shade_object.get_component<rt::Image>();
        ASSERT_NE(shade, nullptr);
        EXPECT_FALSE(shade->raycast_target());
        float scale = c.panel(i).transform().local_scale().x;
        EXPECT_EQ(c.panel(i).transform().local_scale().y, scale);
        EXPECT_LT(scale, previous_scale);
        EXPECT_GT(shade->color().a, previous_shade);
        previous_scale = scale;
        previous_shade = shade->color().a;
    }
    c.settle();
    c.t.frame();
    EXPECT_EQ(c.panel(1).transform().local_scale().x, 1);
    EXPECT_EQ(c.panel(1).children().back()->get_component<rt::Image>()->color().a, 0);
}

TEST(PanelSnapper, OwnDragIsOffUnlessSwitchedOn)
{
    rt::Vec2 from { 900, 360 }, to { 700, 360 }; // half a spacing to the left
    {
        Carousel c;
        EXPECT_EQ(c.snapper->drag(), rt::Drag::Off);
        c.t.swipe(from, to);
        c.t.run_for(1);
        EXPECT_EQ(c.snapper->position(), 0);
    }
    {
        Carousel c;
        c.snapper->set_drag(rt::Drag::On);
        c.t.pointer_down(from);
        c.t.frame();
        c.t.pointer_move({ 800, 360 });
        c.t.frame();
        // 100 px to the left at a spacing of 400 is a quarter of a panel forwards.
        EXPECT_FLOAT_EQ(c.snapper->position(), 0.25f);
        c.t.pointer_up({ 800, 360 });
        c.t.frame();
        // A quarter is enough for a step although panel 0 is still the nearest; the 20 px swiped
        // below, a twentieth, are not.
        c.settle();
        EXPECT_EQ(c.snapper->position(), 1);
        // A small drag falls back; a drag to the right steps back, through the wrap.
        c.t.swipe({ 640, 360 }, { 620, 360 });
        c.settle();
        EXPECT_EQ(c.snapper->position(), 1);
        // 260 px are 0.65 of a panel, and to the right, so this swipe goes from 1 back to 0 and
        // the same one again from 0 to 4.
        c.t.swipe({ 640, 360 }, { 900, 360 });
        c.settle();
        EXPECT_EQ(c.snapper->position(), 0);
        c.t.swipe({ 640, 360 }, { 900, 360 });
        c.settle();
        EXPECT_EQ(c.snapper->position(), 4);
    }
}

}

namespace {

// Steps the snapper it is given in the frame the pointer comes up, as a swipe check does.
class ReleaseStepper : public rt::ComponentOf<ReleaseStepper> {
public:
    // Set by DragScene at the end of its load callback, once both objects exist; update() uses it
    // without a check.
    PanelSnapper* snapper { nullptr };
    bool forwards { true };

protected:
    void update() override
    {
        if (!input().pointer_came_up())
            return;
        if (forwards)
            snapper->GoToNextPanel();
        else
            snapper->GoToPreviousPanel();
    }
};

// Decides which of the two root objects is added first, and with it whose update runs first.
enum class StepperAt { BeforeTheView, AfterTheView };

// A dragging carousel (the fixture's layout) with objects over it: a plain target "Cover" over
// its right part, a grab area "Area" over its left part, and optionally a ReleaseStepper whose
// update runs before or after the snapper's.
struct DragScene {
    // Owns the scene both pointers lead into; `stepper` stays null when none was asked for.
    rt::TestRuntime t;
    PanelSnapper* snapper { nullptr };
    ReleaseStepper* stepper { nullptr };

    explicit DragScene(std::optional<StepperAt> at = {}, bool forwards = true)
    {
        t.load("drag", [&](rt::Scene& scene) {
            auto add_stepper = [&] {
                stepper = &scene.add_root("Stepper").add_component<ReleaseStepper>();
                stepper->forwards = forwards;
            };
            // An empty `at` compares unequal to both values, so no stepper is added. At this point
            // `snapper` is still null, which is why the stepper gets it only at the end.
            if (at == StepperAt::BeforeTheView)
                add_stepper();
            auto& view = scene.add_root("View");
            view.transform().set_local_position({ 640, 360, 0 });
            view.set_rect({ 1280, 400 });
            auto& holder = view.add_child("Content");
            for (int i = 0; i < 5; ++i) {
                auto& panel = holder.add_child("Panel" + std::to_string(i));
                panel.set_rect({ kPanelWidth, 300 });
                // Makes the panel a pointer target of its own, so a press can land on a child of
                // the view instead of on the view.
                panel.add_component<rt::Image>();
            }
            snapper = &view.add_component<PanelSnapper>();
            snapper->content = holder;
            snapper->set_wrap(Wrap::Around);
            snapper->set_drag(rt::Drag::On);
            // Added after the view, so it lies over it, and it takes presses although its colour
            // has zero alpha. "Cover" spans x 1000 to 1200, over panel 1 at rest, and "Area" 100
            // to 300, over panel 4.
            auto over = [&](char const* name, float x) -> rt::SceneObject& {
                auto& o = scene.add_root(name);
                o.transform().set_local_position({ x, 360, 0 });
                o.set_rect({ 200, 200 });
                o.add_component<rt::Image>().set_color({ 0, 0, 0, 0 });
                return o;
            };
            over("Cover", 1100);
            snapper->add_grab_area(over("Area", 200));
            if (at == StepperAt::AfterTheView)
                add_stepper();
            if (stepper)
                stepper->snapper = snapper;
        });
    }

    // Moves half way in one frame and arrives with the release, so the view must count the release
    // point too: from 640 to 0 is 1.6 panels, of which the move covers only 0.8.
    void drag(rt::Vec2 from, float to_x)
    {
        t.pointer_down(from);
        t.frame();
        t.pointer_move({ (from.x + to_x) / 2, from.y });
        t.frame();
        t.pointer_up({ to_x, from.y });
        t.frame();
    }
    // Returns the position after at most 120 frames, not the time taken as Carousel's does.
    float settle()
    {
        for (int i = 0; i < 120 && snapper->moving(); ++i)
            t.frame();
        return snapper->position();
    }
};

}

TEST(PanelSnapper, TheViewFollowsAHeldPressOnItOrOnAGrabAreaButNotOnWhatCoversIt)
{
    struct Case {
        char const* name;
        float press_x;
        float held_position; // after a move 100 px to the left
    };
    // The panels themselves (plain targets of the view), the grab area, and the cover over the view.
    Case const cases[] = { { "a panel", 640, 0.25f }, { "the grab area", 200, 0.25f }, { "the cover", 1100, 0 } };
    for (auto const& k : cases) {
        SCOPED_TRACE(k.name);
        DragScene s;
        s.t.pointer_down({ k.press_x, 360 });
        s.t.frame();
        s.t.pointer_move({ k.press_x - 100, 360 });
        s.t.frame();
        EXPECT_FLOAT_EQ(s.snapper->position(), k.held_position);
        EXPECT_FALSE(s.snapper->moving()) << "held, not snapping";
        EXPECT_EQ(s.snapper->held(), k.held_position != 0);
        // Another 100 px doubles the offset. In the grab area case the pointer is now at x 0,
        // outside the area's 100 to 300, and the hold still goes on.
        s.t.pointer_move({ k.press_x - 200, 360 });
        s.t.frame();
        EXPECT_FLOAT_EQ(s.snapper->position(), 2 * k.held_position) << "every move shows at once";
        s.t.pointer_up({ k.press_x - 200, 360 });
        s.t.frame();
        // Half a panel is enough for a step, so the view goes on to 1; behind the cover it has not
        // left 0.
        EXPECT_EQ(s.settle(), k.held_position != 0 ? 1 : 0);
    }
}

TEST(PanelSnapper, AStepAskedForAtTheReleaseOfADragIsTheOnlyStep)
{
    struct Case {
        char const* name;
        StepperAt at;
        bool forwards;
        float release_x; // pressed at 640
        float expected;
    };
    // The drag's own step and the stepper's fall into the same frame and must make one. Released
    // at 540 the view is at 0.25 and both lead to panel 1; added up they would end on 2. A release
    // at 700 is 0.15 of a panel backwards, and one step back from 0 is 4.
    Case const cases[] = {
        { "a short drag, stepped before the view's update", StepperAt::BeforeTheView, true, 540, 1 },
        { "a short drag, stepped after it", StepperAt::AfterTheView, true, 540, 1 },
        { "a flick's length, stepped after it", StepperAt::AfterTheView, true, 560, 1 },
        { "a drag of 1.6 panels goes to the nearest", StepperAt::BeforeTheView, true, 0, 2 },
        { "the same, stepped after", StepperAt::AfterTheView, true, 0, 2 },
        { "backwards through the wrap", StepperAt::AfterTheView, false, 700, 4 },
    };
    for (auto const& k : cases) {
        SCOPED_TRACE(k.name);
        DragScene s(k.at, k.forwards);
        s.drag({ 640, 360 }, k.release_x);
        EXPECT_EQ(s.settle(), k.expected);
    }
}

TEST(PanelSnapper, AHoldEndsWhenTheViewIsSwitchedOff)
{
    DragScene s;
    s.t.pointer_down({ 640, 360 });
    s.t.frame();
    s.t.pointer_move({ 380, 360 });
    s.t.frame();
    ASSERT_TRUE(s.snapper->held());
    // No frame runs between off and on or before the checks, so the switching itself has to end
    // the hold and settle the view. The drag of 260 px left it at 0.65, which makes panel 1 the
    // nearest.
    s.snapper->object().set_active(false);
    s.snapper->object().set_active(true);
    EXPECT_FALSE(s.snapper->held());
    EXPECT_EQ(s.snapper->position(), 1) << "it rests on the panel nearest the centre";
    // This release no longer belongs to a hold and must not cause a step.
    s.t.pointer_up({ 380, 360 });
    s.t.frame();
    EXPECT_EQ(s.settle(), 1);
}

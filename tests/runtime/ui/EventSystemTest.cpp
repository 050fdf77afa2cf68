/*
 * Feeds pointer events to a test runtime and checks which UI objects hear them, in what order and
 * in which frame. The fixture's areas, handlers and recorders all append to one log of strings, so
 * a single comparison covers both the receivers and their order. Events are only queued when sent;
 * a frame latches them, routes them to the topmost target, and then runs the updates. The Input
 * tests leave the scene out and latch the queue by hand, which shows the merging and spreading
 * that the other tests depend on when they place their frames.
 */
#include "runtime/input/Input.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/testing/TestRuntime.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/PointerHandler.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/InputField.h"
#include "runtime/ui/Text.h"
#include "runtime/ui/Toggle.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using rt::Vec2;

namespace {

using Calls = std::vector<std::string>;

// Records its update and late_update, to place pointer events in the frame.
class FrameRecorder : public rt::ComponentOf<FrameRecorder> {
public:
    // Takes the same log that the pointer handlers write to, so that updates and pointer events
    // fall into one sequence.
    explicit FrameRecorder(Calls& calls)
        : m_calls(calls)
    {
    }

protected:
    void update() override { m_calls.push_back("update"); }
    void late_update() override { m_calls.push_back("late_update"); }

private:
    Calls& m_calls;
};

// The log is declared before the runtime and so destroyed after it: components in the scene hold
// references to the log for as long as they live. The handlers also capture the fixture's address,
// so a fixture must stay where it was built.
struct Fixture {
    Calls calls;
    rt::TestRuntime t;

    // At the default size one screen pixel is one canvas unit, so a test can tap at the same
    // coordinates it used to place an area.
    explicit Fixture(int width = 1280, int height = 720)
        : t(width, height)
    {
    }

    // An object of the given size centred at `centre` in its parent's space, with an Image.
    rt::SceneObject& area(rt::SceneObject* parent, std::string name, Vec2 centre, float width, float height)
    {
        // Without a parent the object becomes a root, and its centre is then a canvas position.
        // The Image is what makes the area catch a press, unless its raycast target is switched
        // off.
        auto& o = parent ? parent->add_child(std::move(name)) : t.scene().add_root(std::move(name));
        o.transform().set_local_position({ centre.x, centre.y, 0 });
        o.set_rect({ width, height });
        o.add_component<rt::Image>();
        return o;
    }
    // ... that records its pointer events as "<name>.down", "<name>.up", "<name>.click".
    rt::SceneObject& touch_area(rt::SceneObject* parent, std::string name, Vec2 centre, float width, float height)
    {
        // The name is copied here and into each callback, since the callbacks run long after this
        // call has returned.
        auto& o = area(parent, name, centre, width, height);
        auto& handler = o.add_component<rt::PointerHandler>();
        handler.on_down = [this, name] { calls.push_back(name + ".down"); };
        handler.on_up = [this, name] { calls.push_back(name + ".up"); };
        handler.on_click = [this, name] { calls.push_back(name + ".click"); };
        return o;
    }

    // A back area with a child, a smaller front area over it, and things that must not catch.
    void layered()
    {
        auto& back = touch_area(nullptr, "Back", { 640, 360 }, 600, 400); // x 340..940, y 160..560
        touch_area(&back, "Child", { -200, 0 }, 100, 100);                // x 390..490, y 310..410
        touch_area(nullptr, "Front", { 640, 360 }, 200, 200);              // x 540..740, y 260..460
        // Glass and Hidden both cover the whole 1280x720 canvas and come after Front, so either
        // would take every tap if the raycast flag or the inactive state were ignored.
        area(nullptr, "Glass", { 640, 360 }, 1280, 720).get_component<rt::Image>()->set_raycast_target(false);
        touch_area(nullptr, "Hidden", { 640, 360 }, 1280, 720).set_active(false);
    }
};

}

TEST(EventSystem, PointerHitsTheTopmostTargetInDrawOrder)
{
    struct Case {
        Vec2 point;
        char const* hit; // nullptr: nothing
    };
    Case const cases[] = {
        { { 640, 360 }, "Front" }, // later sibling over the earlier one
        { { 440, 360 }, "Child" }, // child over its parent
        { { 400, 500 }, "Back" },
        { { 900, 360 }, "Back" },
        { { 100, 100 }, nullptr },
    };
    // The points follow from the ranges in layered(): (400, 500) is below Child, which ends at y
    // 410, and left of Front, which starts at x 540, so only Back is there. (900, 360) is right of
    // Front's edge at 740 but inside Back's at 940.
    Fixture f;
    f.layered();
    for (auto const& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        // The fixture is shared by all the cases, so the log has to be emptied before each tap.
        f.calls.clear();
        f.t.tap(c.point);
        std::string hit = c.hit ? c.hit : "";
        EXPECT_EQ(f.calls, c.hit ? (Calls { hit + ".down", hit + ".up", hit + ".click" }) : Calls {});
    }
}

TEST(EventSystem, ChildrenDrawnFarthestFirstAreHitNearestFirst)
{
    // Three overlapping cards at depths 800, 0 and 400: drawn 0 last, so it takes the press
    // wherever it lies over the others; where only the two deeper ones overlap, 400 is on top.
    Fixture f;
    // The three cards need a common parent, because the draw order is set on the parent and
    // applies to its children.
    auto& holder = f.t.scene().add_root("Holder");
    holder.set_child_order(rt::ChildOrder::FarthestFirst);
    struct Card {
        char const* name;
        float x, z;
    };
    // Each card is 300 wide: Deep spans x 390..690, Near 490..790 and Middle 590..890. touch_area
    // places a card at depth 0, so its position is set a second time with the real z.
    for (auto card : { Card { "Deep", 540, 800 }, Card { "Near", 640, 0 }, Card { "Middle", 740, 400 } })
        f.touch_area(&holder, card.name, { card.x, 360 }, 300, 200).transform().set_local_position({ card.x, 360, card.z });

    std::vector<std::string> order;
    f.t.scene().visit_active([&](rt::SceneObject& o) {
        // The visit also reaches the holder itself, which is left out so that the list holds just
        // the cards.
        if (&o != &holder)
            order.push_back(o.name());
        return true;
    });
    EXPECT_EQ(order, (std::vector<std::string> { "Deep", "Middle", "Near" }));
    // All three cards lie under x 640, while 420 is on Deep alone and 860 on Middle alone. The
    // last two show that a card drawn early still takes a press where nothing covers it.
    for (auto [x, hit] : { std::pair { 640.0f, "Near" }, std::pair { 420.0f, "Deep" }, std::pair { 860.0f, "Middle" } }) {
        SCOPED_TRACE(x);
        f.calls.clear();
        f.t.tap({ x, 360 });
        EXPECT_EQ(f.calls, (Calls { std::string(hit) + ".down", std::string(hit) + ".up", std::string(hit) + ".click" }));
    }
    // Back in tree order, the last card is on top again.
    holder.set_child_order(rt::ChildOrder::Tree);
    f.calls.clear();
    // x 700 is past Deep's edge at 690 but on both Near and Middle. Farthest first would give
    // Near; in tree order Middle, added last, wins.
    f.t.tap({ 700, 360 });
    EXPECT_EQ(f.calls, (Calls { "Middle.down", "Middle.up", "Middle.click" }));
}

// Screen pixels map onto the canvas, which fills every screen: a wider or taller screen than the
// reference gets a wider or taller canvas at the same scale, not bars.
TEST(EventSystem, ScreenPositionsMapOntoTheCanvasInEveryShape)
{
    struct Case {
        int width, height;
        Vec2 screen;
        Calls expected;
    };
    Calls const front { "Front.down", "Front.up", "Front.click" };
    Calls const back { "Back.down", "Back.up", "Back.click" };
    // The areas keep their canvas positions in every shape, so the same edges decide each case. On
    // the 1920x720 canvas x 880 is past Front's edge at 740 and inside Back's at 940, and x 1200
    // is past both. On the 1280x1080 canvas y 800 is below Back's edge at 560.
    Case const cases[] = {
        { 640, 360, { 320, 180 }, front },     // half size: canvas (640, 360)
        { 1920, 720, { 640, 360 }, front },    // wider: canvas 1920x720 at scale 1
        { 1920, 720, { 880, 360 }, back },
        { 1920, 720, { 1200, 360 }, {} },      // beyond the back area, on the wider canvas
        { 1280, 1080, { 640, 360 }, front },   // taller: canvas 1280x1080
        { 1280, 1080, { 640, 800 }, {} },
        { 360, 640, { 320, 180 }, front },     // upright at half size: canvas 720x1280
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " at " << c.screen.x << "," << c.screen.y);
        // The screen size is given when the runtime is built, so each case has a fixture of its
        // own and starts with an empty log.
        Fixture f(c.width, c.height);
        f.layered();
        f.t.tap(c.screen);
        EXPECT_EQ(f.calls, c.expected);
    }
}

TEST(EventSystem, ClickNeedsTheReleaseOverThePressedObject)
{
    struct Case {
        Vec2 press;
        Vec2 release;
        Calls expected;
    };
    Vec2 const front { 640, 360 }, back { 900, 360 }, nowhere { 100, 100 };
    // The object pressed hears the release wherever it happens, but the click only if the release
    // is over it. The object under a release that was pressed elsewhere hears nothing, and a press
    // on empty canvas leaves nobody to tell.
    Case const cases[] = {
        { front, front, { "Front.down", "Front.up", "Front.click" } },
        { front, back, { "Front.down", "Front.up" } },
        { back, front, { "Back.down", "Back.up" } },
        { nowhere, front, {} },
    };
    Fixture f;
    f.layered();
    for (auto const& c : cases) {
        SCOPED_TRACE(testing::Message() << c.press.x << " to " << c.release.x);
        f.calls.clear();
        f.t.pointer_down(c.press);
        // The press needs a frame before the move is queued. Otherwise the two merge, as in the
        // drag case of the Input test below, and the press would land on the release point instead
        // of its own.
        f.t.frame();
        f.t.pointer_move(c.release);
        f.t.frame();
        f.t.pointer_up(c.release);
        f.t.frame();
        EXPECT_EQ(f.calls, c.expected);
    }
}

TEST(EventSystem, PointerHandlersRunBeforeTheFrameUpdates)
{
    Fixture f;
    f.layered();
    f.t.scene().add_root("Recorder").add_component<FrameRecorder>(f.calls);
    // Lets the recorder go through its first frame before the tap; what it logs there is dropped
    // by the clear.
    f.t.frame();

    f.calls.clear();
    f.t.tap({ 640, 360 });
    // A tap takes two frames, hence two pairs of updates. The release and the click share the
    // second frame, and both come before its update.
    EXPECT_EQ(f.calls, (Calls { "Front.down", "update", "late_update", "Front.up", "Front.click", "update", "late_update" }));
}

TEST(EventSystem, TapQueuedInOneGapStillHasADownFrameAndAnUpFrame)
{
    Fixture f;
    f.layered();
    // Both events are queued before any frame runs. The release is held back for the next frame,
    // so code that looks at the pointer once a frame still sees the press.
    f.t.pointer_down({ 640, 360 });
    f.t.pointer_up({ 640, 360 });
    f.t.frame();
    EXPECT_EQ(f.calls, (Calls { "Front.down" }));
    f.t.frame();
    EXPECT_EQ(f.calls, (Calls { "Front.down", "Front.up", "Front.click" }));
}

TEST(Button, ClicksThroughItsChildrenOnlyWhileInteractable)
{
    Fixture f;
    f.touch_area(nullptr, "Behind", { 640, 360 }, 400, 400);
    auto& card = f.t.scene().add_root("Card");
    card.transform().set_local_position({ 640, 360, 0 });
    auto& button = card.add_component<rt::Button>();
    button.on_click = [&] { f.calls.push_back("Card.click"); };
    // Face spans x 540..740 and y 310..410, and a press on it goes up to the button on its parent.
    // Behind is larger, y 160..560, so it shows above and below the card.
    f.area(&card, "Face", { 0, 0 }, 200, 100); // the button's object has no image of its own

    f.t.tap({ 640, 360 });
    EXPECT_EQ(f.calls, (Calls { "Card.click" }));

    // A button that is not interactable still catches the press and drops it; if it let the press
    // through, Behind would log a tap here.
    button.set_interactable(false);
    f.t.tap({ 640, 360 });
    EXPECT_EQ(f.calls, (Calls { "Card.click" })); // and nothing reaches the area behind it

    // y 250 is above Face's edge at 310 but within Behind, which proves that Behind does respond
    // when the card is not in the way.
    f.t.tap({ 640, 250 });
    EXPECT_EQ(f.calls, (Calls { "Card.click", "Behind.down", "Behind.up", "Behind.click" }));
}

TEST(Toggle, ClickFlipsItAndAGroupStaysExclusive)
{
    Fixture f;
    // Builds a toggle whose check mark is a child object, shown or hidden along with the value.
    // The name is captured by copy because the callback outlives this call.
    auto toggle = [&](std::string name, Vec2 centre) -> rt::Toggle& {
        auto& o = f.area(nullptr, name, centre, 100, 100);
        auto& t = o.add_component<rt::Toggle>();
        t.graphic = o.add_child("Check");
        t.on_value_changed = [&f, name](bool on) { f.calls.push_back(name + (on ? "=on" : "=off")); };
        return t;
    };
    auto& sound = toggle("Sound", { 100, 600 });
    f.t.tap({ 100, 600 });
    EXPECT_TRUE(sound.is_on());
    EXPECT_TRUE(sound.graphic->active_self());
    // Sound belongs to no group, so a second tap is free to switch it off.
    f.t.tap({ 100, 600 });
    EXPECT_FALSE(sound.is_on());
    EXPECT_FALSE(sound.graphic->active_self());

    auto& a = toggle("A", { 400, 200 });
    auto& b = toggle("B", { 600, 200 });
    auto& c = toggle("C", { 800, 200 });
    for (auto* t : { &a, &b, &c })
        t->set_group(1);
    // Puts A on without calling its callback, to give the group a starting value. The clear after
    // it removes what Sound's two taps logged.
    a.set_is_on(true, rt::Notify::No);
    f.calls.clear();
    f.t.tap({ 600, 200 });
    f.t.tap({ 600, 200 }); // the one that is on stays on
    // The toggle that loses its place reports before the one that takes it. The second tap on B
    // changes nothing, so it logs nothing.
    EXPECT_EQ(f.calls, (Calls { "A=off", "B=on" }));
    EXPECT_TRUE(b.is_on());

    f.calls.clear();
    f.t.tap({ 800, 200 });
    EXPECT_EQ(f.calls, (Calls { "B=off", "C=on" }));
    EXPECT_FALSE(a.is_on());
    EXPECT_FALSE(b.is_on());
    EXPECT_TRUE(c.is_on());
    EXPECT_FALSE(b.graphic->active_self());

    // A group that allows switching off lets a click leave none on.
    for (auto* t : { &a, &b, &c })
        t->set_group(1, rt::SwitchOff::Allowed);
    f.calls.clear();
    f.t.tap({ 800, 200 });
    // The second tap on a toggle that is on was ignored earlier for B; with switching off allowed
    // the same gesture turns C off, and no other toggle comes on in its place.
    EXPECT_EQ(f.calls, (Calls { "C=off" }));
    EXPECT_FALSE(a.is_on() || b.is_on() || c.is_on());
}

namespace {

// A UI class the event system has never heard of: implementing PointerReceiver is enough.
class Knob
    : public rt::ComponentOf<Knob>
    , public rt::PointerReceiver {
public:
    // Keeps a reference to the log, which must therefore outlive the component.
    Knob(Calls& calls, std::string name)
        : m_calls(calls)
        , m_name(std::move(name))
    {
    }
    void pointer_down() override { m_calls.push_back(m_name + ".down"); }
    void pointer_up() override { m_calls.push_back(m_name + ".up"); }
    void pointer_click() override { m_calls.push_back(m_name + ".click"); }

private:
    Calls& m_calls;
    std::string m_name;
};

}

TEST(EventSystem, AnyPointerReceiverIsPressedAndEachOfAnObjectsReceiversHearsInOrder)
{
    Fixture f;
    // The PointerHandler from touch_area is the object's first receiver and Knob its second, which
    // fixes the order in which they hear each event.
    auto& o = f.touch_area(nullptr, "Dial", { 640, 360 }, 200, 200);
    o.add_component<Knob>(f.calls, "Knob");
    auto& off = o.add_component<Knob>(f.calls, "Off");
    // A disabled receiver is passed over without stopping the others on the same object, so "Off"
    // must not appear in the log.
    off.set_enabled(false);
    f.area(&o, "Face", { 0, 0 }, 100, 100); // a hit on the child goes to the receivers above it

    f.t.tap({ 640, 360 });
    // Each event goes to all the enabled receivers before the next event starts: both hear the
    // release before either hears the click.
    EXPECT_EQ(f.calls, (Calls { "Dial.down", "Knob.down", "Dial.up", "Knob.up", "Dial.click", "Knob.click" }));

    // A release elsewhere: up, no click.
    f.calls.clear();
    f.t.pointer_down({ 640, 360 });
    f.t.frame();
    f.t.pointer_up({ 100, 100 });
    f.t.frame();
    EXPECT_EQ(f.calls, (Calls { "Dial.down", "Knob.down", "Dial.up", "Knob.up" }));
}

TEST(InputField, ClickStartsAnEditThatAPressElsewhereEndsOnce)
{
    Fixture f;
    auto& field_object = f.area(nullptr, "Name", { 640, 500 }, 400, 80);
    auto& field = field_object.add_component<rt::InputField>();
    auto& label = field_object.add_child("Text").add_component<rt::Text>();
    field.text_component = label;
    field.on_value_changed = [&](std::string const& text) { f.calls.push_back("changed " + text); };
    field.on_end_edit = [&](std::string const& text) { f.calls.push_back("end " + text); };
    f.area(nullptr, "Elsewhere", { 640, 200 }, 400, 80);

    // The callbacks are already set, yet the log below starts with "changed Anne": setting the
    // text from code updates the label but does not report a change.
    field.set_text("Ann");
    EXPECT_EQ(label.text(), "Ann");
    f.t.tap({ 640, 500 });
    ASSERT_TRUE(field.editing());
    EXPECT_EQ(f.t.runtime().event_system().editing_field(), &field);
    field.press(rt::EditKey::End); // the click selected the whole text; typing goes after it now
    // Each insert and each backspace reports once, so the text goes from Ann to Anne, back to Ann,
    // then to Ann with the accented letter, and back to Ann. Without the End key the first insert
    // would replace the selected text.
    field.insert("e");
    field.backspace();
    field.insert("\xC3\xA9"); // é, two bytes, one character
    // Has to take off both bytes of the letter; removing a single byte would leave a broken
    // character at the end of the text.
    field.backspace();
    f.t.tap({ 640, 500 }); // pressing the field itself keeps the edit
    EXPECT_TRUE(field.editing());
    EXPECT_EQ(f.calls, (Calls { "changed Anne", "changed Ann", "changed Ann\xC3\xA9", "changed Ann" }));

    // Elsewhere is a plain image with no receiver, so this also shows that the pressed object need
    // not handle pointers for the edit to end.
    f.t.pointer_down({ 640, 200 });
    f.t.frame();
    EXPECT_FALSE(field.editing()); // ended by the press, before the release
    EXPECT_EQ(f.t.runtime().event_system().editing_field(), nullptr);
    f.t.pointer_up({ 640, 200 });
    f.t.frame();
    // A further press with no edit open must not report the end again, and the insert after it
    // must leave the text alone; the unchanged log and text confirm both.
    f.t.tap({ 100, 100 });
    field.insert("x");
    EXPECT_EQ(field.text(), "Ann");
    EXPECT_EQ(f.calls, (Calls { "changed Anne", "changed Ann", "changed Ann\xC3\xA9", "changed Ann", "end Ann" }));
}

// The press that ends an edit is marked from its frame to the next press, so that a late update
// can leave the gesture it begins alone; a press on the field being edited, or with no edit, is not.
TEST(EventSystem, APressThatEndsAnEditIsMarkedUntilTheNextPress)
{
    Fixture f;
    auto& field_object = f.area(nullptr, "Name", { 640, 500 }, 400, 80);
    auto& field = field_object.add_component<rt::InputField>();
    field.text_component = field_object.add_child("Text").add_component<rt::Text>();
    f.touch_area(nullptr, "Half", { 640, 200 }, 400, 80);
    auto const& events = f.t.runtime().event_system();

    // The area Half is pressed first with no edit open, so that the later press on the same spot
    // differs only in the edit it ends.
    f.t.tap({ 640, 200 });
    EXPECT_FALSE(events.press_ended_edit()) << "no edit to end";
    f.t.tap({ 640, 500 });
    EXPECT_FALSE(events.press_ended_edit()) << "the press that starts the edit";
    f.t.tap({ 640, 500 });
    EXPECT_TRUE(field.editing());
    EXPECT_FALSE(events.press_ended_edit()) << "a press on the field itself";

    f.t.pointer_down({ 640, 200 });
    f.t.frame();
    EXPECT_TRUE(events.press_ended_edit());
    EXPECT_EQ(f.calls, (Calls { "Half.down", "Half.up", "Half.click", "Half.down" })) << "the press still reaches what it hit";
    f.t.pointer_up({ 640, 200 });
    f.t.frame();
    EXPECT_TRUE(events.press_ended_edit()) << "held through the release";
    // A frame with no pointer events at all does not clear the mark either.
    f.t.frame();
    EXPECT_TRUE(events.press_ended_edit());
    // No edit is open any more, so this press ends nothing and resets the mark.
    f.t.tap({ 640, 200 });
    EXPECT_FALSE(events.press_ended_edit()) << "the next press";
}

TEST(Input, PressAndReleaseInOneGapAreSpreadOverTwoFrames)
{
    enum class Kind { Down, Move, Up };
    struct Event {
        Kind kind;
        Vec2 at;
    };
    // The expected frames hold one line for each latch in turn, made of the pointer's state and
    // its position.
    struct Case {
        char const* name;
        std::vector<Event> queued;
        Calls frames;
    };
    // A move that follows a press joins the press's frame, so the drag goes down at (3, 3) and not
    // at (1, 1). A release always waits for a frame after its press, which gives two taps four
    // frames. A release with no press before it is dropped, and the position stays at (0, 0).
    Case const cases[] = {
        { "tap", { { Kind::Down, { 1, 1 } }, { Kind::Up, { 2, 2 } } }, { "down 1,1", "up 2,2", "- 2,2" } },
        { "drag", { { Kind::Down, { 1, 1 } }, { Kind::Move, { 3, 3 } }, { Kind::Up, { 2, 2 } } },
            { "down 3,3", "up 2,2", "- 2,2" } },
        { "two taps",
            { { Kind::Down, { 1, 1 } }, { Kind::Up, { 1, 1 } }, { Kind::Down, { 2, 2 } }, { Kind::Up, { 2, 2 } } },
            { "down 1,1", "up 1,1", "down 2,2", "up 2,2", "- 2,2" } },
        { "stray release", { { Kind::Up, { 5, 5 } } }, { "- 0,0" } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        rt::Input input;
        for (auto const& e : c.queued) {
            if (e.kind == Kind::Down)
                input.queue_pointer_down(e.at);
            else if (e.kind == Kind::Move)
                input.queue_pointer_move(e.at);
            else
                input.queue_pointer_up(e.at);
        }
        Calls frames;
        // Latches once for each expected line. The check on the queue after the loop then shows
        // that no event is left over.
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            input.latch();
            char line[64];
            // The press and the release are asked about before the held state, so a frame in which
            // one of them happens is named after it.
            char const* state = input.pointer_went_down() ? "down"
                : input.pointer_came_up()                  ? "up"
                : input.pointer_held()                     ? "held"
                                                           : "-";
            std::snprintf(line, sizeof line, "%s %g,%g", state, static_cast<double>(input.pointer_position().x),
                static_cast<double>(input.pointer_position().y));
            frames.push_back(line);
        }
        EXPECT_EQ(frames, c.frames);
        EXPECT_FALSE(input.has_queued_events());
    }
}

TEST(Input, AMoveWithNoPressHoversMergedAndWithoutWakingTheShell)
{
    rt::Input input;
    // Only the last of several hover moves counts, so one latch goes straight to (4, 4).
    input.queue_pointer_move({ 1, 1 });
    input.queue_pointer_move({ 4, 4 });
    EXPECT_FALSE(input.has_queued_events()) << "hover alone is nothing to wake for";
    input.latch();
    EXPECT_TRUE(input.pointer_hovering());
    EXPECT_EQ(input.pointer_position(), (Vec2 { 4, 4 }));

    // A press ends hover; its release keeps its place for a frame, and the hover after it resumes.
    input.queue_pointer_down({ 5, 5 });
    // This move joins the press in the same latch, unlike the move after the release below.
    input.queue_pointer_move({ 6, 6 });
    EXPECT_TRUE(input.has_queued_events());
    input.latch();
    EXPECT_FALSE(input.pointer_hovering());
    input.queue_pointer_up({ 7, 7 });
    input.queue_pointer_move({ 8, 8 });
    // Takes the release alone. If the hover move behind it were merged in, the release would shift
    // to (8, 8), and the release position decides whether there is a click.
    input.latch();
    EXPECT_TRUE(input.pointer_came_up());
    EXPECT_FALSE(input.pointer_hovering());
    EXPECT_EQ(input.pointer_position(), (Vec2 { 7, 7 }));
    // Nothing new was queued; this latch picks up the move that the release held back.
    input.latch();
    EXPECT_TRUE(input.pointer_hovering());
    EXPECT_EQ(input.pointer_position(), (Vec2 { 8, 8 }));
    input.queue_pointer_leave();
    input.latch();
    EXPECT_FALSE(input.pointer_hovering());
}

TEST(Button, ShowsHoverAndPressFromTheEventSystem)
{
    Fixture f;
    // Under spans x 200..400, the button 540..740 and the toggle 900..1100, so each pointer
    // position in the steps is over one control at most.
    auto& under = f.area(nullptr, "Under", { 300, 360 }, 200, 200);
    auto& under_button = under.add_component<rt::Button>();
    auto& o = f.area(nullptr, "Button", { 640, 360 }, 200, 100);
    auto& button = o.add_component<rt::Button>();
    int clicks = 0;
    button.on_click = [&] { ++clicks; };
    auto& toggle = f.area(nullptr, "Toggle", { 1000, 360 }, 200, 100).add_component<rt::Toggle>();
    using S = rt::ControlState;
    struct Step {
        char const* what;
        std::function<void()> act;
        S button, under, toggle;
    };
    // The steps build on each other, each starting from the pointer and states the last one left.
    // While the press is held, only the pressed button reacts: it shows Pressed while the pointer
    // is over it, and the button the pointer is dragged onto stays Normal. After the release it
    // rests until a move hovers it again.
    Step const steps[] = {
        { "at rest", [] { }, S::Normal, S::Normal, S::Normal },
        { "hover over it", [&] { f.t.pointer_move({ 640, 360 }); }, S::Highlighted, S::Normal, S::Normal },
        { "press", [&] { f.t.pointer_down({ 640, 360 }); }, S::Pressed, S::Normal, S::Normal },
        { "held, moved onto another button", [&] { f.t.pointer_move({ 300, 360 }); }, S::Normal, S::Normal, S::Normal },
        { "held, back", [&] { f.t.pointer_move({ 650, 360 }); }, S::Pressed, S::Normal, S::Normal },
        { "released over it", [&] { f.t.pointer_up({ 650, 360 }); }, S::Normal, S::Normal, S::Normal },
        { "hover again", [&] { f.t.pointer_move({ 660, 360 }); }, S::Highlighted, S::Normal, S::Normal },
        { "hover onto the toggle", [&] { f.t.pointer_move({ 1000, 360 }); }, S::Normal, S::Normal, S::Highlighted },
        { "greyed out under the pointer", [&] { toggle.set_interactable(false); }, S::Normal, S::Normal, S::Disabled },
        { "hover the other button", [&] { f.t.pointer_move({ 300, 360 }); }, S::Normal, S::Highlighted, S::Disabled },
        { "it goes away", [&] { under.set_active(false); }, S::Normal, S::Normal, S::Disabled },
        { "and comes back at rest", [&] { under.set_active(true); }, S::Normal, S::Normal, S::Disabled },
    };
    for (auto const& s : steps) {
        SCOPED_TRACE(s.what);
        // A step only queues an event or changes a control; the frame after it is what brings the
        // states up to date.
        s.act();
        f.t.frame();
        EXPECT_EQ(button.state(), s.button);
        EXPECT_EQ(under_button.state(), s.under);
        EXPECT_EQ(toggle.state(), s.toggle);
    }
    // The one press left the button and came back before its release, which still counts as a
    // click; hovering adds none.
    EXPECT_EQ(clicks, 1);
    // The test gives Under no children, so the single one counted here was added by the button
    // itself.
    EXPECT_EQ(under.children().size(), 1u) << "a shade made when first needed, and kept";
}

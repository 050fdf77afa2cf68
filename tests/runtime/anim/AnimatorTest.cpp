/*
 * Drives an animator with hand-set frame times and checks what it leaves on transforms, colours
 * and active flags. Small builders turn keyframes into tracks and tracks into shared clips, which
 * the tests add to an animator as named states. A test then requests a state, ticks, and reads the
 * animated objects directly. A newly requested state shows its first frame at the next tick and
 * moves on from the tick after, so the expected values trail the request by one step.
 */
#include "runtime/anim/Animator.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/testing/TestRuntime.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using rt::TrackProperty;

// The type of the value picks the overload, and so the one field of the key that is filled; the
// others keep their defaults. Position, scale and rotation tracks take their values from `vec`.
rt::Keyframe at(float time, rt::Vec3 value)
{
    rt::Keyframe key;
    key.time = time;
    key.vec = value;
    return key;
}

rt::Keyframe at(float time, rt::Color value)
{
    rt::Keyframe key;
    key.time = time;
    key.color = value;
    return key;
}

// A bare number would also convert to bool and land here, so vector and colour keys have to name
// their type at the call.
rt::Keyframe at(float time, bool active)
{
    rt::Keyframe key;
    key.time = time;
    key.flag = active;
    return key;
}

// The path is relative to the animator's object: "" is that object itself, and "Face/Label" goes
// down by child names. Easing is linear, so expected values are plain proportions: halfway from 0
// to 100 is 50.
rt::Track track(std::string path, TrackProperty property, std::vector<rt::Keyframe> keys)
{
    return { std::move(path), property, rt::Ease::Linear, std::move(keys) };
}

// The clip is const and shared, so several animators can hold the same one. The track list may be
// empty, which gives a state that has a name and a time but moves nothing.
std::shared_ptr<rt::AnimationClip const> clip(float length, std::vector<rt::Track> tracks)
{
    return std::make_shared<rt::AnimationClip const>(rt::AnimationClip { length, false, std::move(tracks) });
}

// A half-second clip taking the y scale from `from` to `to`.
std::shared_ptr<rt::AnimationClip const> scale_y(float from, float to)
{
    // A scale key holds a whole vector, so x and z are pinned at 1 in both keys. With from 1 and
    // to 0, y is 0.5 after 0.25 seconds.
    return clip(0.5f, { track("", TrackProperty::Scale, { at(0, rt::Vec3 { 1, from, 1 }), at(0.5f, rt::Vec3 { 1, to, 1 }) }) });
}

// Degrees apart on the circle, so 359.9999 and 0 compare equal.
float angle_apart(float a, float b)
{
    // The remainder drops whole turns, and the smaller of the two arcs is the distance. An end of
    // -90 read back as 270 differs by 360, which folds to 0; 359.9999 against 0 gives 0.0001 by
    // the other arc.
    float d = std::fmod(std::abs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
}

// The animator runs on the dialog; frames are ticked by hand at quarter seconds.
struct Fixture {
    // The order of these members matters: each initialiser uses the one before it, and members are
    // initialised in the order they are declared.
    rt::TestRuntime t;
    rt::SceneObject& dialog { t.scene().add_root("Dialog") };
    rt::Animator& animator { dialog.add_component<rt::Animator>() };

    // Takes the time on the clock, not the length of a frame: tick(0.25) followed by tick(0.5)
    // advances a running state by 0.25.
    void tick(double seconds) { t.runtime().tick(seconds); }
    float scale_y() const { return dialog.transform().local_scale().y; }
};

}

TEST(Animator, LastRequestOfAFrameWinsWithinItsLayer)
{
    Fixture f;
    f.animator.add_state("Open", scale_y(0, 1));
    f.animator.add_state("Close", scale_y(1, 0));
    // Blink sits in layer 1 and has no tracks, so it can neither replace a state of layer 0 nor
    // disturb the y scale.
    f.animator.add_state("Blink", clip(0.5f, {}), 1);
    f.tick(0);

    f.animator.play("Open");
    f.animator.play("Blink");
    f.animator.play("Close");
    // The latest request is already reported before a tick has applied it.
    EXPECT_EQ(f.animator.current_state(0), "Close");
    f.tick(0.25);
    EXPECT_EQ(f.animator.current_state(0), "Close");
    EXPECT_EQ(f.animator.current_state(1), "Blink");
    // Close starts from a y of 1; had Open won, its first frame would have left 0.
    EXPECT_FLOAT_EQ(f.scale_y(), 1);

    // A restart of another state, overridden by a play of the running one: the time goes on.
    f.animator.play_from_start("Open");
    f.animator.play("Close");
    f.tick(0.5);
    EXPECT_EQ(f.animator.current_state(0), "Close");
    // Close started at the tick of 0.25, so at 0.5 it is 0.25 in, halfway through its half second,
    // and y has gone from 1 to 0.5. A restart would show time 0 and y 1.
    EXPECT_FLOAT_EQ(f.animator.state_time(0), 0.25f);
    EXPECT_FLOAT_EQ(f.scale_y(), 0.5f);
}

TEST(Animator, PlayKeepsTheTimeOfARunningStateAndPlayFromStartRestartsIt)
{
    Fixture f;
    // The clip runs for one second over 100 units, so x is 100 times the state's time.
    f.animator.add_state("Move",
        clip(1, { track("", TrackProperty::Position, { at(0, rt::Vec3 { 0, 0, 0 }), at(1, rt::Vec3 { 100, 0, 0 }) }) }));
    f.tick(0);

    enum class Request { None, Play, FromStart };
    struct Step {
        Request request;
        double tick;
        float x;
    };
    // Each x follows from the last start. Started at 0.25, the state is 0.5 in at 0.75, and the
    // repeated play leaves it at 50. The restart at 1.0 goes back to 0, and 1.5 is again 0.5 in.
    Step const steps[] = {
        { Request::Play, 0.25, 0 }, // a new state starts at its beginning
        { Request::None, 0.5, 25 },
        { Request::Play, 0.75, 50 },
        { Request::FromStart, 1.0, 0 },
        { Request::None, 1.25, 25 },
        { Request::Play, 1.5, 50 },
    };
    for (auto const& step : steps) {
        SCOPED_TRACE(step.tick);
        if (step.request == Request::Play)
            f.animator.play("Move");
        if (step.request == Request::FromStart)
            f.animator.play_from_start("Move");
        f.tick(step.tick);
        EXPECT_FLOAT_EQ(f.dialog.transform().local_position().x, step.x);
    }
}

TEST(Animator, FinishedClipHoldsItsLastFrameAsRealTransformValues)
{
    for (float end_x : { 90.0f, 45.0f, -90.0f }) {
        SCOPED_TRACE(end_x);
        Fixture f;
        f.animator.add_state("Close",
            clip(0.5f,
                { track("", TrackProperty::Scale, { at(0, rt::Vec3 { 1, 1, 1 }), at(0.5f, rt::Vec3 { 1, 0, 1 }) }),
                    track("", TrackProperty::Rotation, { at(0, rt::Vec3 {}), at(0.5f, rt::Vec3 { end_x, 0, 0 }) }) }));
        f.tick(0);
        f.animator.play("Close");
        // The first tick starts the clip, 0.75 reaches its end, and the last two run past it, so
        // the checks below see a held frame and not one just reached.
        for (double time : { 0.25, 0.5, 0.75, 1.0, 1.25 })
            f.tick(time);

        EXPECT_FLOAT_EQ(f.scale_y(), 0);
        rt::Vec3 euler = f.dialog.transform().local_euler_angles();
        EXPECT_LT(angle_apart(euler.x, end_x), 1e-3f);
        EXPECT_LT(angle_apart(euler.y, 0), 1e-3f);
        EXPECT_LT(angle_apart(euler.z, 0), 1e-3f);

        // Held, not just left behind: the next frame writes the last frame again.
        f.dialog.transform().set_local_scale({ 1, 1, 1 });
        f.tick(1.5);
        EXPECT_FLOAT_EQ(f.scale_y(), 0);
    }
}

TEST(Animator, TracksReachChildPathsActivityAndColours)
{
    Fixture f;
    auto& face = f.dialog.add_child("Face");
    auto& image = face.add_component<rt::Image>();
    auto& label = face.add_child("Label");
    auto& text = label.add_component<rt::Text>();
    auto& badge = f.dialog.add_child("Badge");
    rt::Color const red { 1, 0, 0, 1 }, blue { 0, 0, 1, 1 }, black { 0, 0, 0, 1 }, white { 1, 1, 1, 1 };
    // Two tracks may share a path when they drive different properties, as the label's colour and
    // position do here.
    f.animator.add_state("Show",
        clip(0.5f,
            { track("Face", TrackProperty::ImageColor, { at(0, red), at(0.5f, blue) }),
                track("Face/Label", TrackProperty::TextColor, { at(0, black), at(0.5f, white) }),
                track("Face/Label", TrackProperty::Position, { at(0, rt::Vec3 {}), at(0.5f, rt::Vec3 { 100, 0, 0 }) }),
                track("Badge", TrackProperty::Active, { at(0, false), at(0.25f, true) }) }));
    f.tick(0);
    f.animator.play("Show");

    // One channel stands for the text colour, because black to white moves red, green and blue
    // together.
    struct Sample {
        double tick;
        rt::Color image;
        float text_grey;
        float label_x;
        bool badge_active;
    };
    // The clip's time is the tick less 0.25. At 0.5 it is therefore halfway: red and blue mix
    // evenly, the label is at 50, and the badge's second key, at 0.25, has just been reached. The
    // flag switches at its key.
    Sample const samples[] = {
        { 0.25, red, 0, 0, false }, // the clip's first frame
        { 0.5, { 0.5f, 0, 0.5f, 1 }, 0.5f, 50, true },
        { 0.75, blue, 1, 100, true },
        { 1.0, blue, 1, 100, true }, // held
    };
    for (auto const& s : samples) {
        SCOPED_TRACE(s.tick);
        f.tick(s.tick);
        EXPECT_FLOAT_EQ(image.color().r, s.image.r);
        EXPECT_FLOAT_EQ(image.color().b, s.image.b);
        EXPECT_FLOAT_EQ(text.color().g, s.text_grey);
        EXPECT_FLOAT_EQ(label.transform().local_position().x, s.label_x);
        EXPECT_EQ(badge.active_self(), s.badge_active);
    }
}

// A fade or blink that animates only the alpha keeps whatever colour code gives the label, even
// while the clip holds its last frame.
TEST(Animator, TextAlphaTracksLeaveTheColourToCode)
{
    Fixture f;
    auto& label = f.dialog.add_child("Label");
    auto& text = label.add_component<rt::Text>();
    rt::Color const green { 0.1f, 0.8f, 0.3f, 1 };
    text.set_color(green);
    // The keys' own red, green and blue run from white to black, unlike the label's colour, so any
    // leak from them would show in the comparisons below.
    f.animator.add_state("Fade",
        clip(0.5f, { track("Label", TrackProperty::TextAlpha, { at(0, rt::Color { 1, 1, 1, 1 }), at(0.5f, rt::Color { 0, 0, 0, 0 }) }) }));
    f.tick(0);
    f.animator.play("Fade");
    f.tick(0.25);
    f.tick(0.5);
    // The state started at 0.25 and is halfway at 0.5, so alpha is 0.5 while the green stays as
    // set.
    EXPECT_EQ(text.color(), green.with_alpha(0.5f));
    rt::Color const orange { 1, 0.5f, 0, 1 };
    // Orange brings an alpha of 1 with it; the following ticks must write the clip's alpha over
    // that and leave the rest.
    text.set_color(orange);
    f.tick(0.75);
    f.tick(1.0);
    EXPECT_EQ(text.color(), orange.with_alpha(0));
}

TEST(Animator, DefaultStateIsReappliedWhenTheObjectIsReactivated)
{
    Fixture f;
    // With a single key the clip gives the same scale at any time, so Idle amounts to a fixed pose
    // that undoes what Close did.
    f.animator.add_state("Idle", clip(0.5f, { track("", TrackProperty::Scale, { at(0, rt::Vec3 { 1, 1, 1 }) }) }));
    f.animator.add_state("Close", scale_y(1, 0));
    f.animator.set_default_state("Idle");
    f.tick(0);
    f.animator.play("Close");
    for (double time : { 0.25, 0.5, 0.75, 1.0 })
        f.tick(time);
    EXPECT_FLOAT_EQ(f.scale_y(), 0);

    f.dialog.set_active(false);
    f.animator.play("Close"); // an animator that is not running ignores requests
    f.dialog.set_active(true);
    // Read before any tick: reactivation itself selects the default state and writes its pose.
    EXPECT_EQ(f.animator.current_state(), "Idle");
    EXPECT_FLOAT_EQ(f.scale_y(), 1);
    // A further frame shows that the Close requested while inactive was dropped and not merely
    // delayed.
    f.tick(1.25);
    EXPECT_EQ(f.animator.current_state(), "Idle");
    EXPECT_FLOAT_EQ(f.scale_y(), 1);
}

// Plays a state on another animator when its own object becomes active, as a board's miniature
// does with the animator of a part inside it.
class PlaysOnEnable : public rt::ComponentOf<PlaysOnEnable> {
public:
    // Must be set before the object becomes active, since on_enable follows it without a check.
    // The pointer does not own the animator.
    rt::Animator* target { nullptr };

protected:
    void on_enable() override { target->play("Open"); }
};

TEST(Animator, RequestFromAParentsEnableIsKeptThroughTheChildsOwnEnable)
{
    rt::TestRuntime t;
    auto& parent = t.scene().add_root("Miniature");
    auto& child = parent.add_child("Tile");
    auto& animator = child.add_component<rt::Animator>();
    animator.add_state("Closed", clip(0.5f, { track("", TrackProperty::Scale, { at(0, rt::Vec3 { 1, 0, 1 }) }) }));
    animator.add_state("Open", scale_y(0, 1));
    animator.set_default_state("Closed");
    // Deactivated before the component is added, so that on_enable first runs at set_active(true)
    // below, when `target` is already set.
    parent.set_active(false);
    parent.add_component<PlaysOnEnable>().target = &animator;
    t.frame();

    parent.set_active(true);
    // The child's own enable brings in its default state, Closed, which must not displace the
    // request the parent made during the same activation.
    EXPECT_EQ(animator.current_state(), "Open");
    EXPECT_FLOAT_EQ(child.transform().local_scale().y, 0) << "the default pose is applied at once";
    // 0.6 seconds outlasts the half-second Open clip, so y ends at 1, a value that Closed, fixed
    // at 0, could not give.
    t.run_for(0.6);
    EXPECT_EQ(animator.current_state(), "Open");
    EXPECT_FLOAT_EQ(child.transform().local_scale().y, 1);
}

TEST(Animator, ADefaultStateStartedAtItsEndRestsThereAndAskingForItAgainChangesNothing)
{
    Fixture f;
    f.animator.add_state("Open", scale_y(0, 1));
    f.animator.add_state("Close", scale_y(1, 0));
    // Close runs from 1 to 0, so starting at its end gives a y of 0 where starting at its
    // beginning would give 1.
    f.animator.set_default_state("Close", 0, rt::DefaultStart::AtEnd);
    // Switching the object off and on applies the default state without a tick.
    f.dialog.set_active(false);
    f.dialog.set_active(true);
    EXPECT_FLOAT_EQ(f.scale_y(), 0) << "closed at once";
    f.tick(0);
    // Close is already the current state, so play keeps its time, which is at the end. Starting it
    // over would put y at 1 on the next tick.
    f.animator.play("Close");
    f.tick(0.25);
    EXPECT_FLOAT_EQ(f.scale_y(), 0) << "no flash open on the way";
    f.animator.play("Open");
    // Open shows its first frame at 0.5 and is complete at 1.0, half a second later.
    f.tick(0.5);
    f.tick(1.0);
    EXPECT_FLOAT_EQ(f.scale_y(), 1);
    f.animator.play("Close");
    f.tick(1.25);
    EXPECT_FLOAT_EQ(f.scale_y(), 1) << "from open, the close plays from its start";
    f.tick(1.5);
    // Two more quarter seconds bring the close from its first frame to its end.
    f.tick(1.75);
    EXPECT_FLOAT_EQ(f.scale_y(), 0);
}

TEST(Animator, UnknownStateIsAProgrammingError)
{
    Fixture f;
    f.animator.add_state("Open", scale_y(0, 1));
    // Names match exactly, case included: "open" is not "Open".
    EXPECT_THROW(f.animator.play("open"), rt::ProgrammingError);
    EXPECT_THROW(f.animator.play_from_start("Opened"), rt::ProgrammingError);
    EXPECT_THROW(f.animator.set_default_state("Closed"), rt::ProgrammingError);
    f.dialog.set_active(false);
    // The name is checked even while the animator is inactive, although a request for a known
    // state would then be ignored.
    EXPECT_THROW(f.animator.play("Nope"), rt::ProgrammingError);
}

TEST(Animator, ContentMistakesFailWhenTheStateIsAdded)
{
    // The fixture's dialog has a child "Face" with an Image and, under it, "Label" with a Text.
    struct Case {
        char const* what;
        rt::Track track;
        char const* message;
    };
    // One colour key serves every row, whatever the property, because the errors tested here
    // concern the track's target and not its values.
    rt::Keyframe const key = at(0, rt::Color { 1, 1, 1, 1 });
    Case const cases[] = {
        { "mistyped path", track("Face/Lable", TrackProperty::Position, { key }),
            "animator on \"Dialog\", state \"Show\": track path \"Face/Lable\" (Position) names no object under it" },
        { "path from the root", track("Dialog/Face", TrackProperty::Scale, { key }),
            "animator on \"Dialog\", state \"Show\": track path \"Dialog/Face\" (Scale) names no object under it" },
        { "colour of an object without an Image", track("Face/Label", TrackProperty::ImageColor, { key }),
            "animator on \"Dialog\", state \"Show\": track path \"Face/Label\" (ImageColor) has no Image" },
        { "picture of an object without an Image", track("", TrackProperty::Picture, { key }),
            "animator on \"Dialog\", state \"Show\": track path \"\" (Picture) has no Image" },
        { "text colour of an object without a Text", track("Face", TrackProperty::TextColor, { key }),
            "animator on \"Dialog\", state \"Show\": track path \"Face\" (TextColor) has no Text" },
        { "a track without keys still needs its target", track("Nobody", TrackProperty::Active, {}),
            "animator on \"Dialog\", state \"Show\": track path \"Nobody\" (Active) names no object under it" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        auto& face = f.dialog.add_child("Face");
        face.add_component<rt::Image>();
        face.add_child("Label").add_component<rt::Text>();
        // A valid track goes ahead of the faulty one, so the check after the catch also shows that
        // one bad track refuses the whole state.
        auto good = track("Face/Label", TrackProperty::TextColor, { key });
        // Caught by hand so that the full message can be compared; an exception of another type
        // leaves the test body and fails it.
        try {
            f.animator.add_state("Show", clip(0.5f, { good, c.track }));
            ADD_FAILURE() << "no error";
        } catch (rt::ProgrammingError const& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        EXPECT_FALSE(f.animator.has_state("Show")) << "a refused state is not added";
    }

    Fixture f;
    EXPECT_THROW(f.animator.add_state("Empty", nullptr), rt::ProgrammingError);
}

TEST(Animator, OneSharedClipDrivesEachAnimatorsOwnObjects)
{
    rt::TestRuntime t;
    auto const shared = clip(1, { track("Face", TrackProperty::Position, { at(0, rt::Vec3 {}), at(1, rt::Vec3 { 100, 0, 0 }) }) });
    // Filled while the scene is built. The pointers do not own the faces, which belong to their
    // cards in the scene.
    std::vector<rt::SceneObject*> faces;
    t.load("stack", [&](rt::Scene& scene) {
        auto& root = scene.add_root("Stack");
        for (char const* name : { "Card 0", "Card 1" }) {
            auto& card = root.add_child(name);
            faces.push_back(&card.add_child("Face"));
            auto& animator = card.add_component<rt::Animator>();
            animator.add_state("Move", shared);
            animator.set_default_state("Move");
        }
    });
    // One reference is the local `shared`, and each of the two animators holds one more.
    EXPECT_EQ(shared.use_count(), 3) << "the animators share the clip, not copies of it";

    // Renaming a face after the state was added does not unbind it: the path was resolved once.
    faces[1]->set_name("Renamed");
    t.runtime().tick(0);
    // No play is needed, as the default state runs by itself: half of the one-second clip puts
    // both faces at 50.
    t.runtime().tick(0.5);
    EXPECT_FLOAT_EQ(faces[0]->transform().local_position().x, 50);
    EXPECT_FLOAT_EQ(faces[1]->transform().local_position().x, 50);
}

TEST(Animator, HasStateNeverThrowsForNamesFromData)
{
    Fixture f;
    f.animator.add_state("7", scale_y(0, 1));
    // The names that must fail include an empty one, one that merely begins with the state's name,
    // and a byte that is not valid UTF-8.
    for (char const* name : { "7", "", "70", "-1", "\xff" })
        EXPECT_EQ(f.animator.has_state(name), std::string(name) == "7") << name;
}

// A layout that moves what a clip moves gives the state a new clip: a motion under way goes on at
// its time towards the new places, and a finished one holds the new clip's last frame.
TEST(Animator, AReplacedClipKeepsTheTimeOfItsState)
{
    Fixture f;
    auto slide = [](float to) { return clip(1, { track("", TrackProperty::Position, { at(0, rt::Vec3 { 0, 0, 0 }), at(1, rt::Vec3 { to, 0, 0 }) }) }); };
    f.animator.add_state("Slide", slide(100));
    f.tick(0);
    f.animator.play("Slide");
    f.tick(0.25);
    f.tick(0.5);
    // Started at 0.25, the state is a quarter of a second in, a quarter of the way to 100.
    EXPECT_FLOAT_EQ(f.dialog.transform().local_position().x, 25);

    f.animator.replace_clip("Slide", slide(200));
    f.tick(0.75);
    // The state's time is now 0.5, and half of the new 200 is 100. A restart on replacement would
    // give 0, and the old clip 50.
    EXPECT_FLOAT_EQ(f.dialog.transform().local_position().x, 100);
    f.tick(2);
    EXPECT_FLOAT_EQ(f.dialog.transform().local_position().x, 200);
    // Replaced after the end, the clip does not play again: the next tick goes straight to 300.
    f.animator.replace_clip("Slide", slide(300));
    f.tick(2.25);
    EXPECT_FLOAT_EQ(f.dialog.transform().local_position().x, 300);
    // Replacing needs a state that already exists; it does not add one.
    EXPECT_THROW(f.animator.replace_clip("Fly", slide(1)), rt::ProgrammingError);
}

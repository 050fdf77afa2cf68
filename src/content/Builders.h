#pragma once

#include "runtime/anim/AnimationClip.h"
#include "runtime/anim/Animator.h"
#include "runtime/math/Math.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/PointerHandler.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Layout.h"
#include "runtime/ui/InputField.h"
#include "runtime/ui/Text.h"
#include "runtime/ui/Toggle.h"

#include <functional>
#include <string>

// Small helpers that keep a scene builder readable top to bottom. Positions are the centre of the
// new object in its parent's space (canvas pixels, y up); sizes are width and height.
namespace content {

struct TextStyle {
    float size { 32 };
    rt::Color color { 1, 1, 1, 1 };
    rt::TextAlign align { rt::TextAlign::Center };
    rt::FontWeight weight { rt::FontWeight::Regular };
};

rt::SceneObject& make_object(rt::SceneObject& parent, std::string name, rt::Vec2 position = {}, rt::Vec2 size = {});

rt::Image& make_image(rt::SceneObject& parent, std::string name, rt::Vec2 position, rt::Vec2 size, rt::Color color);
rt::Image& make_rounded(rt::SceneObject& parent, std::string name, rt::Vec2 position, rt::Vec2 size, rt::Color color, float radius);
rt::Image& make_gradient(rt::SceneObject& parent, std::string name, rt::Vec2 position, rt::Vec2 size, rt::Color top, rt::Color bottom);
rt::Image& make_picture(rt::SceneObject& parent, std::string name, rt::Vec2 position, rt::Vec2 size, rt::PictureRef picture);

rt::Text& make_text(rt::SceneObject& parent, std::string name, rt::Vec2 position, rt::Vec2 size, std::string text, TextStyle style = {});

// A rounded button with a centred label; the button object is named `name` (by convention the
// handler it calls) and its label child "Label".
rt::Button& make_button(rt::SceneObject& parent, std::string name, rt::Vec2 position, rt::Vec2 size, rt::Color background,
    std::string label, TextStyle style, std::function<void()> on_click);

// A one-line text field on a background; the field shows its text in a child "Text" and a dimmed
// placeholder child "Placeholder" while empty.
rt::InputField& make_input_field(rt::SceneObject& parent, std::string name, rt::Vec2 position, rt::Vec2 size, std::string placeholder,
    TextStyle style, rt::Color background);

// Lays `object` (and what it looks after) out for the canvas's shape with `rule`: at once, and
// again whenever the shape changes (see rt::Layout). A rule places things in the canvas units of
// the shape it is given; whatever a clip moves is placed by replacing the clip
// (rt::Animator::replace_clip), since a clip writes its values every frame.
rt::Layout& add_layout(rt::SceneObject& object, rt::Layout::Rule rule);

// Where the origin of an object's parent sits on the canvas, for fill_canvas().
enum class ParentOrigin { CanvasCorner, CanvasCentre };
// Keeps `object` as large as the canvas and over all of it (a background, the dimming, a view),
// whatever its shape: centred on the canvas centre in a parent whose origin is the canvas's
// bottom-left corner, or on the parent's origin in one centred on the canvas.
rt::Layout& fill_canvas(rt::SceneObject& object, ParentOrigin);

// The largest uniform scale at which `content` fits in `box`.
float fit_scale(rt::Vec2 content, rt::Vec2 box);

// An invisible area that reports presses: a fully transparent image that catches the pointer.
rt::PointerHandler& make_touch_area(rt::SceneObject& parent, std::string name, rt::Vec2 position, rt::Vec2 size,
    std::function<void()> on_down);

// Clip builders for common motions. `path` is "" for the animator's own object or a child path.
namespace clips {

rt::Track track(std::string path, rt::TrackProperty, rt::Ease = rt::Ease::Linear);
rt::Keyframe vec_key(float time, rt::Vec3 value);
rt::Keyframe color_key(float time, rt::Color value);
rt::Keyframe flag_key(float time, bool value);

// A clip that holds one pose: the given tracks with a single key each.
rt::AnimationClip pose(std::vector<rt::Track> tracks);
rt::AnimationClip fade(std::string path, rt::Color from, rt::Color to, float seconds,
    rt::TrackProperty property = rt::TrackProperty::ImageColor);
// Fades to `off` and back `times` times over `seconds`, ending on `on`.
rt::AnimationClip blink(std::string path, rt::Color on, rt::Color off, float seconds, int times,
    rt::TrackProperty property = rt::TrackProperty::TextColor);
rt::AnimationClip slide(std::string path, rt::Vec3 from, rt::Vec3 to, float seconds, rt::Ease = rt::Ease::InOut);
// Rotation about the horizontal axis, in degrees (0 is flat on the screen, 90 edge-on).
rt::AnimationClip flip_x(std::string path, float from_degrees, float to_degrees, float seconds, rt::Ease = rt::Ease::In);
// Vertical or uniform scale from 0 to 1 and back; the state a closed dialog leaves is a scale of 0.
rt::AnimationClip scale_open(std::string path, float seconds, rt::Vec3 closed = { 0, 0, 1 });
rt::AnimationClip scale_close(std::string path, float seconds, rt::Vec3 closed = { 0, 0, 1 });

// Appends the tracks of `other` to `clip` (to run two motions in one state); the length is the longer.
rt::AnimationClip& combine(rt::AnimationClip& clip, rt::AnimationClip const& other);

}

}

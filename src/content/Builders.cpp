/*
 * Builds scene objects and animation clips from short descriptions. The object builders stack:
 * make_object adds a child with a place and size, make_image gives it an Image, and the shaped
 * variants, buttons, fields and touch areas extend that same object. The clip builders wrap keyed
 * tracks, and combine joins their results so several parts can move in one clip.
 */
#include "content/Builders.h"

#include <algorithm>

namespace content {

// The position is local to the parent and, with the pivot at one half on both axes, marks the
// object's centre: a width of 200 at x 50 spans -50 to 150.
rt::SceneObject& make_object(rt::SceneObject& parent, std::string name, rt::Vec2 position, rt::Vec2 size)
{
    auto& o = parent.add_child(std::move(name));
    o.transform().set_local_position({ position.x, position.y, 0 });
    o.set_rect({ size.x, size.y, { 0.5f, 0.5f } });
    return o;
}

rt::Image& make_image(rt::SceneObject& parent, std::string name, rt::Vec2 position, rt::Vec2 size, rt::Color color)
{
    auto& image = make_object(parent, std::move(name), position, size).add_component<rt::Image>();
    image.set_color(color);
    return image;
}

rt::Image& make_rounded(rt::SceneObject& parent, std::string name, rt::Vec2 position, rt::Vec2 size, rt::Color color, float radius)
{
    auto& image = make_image(parent, std::move(name), position, size, color);
    image.set_shape(rt::ImageShape::RoundedRect);
    image.set_corner_radius(radius);
    return image;
}

// The top colour goes in as the image's own colour; only the bottom one is set separately.
rt::Image& make_gradient(rt::SceneObject& parent, std::string name, rt::Vec2 position, rt::Vec2 size, rt::Color top, rt::Color bottom)
{
    auto& image = make_image(parent, std::move(name), position, size, top);
    image.set_shape(rt::ImageShape::VerticalGradient);
    image.set_gradient_bottom(bottom);
    return image;
}

rt::Image& make_picture(rt::SceneObject& parent, std::string name, rt::Vec2 position, rt::Vec2 size, rt::PictureRef picture)
{
    auto& image = make_image(parent, std::move(name), position, size, { 1, 1, 1, 1 });
    image.set_shape(rt::ImageShape::Picture);
    image.set_picture(std::move(picture));
    return image;
}

rt::Text& make_text(rt::SceneObject& parent, std::string name, rt::Vec2 position, rt::Vec2 size, std::string text, TextStyle style)
{
    auto& label = make_object(parent, std::move(name), position, size).add_component<rt::Text>();
    label.set_text(std::move(text));
    label.set_font_size(style.size);
    label.set_color(style.color);
    label.set_alignment(style.align);
    label.set_weight(style.weight);
    return label;
}

rt::Button& make_button(rt::SceneObject& parent, std::string name, rt::Vec2 position, rt::Vec2 size, rt::Color background,
    std::string label, TextStyle style, std::function<void()> on_click)
{
    // The corner radius is a quarter of the shorter side, so a 300 by 80 button gets 20.
    auto& image = make_rounded(parent, std::move(name), position, size, background, std::min(size.x, size.y) * 0.25f);
    auto& object = image.object();
    make_text(object, "Label", {}, size, std::move(label), style);
    // The Button shares the object with its background image, while the label is a child of the
    // same size.
    auto& button = object.add_component<rt::Button>();
    button.on_click = std::move(on_click);
    return button;
}

// Builds the background first, then two children of equal size for the hint and the typed text,
// and last the field that is pointed at both. The corner radius is a fifth of the shorter side, 18
// for a 400 by 90 field.
rt::InputField& make_input_field(rt::SceneObject& parent, std::string name, rt::Vec2 position, rt::Vec2 size, std::string placeholder,
    TextStyle style, rt::Color background)
{
    auto& image = make_rounded(parent, std::move(name), position, size, background, std::min(size.x, size.y) * 0.2f);
    auto& object = image.object();
    TextStyle dim = style;
    // The hint keeps the text's colour at 45 per cent of its alpha, so 0.8 becomes 0.36 and an
    // already faint style stays fainter still.
    dim.color = style.color.with_alpha(style.color.a * 0.45f);
    auto& hint = make_text(object, "Placeholder", {}, size, std::move(placeholder), dim);
    auto& text = make_text(object, "Text", {}, size, "", style);
    auto& field = object.add_component<rt::InputField>();
    field.text_component = text;
    field.placeholder = hint.object();
    return field;
}

rt::Layout& add_layout(rt::SceneObject& object, rt::Layout::Rule rule)
{
    auto& layout = object.add_component<rt::Layout>();
    layout.set_rule(std::move(rule));
    return layout;
}

rt::Layout& fill_canvas(rt::SceneObject& object, ParentOrigin origin)
{
    // The rule holds the object by reference, which works because the layout is a component of
    // that same object. Depth is carried over from the current position.
    return add_layout(object, [&object, origin](rt::Shape const& shape) {
        rt::Vec2 at = origin == ParentOrigin::CanvasCorner ? shape.centre() : rt::Vec2 {};
        object.transform().set_local_position({ at.x, at.y, object.transform().local_position().z });
        // The rect is copied before its width and height change, so the object's other rect
        // settings survive.
        auto rect = object.rect();
        rect.width = shape.width();
        rect.height = shape.height();
        object.set_rect(rect);
    });
}

// Gives the largest uniform scale at which the content fits the box: 200 by 100 in 300 by 300
// yields the smaller of 1.5 and 3, so 1.5. Content without width or height gets 1, which avoids a
// division by zero.
float fit_scale(rt::Vec2 content, rt::Vec2 box)
{
    if (content.x <= 0 || content.y <= 0)
        return 1;
    return std::min(box.x / content.x, box.y / content.y);
}

rt::PointerHandler& make_touch_area(rt::SceneObject& parent, std::string name, rt::Vec2 position, rt::Vec2 size,
    std::function<void()> on_down)
{
    // The image has zero alpha: it gives the area its place and size without showing a colour.
    auto& image = make_image(parent, std::move(name), position, size, { 0, 0, 0, 0 });
    auto& handler = image.object().add_component<rt::PointerHandler>();
    handler.on_down = std::move(on_down);
    return handler;
}

namespace clips {

rt::Track track(std::string path, rt::TrackProperty property, rt::Ease ease)
{
    rt::Track t;
    t.path = std::move(path);
    t.property = property;
    t.ease = ease;
    return t;
}

// Each key builder fills one value beside the time, so it must match the track's property: vec for
// position, rotation and scale, color for colours, flag for on and off.
rt::Keyframe vec_key(float time, rt::Vec3 value)
{
    rt::Keyframe k;
    k.time = time;
    k.vec = value;
    return k;
}

rt::Keyframe color_key(float time, rt::Color value)
{
    rt::Keyframe k;
    k.time = time;
    k.color = value;
    return k;
}

rt::Keyframe flag_key(float time, bool value)
{
    rt::Keyframe k;
    k.time = time;
    k.flag = value;
    return k;
}

// A clip of zero length holds a fixed state rather than a movement; the caller supplies the keys
// in the tracks.
rt::AnimationClip pose(std::vector<rt::Track> tracks)
{
    rt::AnimationClip clip;
    clip.length = 0;
    clip.tracks = std::move(tracks);
    return clip;
}

// Wraps one track, however many keys it has; blink passes more than two. The length is given
// separately and should equal the last key's time.
static rt::AnimationClip two_keys(rt::Track t, float seconds)
{
    rt::AnimationClip clip;
    clip.length = seconds;
    clip.tracks.push_back(std::move(t));
    return clip;
}

rt::AnimationClip fade(std::string path, rt::Color from, rt::Color to, float seconds, rt::TrackProperty property)
{
    auto t = track(std::move(path), property, rt::Ease::InOut);
    t.keys = { color_key(0, from), color_key(seconds, to) };
    return two_keys(std::move(t), seconds);
}

// Starts and ends on the first colour. Two blinks in 1 second make a step of 0.25, with keys on at
// 0, off at 0.25, on at 0.5, off at 0.75 and on at 1.
rt::AnimationClip blink(std::string path, rt::Color on, rt::Color off, float seconds, int times, rt::TrackProperty property)
{
    auto t = track(std::move(path), property, rt::Ease::InOut);
    // At least one blink is made, since zero would divide by zero in the step below.
    times = std::max(1, times);
    float step = seconds / static_cast<float>(times * 2);
    t.keys.push_back(color_key(0, on));
    for (int i = 0; i < times; ++i) {
        t.keys.push_back(color_key(step * static_cast<float>(2 * i + 1), off));
        t.keys.push_back(color_key(step * static_cast<float>(2 * i + 2), on));
    }
    return two_keys(std::move(t), seconds);
}

rt::AnimationClip slide(std::string path, rt::Vec3 from, rt::Vec3 to, float seconds, rt::Ease ease)
{
    auto t = track(std::move(path), rt::TrackProperty::Position, ease);
    t.keys = { vec_key(0, from), vec_key(seconds, to) };
    return two_keys(std::move(t), seconds);
}

rt::AnimationClip flip_x(std::string path, float from_degrees, float to_degrees, float seconds, rt::Ease ease)
{
    auto t = track(std::move(path), rt::TrackProperty::Rotation, ease);
    // Both keys also hold y and z at 0, so the track describes a turn about x alone.
    t.keys = { vec_key(0, { from_degrees, 0, 0 }), vec_key(seconds, { to_degrees, 0, 0 }) };
    return two_keys(std::move(t), seconds);
}

// Opening ends at scale 1 on all axes and scale_close starts there, so the pair suits objects that
// rest at full scale. The same closed value in both makes them meet at the other end too.
rt::AnimationClip scale_open(std::string path, float seconds, rt::Vec3 closed)
{
    auto t = track(std::move(path), rt::TrackProperty::Scale, rt::Ease::Out);
    t.keys = { vec_key(0, closed), vec_key(seconds, { 1, 1, 1 }) };
    return two_keys(std::move(t), seconds);
}

rt::AnimationClip scale_close(std::string path, float seconds, rt::Vec3 closed)
{
    auto t = track(std::move(path), rt::TrackProperty::Scale, rt::Ease::In);
    t.keys = { vec_key(0, { 1, 1, 1 }), vec_key(seconds, closed) };
    return two_keys(std::move(t), seconds);
}

// Adds the other clip's tracks to the first and returns the first, so calls can be chained. Key
// times stay as they are: joining 0.3 and 0.5 seconds gives 0.5, and the shorter part finishes
// early. The two must be different clips, because a vector cannot insert its own range into
// itself.
rt::AnimationClip& combine(rt::AnimationClip& clip, rt::AnimationClip const& other)
{
    clip.tracks.insert(clip.tracks.end(), other.tracks.begin(), other.tracks.end());
    clip.length = std::max(clip.length, other.length);
    return clip;
}

}

}

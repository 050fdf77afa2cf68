/*
 * Plays keyframed clips on an object and its descendants. Adding a state resolves each track's
 * path to a bound target, so playing needs no lookup by path. A play call only records a request
 * on a layer; advance() turns it into the current state, moves that layer's time and samples the
 * clip through its bindings. Layers are sampled in index order, so where two write the same
 * property, the later layer's value stands.
 */
#include "runtime/anim/Animator.h"

#include "runtime/log/Log.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace rt {

int Animator::add_layer(std::string name)
{
    m_layers.push_back({});
    m_layers.back().name = std::move(name);
    return static_cast<int>(m_layers.size()) - 1;
}

namespace {

// "Canvas/Board1/Blue/Card 14": the object's place in the scene, for messages.
std::string path_of(SceneObject const& o)
{
    return o.parent() ? path_of(*o.parent()) + "/" + o.name() : o.name();
}

char const* property_name(TrackProperty property)
{
    switch (property) {
    case TrackProperty::Position:
        return "Position";
    case TrackProperty::Rotation:
        return "Rotation";
    case TrackProperty::Scale:
        return "Scale";
    case TrackProperty::Active:
        return "Active";
    case TrackProperty::ImageColor:
        return "ImageColor";
    case TrackProperty::TextColor:
        return "TextColor";
    case TrackProperty::TextAlpha:
        return "TextAlpha";
    case TrackProperty::Picture:
        return "Picture";
    }
    return "?";
}

enum class Needs { Object, Image, Text };

// bind() looks up a track's component by this answer, and apply_track() later casts that component
// without a check. A property moved to another group here needs its case in apply_track() changed
// with it.
Needs needs(TrackProperty property)
{
    switch (property) {
    case TrackProperty::ImageColor:
    case TrackProperty::Picture:
        return Needs::Image;
    case TrackProperty::TextColor:
    case TrackProperty::TextAlpha:
        return Needs::Text;
    case TrackProperty::Position:
    case TrackProperty::Rotation:
    case TrackProperty::Scale:
    case TrackProperty::Active:
        break;
    }
    return Needs::Object;
}

}

// Returns only a complete list. A bad track throws before add_state() or replace_clip() has stored
// anything, so the animator's layers stay as they were.
std::vector<Animator::Binding> Animator::bind(std::string_view state, AnimationClip const& clip)
{
    auto fail = [&](Track const& track, std::string const& what) {
        return ProgrammingError("animator on \"" + path_of(object()) + "\", state \"" + std::string(state) + "\": track path \""
            + track.path + "\" (" + property_name(track.property) + ") " + what);
    };
    std::vector<Binding> bindings;
    bindings.reserve(clip.tracks.size());
    for (auto const& track : clip.tracks) {
        SceneObject* target = track.path.empty() ? &object() : object().find(track.path);
        if (!target)
            throw fail(track, "names no object under it");
        Binding binding { *target, {} };
        switch (needs(track.property)) {
        case Needs::Image:
            if (auto* image = target->get_component<Image>(); image)
                binding.component = *image;
            else
                throw fail(track, "has no Image");
            break;
        case Needs::Text:
            if (auto* text = target->get_component<Text>(); text)
                binding.component = *text;
            else
                throw fail(track, "has no Text");
            break;
        case Needs::Object:
            break;
        }
        bindings.push_back(std::move(binding));
    }
    return bindings;
}

void Animator::add_state(std::string name, std::shared_ptr<AnimationClip const> clip, int layer)
{
    if (!clip)
        throw ProgrammingError("animator on \"" + path_of(object()) + "\": state \"" + name + "\" has no clip");
    auto bindings = bind(name, *clip);
    // Fills the gap up to the wanted index: layer 2 on an animator with no layers makes "Base",
    // "Layer 1" and "Layer 2".
    while (static_cast<int>(m_layers.size()) <= layer)
        add_layer(m_layers.empty() ? "Base" : "Layer " + std::to_string(m_layers.size()));
    m_layers[static_cast<std::size_t>(layer)].states.push_back({ std::move(name), std::move(clip), std::move(bindings) });
}

// Only records the choice, which on_enable() applies; a default set while the animator is already
// enabled does not change what plays now. A layer index that does not exist throws
// std::out_of_range from at(), not ProgrammingError.
void Animator::set_default_state(std::string_view name, int layer, DefaultStart start)
{
    auto& l = m_layers.at(static_cast<std::size_t>(layer));
    for (std::size_t i = 0; i < l.states.size(); ++i) {
        if (l.states[i].name == name) {
            l.default_state = static_cast<int>(i);
            l.default_start = start;
            return;
        }
    }
    throw ProgrammingError("animator has no state \"" + std::string(name) + "\" to make the default");
}

void Animator::replace_clip(std::string_view state, std::shared_ptr<AnimationClip const> clip)
{
    if (!clip)
        throw ProgrammingError("animator on \"" + path_of(object()) + "\": state \"" + std::string(state) + "\" has no clip");
    auto [layer, index] = locate(state);
    if (layer < 0)
        throw ProgrammingError("animator on \"" + path_of(object()) + "\" has no state \"" + std::string(state) + "\"");
    // Bound before the state is touched, so a throw leaves the old clip with its old bindings. The
    // two must change together, because sample() pairs tracks and bindings by index.
    auto bindings = bind(state, *clip);
    auto& s = m_layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(index)];
    s.clip = std::move(clip);
    s.bindings = std::move(bindings);
}

// The first match in layer order wins. A name used in two layers always means the earlier one
// here, and the later one can be reached only as its own layer's default state. { -1, -1 } means
// no layer has it.
std::pair<int, int> Animator::locate(std::string_view state) const
{
    for (std::size_t l = 0; l < m_layers.size(); ++l) {
        auto const& states = m_layers[l].states;
        for (std::size_t s = 0; s < states.size(); ++s) {
            if (states[s].name == state)
                return { static_cast<int>(l), static_cast<int>(s) };
        }
    }
    return { -1, -1 };
}

bool Animator::has_state(std::string_view state) const { return locate(state).first >= 0; }

void Animator::request(std::string_view state, Restart restart)
{
    // Looked up before the activity check, so an unknown name throws even when the animator is off
    // and would ignore the request.
    auto [layer, index] = locate(state);
    if (layer < 0)
        throw ProgrammingError("animator on \"" + object().name() + "\" has no state \"" + std::string(state) + "\"");
    // An animator that is not running ignores requests; it restarts at its default state when it
    // becomes active again.
    if (!is_active_and_enabled())
        return;
    auto& l = m_layers[static_cast<std::size_t>(layer)];
    l.request = index;
    // Overwritten together with the index: play_from_start() followed by play() of the same state
    // in one frame no longer restarts it.
    l.request_restart = restart == Restart::Yes;
}

void Animator::play(std::string_view state) { request(state, Restart::No); }
void Animator::play_from_start(std::string_view state) { request(state, Restart::Yes); }

std::string Animator::current_state(int layer) const
{
    auto const& l = m_layers.at(static_cast<std::size_t>(layer));
    // A waiting request counts as the layer's state before it is applied. Right after play(), this
    // names the new state while state_time() and normalized_time() still describe the old one.
    int index = l.request.value_or(l.current);
    return index >= 0 ? l.states[static_cast<std::size_t>(index)].name : std::string();
}

float Animator::state_time(int layer) const { return m_layers.at(static_cast<std::size_t>(layer)).time; }

float Animator::normalized_time(int layer) const
{
    auto const& l = m_layers.at(static_cast<std::size_t>(layer));
    if (l.current < 0)
        return 0;
    float length = l.states[static_cast<std::size_t>(l.current)].clip->length;
    // Neither wrapped nor clamped: a clip of length 2 at time 5 gives 2.5, looping or not. A clip
    // of no length counts as finished.
    return length > 0 ? l.time / length : 1.0f;
}

bool Animator::is_playing(std::string_view state) const
{
    // A finished clip that holds its last frame still counts as playing, as does a state that has
    // only been requested.
    for (std::size_t i = 0; i < m_layers.size(); ++i) {
        if (current_state(static_cast<int>(i)) == state)
            return true;
    }
    return false;
}

// A request that stands already was made while the object was active in the hierarchy, before this
// enable ran (a parent's enable asking a child to play): it is kept and wins over the default
// state at the next advance.
void Animator::on_enable()
{
    // A layer without a default keeps the state and time it had before it was disabled, and the
    // second loop samples it there.
    for (auto& l : m_layers) {
        if (l.default_state >= 0) {
            l.current = l.default_state;
            l.time = l.default_start == DefaultStart::AtEnd ? l.states[static_cast<std::size_t>(l.current)].clip->length : 0;
        }
    }
    for (auto& l : m_layers) {
        if (l.current >= 0)
            sample(l);
    }
}

void Animator::on_disable()
{
    // A request left standing would win over the default state at the first advance after the next
    // enable.
    for (auto& l : m_layers)
        l.request.reset();
}

void Animator::advance(Badge<Scene>, float dt)
{
    for (auto& l : m_layers) {
        if (l.request) {
            // Asking each frame for the state that already plays just lets its time run on. A new
            // or restarted state begins at 0 without adding dt, so its first frame is shown
            // exactly.
            bool same = *l.request == l.current;
            if (!same || l.request_restart) {
                l.current = *l.request;
                l.time = 0;
            } else {
                l.time += dt;
            }
            l.request.reset();
        } else if (l.current >= 0) {
            l.time += dt;
        }
    }
    // Sampling waits until every layer's request and time are settled, so the early return below
    // skips only the writing of values and leaves no layer's time behind.
    for (auto& l : m_layers) {
        if (l.current >= 0)
            sample(l);
        if (!is_active_and_enabled())
            return; // a clip switched its own object off
    }
}

void Animator::sample(Layer const& l)
{
    auto const& state = l.states[static_cast<std::size_t>(l.current)];
    auto const& clip = *state.clip;
    // Only this copy is wrapped or clamped; the layer's own time keeps growing. At time 5 a clip
    // of length 2 is sampled at 1 if it loops and at 2 if it does not. A clip of no length uses
    // the raw time, as fmod by zero would give NaN.
    float t = l.time;
    if (clip.length > 0) {
        if (clip.loop)
            t = std::fmod(t, clip.length);
        else
            t = std::min(t, clip.length);
    }
    for (std::size_t i = 0; i < clip.tracks.size(); ++i)
        apply_track(clip.tracks[i], state.bindings[i], t);
}

// Maps progress between two keys, from 0 to 1, to the share of the later key. At u = 0.25, In
// gives 0.0625, Out 0.4375 and InOut 0.15625. Step stays at 0, so the earlier key holds until the
// next key's time is reached.
static float eased(Ease ease, float u)
{
    switch (ease) {
    case Ease::Linear:
        return u;
    case Ease::In:
        return u * u;
    case Ease::Out:
        return 1 - (1 - u) * (1 - u);
    case Ease::InOut:
        return u * u * (3 - 2 * u);
    case Ease::Step:
        return 0;
    }
    return u;
}

void Animator::apply_track(Track const& track, Binding const& binding, float t)
{
    if (track.keys.empty())
        return;
    // Bound when the state was added; only a target destroyed since can be missing here.
    SceneObject* target = binding.object.try_get();
    if (!target || (needs(track.property) != Needs::Object && !binding.component))
        throw MissingReference("\"" + track.path + "\" (" + property_name(track.property) + " track of the animator on \"" + object().name() + "\")");

    // The segment [a, b] holding t; before the first key or after the last, that key alone.
    auto const& keys = track.keys;
    std::size_t b = 0;
    // Stops at the first key later than t. With keys at 0, 1 and 3 and t = 2, b is 2, so the
    // segment runs from 1 to 3 and u is 0.5 before easing. This relies on keys sorted by time; of
    // two keys at the same time the later in the list wins, which makes an instant jump.
    while (b < keys.size() && keys[b].time <= t)
        ++b;
    Keyframe const& ka = keys[b == 0 ? 0 : b - 1];
    Keyframe const& kb = keys[b < keys.size() ? b : keys.size() - 1];
    float u = 0;
    if (&ka != &kb && kb.time > ka.time)
        u = eased(track.ease, (t - ka.time) / (kb.time - ka.time));
    if (b == 0)
        u = 0;

    switch (track.property) {
    case TrackProperty::Position:
        target->transform().set_local_position(lerp(ka.vec, kb.vec, u));
        break;
    case TrackProperty::Rotation:
        target->transform().set_local_euler_angles(lerp(ka.vec, kb.vec, u));
        break;
    case TrackProperty::Scale:
        target->transform().set_local_scale(lerp(ka.vec, kb.vec, u));
        break;
    case TrackProperty::Active:
        // This may switch off the animator's own object in mid-clip. sample() still applies the
        // clip's remaining tracks, and advance() stops after that layer.
        target->set_active(ka.flag);
        break;
    case TrackProperty::ImageColor:
        static_cast<Image&>(binding.component.get()).set_color(lerp(ka.color, kb.color, u));
        break;
    case TrackProperty::TextColor:
        static_cast<Text&>(binding.component.get()).set_color(lerp(ka.color, kb.color, u));
        break;
    case TrackProperty::TextAlpha: {
        auto& text = static_cast<Text&>(binding.component.get());
        text.set_color(text.color().with_alpha(lerp(ka.color.a, kb.color.a, u)));
        break;
    }
    case TrackProperty::Picture:
        static_cast<Image&>(binding.component.get()).set_picture(ka.picture);
        break;
    }
}

}

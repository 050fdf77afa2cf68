#pragma once

#include "runtime/anim/AnimationClip.h"
#include "runtime/scene/Badge.h"
#include "runtime/scene/Component.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class Scene;
class SceneObject;

// Plays named states, grouped in layers; each state is a clip. play() picks the first layer that has
// the state and keeps the time if that state is already playing; play_from_start() restarts it at
// normalised time 0. Requests are applied when the animators advance (after the frame's updates,
// deferred calls and sequences); a later request for a layer in the same frame wins. The clip then
// writes its values every frame, so a finished clip holds its last frame and the values it sets are
// real transform, colour and activity values.
//
// When the animator's object becomes active again, every layer restarts at its default state (if it
// has one) and that state's first frame is applied at once. A request made between the object
// becoming active and this enable (by a parent's enable, which runs first) is kept.
//
// Clips are immutable and shared: content builds a clip once and hands the same clip to every
// animator that plays it. A state's tracks are bound to their targets when the state is added, so
// the objects a clip names must exist by then; a wrong path is a content mistake and fails at once.
// Where a layer's default state starts when the animator is enabled: at its first frame, or at its
// last, as if it had just finished (a dialog's close clip as its default rests closed, and asking it
// to close again changes nothing).
enum class DefaultStart { AtBeginning, AtEnd };

class Animator : public ComponentOf<Animator> {
public:
    int add_layer(std::string name);
    // Adds a state playing `clip` and binds each track to the object at its path (the animator's
    // object for "") and to the Image or Text its property writes. Throws ProgrammingError naming
    // the animator's object, the state and the path when an object or a needed component is
    // missing; a target destroyed later is a MissingReference when the state next plays.
    void add_state(std::string name, std::shared_ptr<AnimationClip const> clip, int layer = 0);
    void set_default_state(std::string_view name, int layer = 0, DefaultStart = DefaultStart::AtBeginning);
    // Gives an existing state a new clip, bound as add_state() binds one: what a layout rule does
    // when the canvas changes shape and the places a clip moves things to move with it. A state
    // that is playing keeps its time, so a motion under way goes on from where it was, towards
    // the new places, and a finished one holds the new clip's last frame from the next advance.
    // Throws ProgrammingError for a state this animator does not have.
    void replace_clip(std::string_view state, std::shared_ptr<AnimationClip const> clip);

    // Both throw ProgrammingError for a state this animator does not have.
    void play(std::string_view state);
    void play_from_start(std::string_view state);

    // Never throws. A caller whose state name is not a constant of the code (a state named after a
    // value read from the store, say) asks this first and treats a missing state as data to
    // handle, rather than letting play() throw.
    bool has_state(std::string_view state) const;
    // The state a layer shows (after this frame's requests are applied), or "".
    std::string current_state(int layer = 0) const;
    float state_time(int layer = 0) const;
    float normalized_time(int layer = 0) const;
    bool is_playing(std::string_view state) const;
    std::size_t layer_count() const { return m_layers.size(); }

    // Called by the scene once per frame for active animators.
    void advance(Badge<Scene>, float dt);

protected:
    void on_enable() override;
    void on_disable() override;

private:
    // What one track writes, found when its state was added. Only the component that the track's
    // property needs is bound (an Image or a Text); the others leave it empty.
    struct Binding {
        Ref<SceneObject> object;
        Ref<Component> component;
    };
    struct State {
        std::string name;
        std::shared_ptr<AnimationClip const> clip;
        std::vector<Binding> bindings; // one per track of the clip, in its order
    };
    struct Layer {
        std::string name;
        std::vector<State> states;
        int default_state { -1 };
        DefaultStart default_start { DefaultStart::AtBeginning };
        int current { -1 };
        float time { 0 };
        std::optional<int> request;
        bool request_restart { false };
    };
    enum class Restart { No, Yes };

    void request(std::string_view state, Restart);
    std::pair<int, int> locate(std::string_view state) const;
    std::vector<Binding> bind(std::string_view state, AnimationClip const&);
    void sample(Layer const&);
    void apply_track(Track const&, Binding const&, float t);

    std::vector<Layer> m_layers;
};

}

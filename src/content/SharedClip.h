#pragma once

#include "runtime/anim/AnimationClip.h"
#include "runtime/anim/Animator.h"

#include <memory>
#include <string>

namespace content {

// A clip built once and shared by every animator that plays it (the tiles of board 5 carry twenty
// states each). Animators take their states through add_shared, so a scene never builds a clip per
// animator.
using SharedClip = std::shared_ptr<rt::AnimationClip const>;

inline SharedClip share(rt::AnimationClip clip) { return std::make_shared<rt::AnimationClip const>(std::move(clip)); }

inline void add_shared(rt::Animator& animator, std::string name, SharedClip const& clip, int layer = 0)
{
    animator.add_state(std::move(name), clip, layer);
}

}

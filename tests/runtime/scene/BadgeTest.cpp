#include "runtime/Runtime.h"
#include "runtime/anim/Animator.h"
#include "runtime/scene/Badge.h"
#include "runtime/scene/Scene.h"
#include "runtime/time/StepSequence.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

// The scene's frame passes, registration and timed work take a badge that only their one caller
// can make; from anywhere else (this file included) they do not compile.
static_assert(!std::is_default_constructible_v<rt::Badge<rt::Runtime>>);
static_assert(!std::is_copy_constructible_v<rt::Badge<rt::Runtime>>);
// Each check is a template, so that an inaccessible call is a substitution failure, not an error.
template<typename S>
concept RunsFramePasses = requires(S& s) { s.run_late_updates({}); };
template<typename S>
concept ReleasesObjects = requires(S& s) { s.release_destroyed({}); };
template<typename S>
concept SchedulesInvokes = requires(S& s, rt::Component& c) { s.schedule_invoke({}, c, "A", 0.0f); };
template<typename S>
concept HearsHierarchy = requires(S& s, rt::SceneObject& o) { s.hierarchy_activated({}, o); };
template<typename A>
concept Advances = requires(A& a) { a.advance({}, 0.0f); };
template<typename Q>
concept Resumes = requires(Q& q) { q.resume({}); };
template<typename S>
concept Counts = requires(S const& s) { s.pending_invoke_count(); s.running_sequence_count(); };

static_assert(!RunsFramePasses<rt::Scene>);
static_assert(!ReleasesObjects<rt::Scene>);
static_assert(!SchedulesInvokes<rt::Scene>);
static_assert(!HearsHierarchy<rt::Scene>);
static_assert(!Advances<rt::Animator>);
static_assert(!Resumes<rt::StepSequence>);
// What stays public is the scene's own surface and its read-only counts.
static_assert(Counts<rt::Scene>);

TEST(Badge, OnlyTheNamedClassReachesTheSceneInternals)
{
    SUCCEED() << "checked at compile time";
}

}

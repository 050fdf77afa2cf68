// The main scene at rest: once start-up has played out (the loading sequence, the cover page's
// peel) and nobody touches it, nothing it draws changes, so the back end draws no frame. A
// component that set a drawn property every frame, or a deferred call that kept rescheduling
// itself and touched the scene, would show here as a revision that keeps moving.

#include "support/Settled.h"

#include "content/PagePeel.h"
#include "content/Scenes.h"
#include "core/Keys.h"
#include "core/Names.h"
#include "runtime/scene/Scene.h"
#include "runtime/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// Past the peel: it starts 1.9 s after the scene and takes 0.85 s; a little more for the last
// frames of whatever a view does as it is shown.
constexpr double kStartUpOver = 1.9 + content::PagePeel::kPeelSeconds + 0.5;
// How long the scene is then left alone: long enough for any timer of a few seconds to come due.
constexpr double kLeftAlone = 8;

struct RestCase {
    char const* what;
    int default_board; // 0: the first run, on an empty store
};

class MainSceneAtRest : public ::testing::TestWithParam<RestCase> {};

}

TEST_P(MainSceneAtRest, LeavesTheRevisionAlone)
{
    rt::TestRuntime tr;
    if (GetParam().default_board > 0) {
        tr.prefs().set_int(keys::HasPlayed, 1);
        tr.prefs().set_int(keys::DefaultBoard, GetParam().default_board);
    }
    content::register_scenes(tr.runtime().scenes());
    tr.runtime().load_scene_now(scenes::myscene);
    static_assert(kStartUpOver > support::kMainSceneSettled);
    tr.run_for(kStartUpOver);
    auto& scene = *tr.runtime().scene();
    ASSERT_FALSE(scene.find("CoverPage")->active_self()) << "the cover page is gone by now";

    std::uint64_t settled = scene.revision();
    for (double t = 0; t < kLeftAlone; t += 0.5) {
        tr.run_for(0.5);
        ASSERT_EQ(scene.revision(), settled) << "the scene changed " << t + 0.5 << " s after start-up ended";
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, MainSceneAtRest,
    ::testing::Values(RestCase { "first_run", 0 }, RestCase { "board_1", 1 }, RestCase { "board_2", 2 }, RestCase { "board_3", 3 },
        RestCase { "board_4", 4 }, RestCase { "board_5", 5 }),
    [](auto const& info) { return std::string(info.param.what); });

// The main scene at rest: once start-up has played out (the loading sequence, the cover page's
// peel) and nobody touches it, nothing it draws changes, so the back end draws no frame. A
// component that set a drawn property every frame, or a deferred call that kept rescheduling
// itself and touched the scene, would show here as a revision that keeps moving. Left alone, the
// app also slows to 5 frames a second 9 to 11 s after start-up, as after a touch; the frame in
// which it switches its components off is the one that may move the revision.

#include "support/Settled.h"

#include "content/startup/PagePeel.h"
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
constexpr double kStartUpOver = 1.9 + content::LoadingPage::kPeelSeconds + 0.5;
// How long the scene is then left alone: long enough for any timer of a few seconds to come due,
// and for the frame rate to drop.
constexpr double kLeftAlone = 14;
// The idle checks run every 2 s from the scene's start, the first lowering 9 s after it.
constexpr double kSlowFrom = 9;
constexpr double kSlowBy = 11;
constexpr int kSlow = 5;

struct RestCase {
    char const* what;
    int default_board; // 0: the first run, on an empty store
};

class MainSceneAtRest : public ::testing::TestWithParam<RestCase> {};

}

TEST_P(MainSceneAtRest, LeavesTheRevisionAloneAndSlowsDown)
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
    double slowed = -1;
    while (tr.now() < kStartUpOver + kLeftAlone) {
        int rate = tr.clock().target_frame_rate();
        tr.frame();
        bool slowing = rate != kSlow && tr.clock().target_frame_rate() == kSlow;
        if (slowing) {
            slowed = tr.now();
        } else {
            ASSERT_EQ(scene.revision(), settled) << "the scene changed " << tr.now() << " s after the start";
        }
        settled = scene.revision();
    }
    EXPECT_EQ(tr.clock().target_frame_rate(), kSlow);
    EXPECT_GT(slowed, kSlowFrom);
    EXPECT_LE(slowed, kSlowBy + 0.25);
}

INSTANTIATE_TEST_SUITE_P(Boards, MainSceneAtRest,
    ::testing::Values(RestCase { "first_run", 0 }, RestCase { "board_1", 1 }, RestCase { "board_2", 2 }, RestCase { "board_3", 3 },
        RestCase { "board_4", 4 }, RestCase { "board_5", 5 }),
    [](auto const& info) { return std::string(info.param.what); });

/*
 * Checks the synthesised clips as raw samples, and how a source without a device reports names it
 * does not know.
 */
#include "backend/sdl/services/AudioSourceSdl.h"
#include "runtime/log/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using backend::AudioSourceSdl;

TEST(AudioSourceSdl, SynthesisesEveryClipAsAShortSoundWithoutClicks)
{
    for (auto const& name : AudioSourceSdl::clip_names()) {
        SCOPED_TRACE(name);
        auto samples = AudioSourceSdl::synthesize(name, AudioSourceSdl::kSampleRate);
        // ASSERT, because front() and back() below are undefined on an empty container.
        ASSERT_FALSE(samples.empty());
        EXPECT_LT(samples.size(), static_cast<std::size_t>(2 * AudioSourceSdl::kSampleRate));
        int peak = 0;
        for (auto s : samples)
            peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_GT(peak, 8000); // audible
        // Starts and ends near silence, so playing it does not pop.
        EXPECT_LT(std::abs(samples.front()), 500);
        EXPECT_LT(std::abs(samples.back()), 500);
    }
    EXPECT_TRUE(AudioSourceSdl::synthesize("fanfare", AudioSourceSdl::kSampleRate).empty());
}

TEST(AudioSourceSdl, ASilentSourceStillNamesUnknownClipsOnce)
{
    rt::LogCapture log;
    AudioSourceSdl audio(AudioSourceSdl::Output::Silent);
    EXPECT_FALSE(audio.has_device());
    audio.play("beep");
    audio.play("fanfare");
    audio.play("fanfare");
    // "beep" is known and logs nothing, and the second "fanfare" is not reported again, so three
    // plays leave one line.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("no sound named \"fanfare\""));
}

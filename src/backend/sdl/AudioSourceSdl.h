#pragma once

#include "runtime/services/AudioSource.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

struct Mix_Chunk;

namespace backend {

// Sound through SDL_mixer. The app's clips are synthesised at start, so no sound file ships:
// "beep" (a short 1 kHz tone), "tick" (a shorter, higher click) and "buzzer" (the end of a timer).
// The device opens in open_device(), which the program calls once its first frame is on screen:
// probing the sound system can take a good part of a second and nothing sounds before then.
// Without an audio device (headless runs, CI, a machine without sound) it logs once and plays
// nothing; unknown clip names are logged once each either way.
class AudioSourceSdl final : public rt::AudioSource {
public:
    enum class Output { Device, Silent };
    static constexpr int kSampleRate = 44100;

    explicit AudioSourceSdl(Output);
    ~AudioSourceSdl() override;
    AudioSourceSdl(AudioSourceSdl const&) = delete;
    AudioSourceSdl& operator=(AudioSourceSdl const&) = delete;

    void open_device();
    void play(std::string_view clip) override;
    bool has_device() const { return m_open; }

    // The mono 16-bit samples of a clip at `sample_rate`; empty for a name that is not a clip.
    static std::vector<std::int16_t> synthesize(std::string_view clip, int sample_rate);
    static std::vector<std::string> clip_names();

private:
    Output m_output;
    bool m_open { false };
    std::map<std::string, std::vector<std::int16_t>, std::less<>> m_samples;
    std::map<std::string, Mix_Chunk*, std::less<>> m_chunks;
    std::set<std::string, std::less<>> m_reported_unknown;
};

}

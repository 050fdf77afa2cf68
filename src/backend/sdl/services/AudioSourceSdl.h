#pragma once

#include "runtime/services/AudioSource.h"

#include <SDL_audio.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace backend {

// Sound through SDL's own audio: a device whose callback mixes the clips that are playing (each
// play() adds a voice, so sounds overlap). The app's clips are synthesised at start, so no sound
// file ships and no sound library is needed:
// "beep" (a short 1 kHz tone), "tick" (a shorter, higher click) and "buzzer" (the end of board
// 4's match time).
// The sound system is probed in open_device(), which the program calls once its first frame is on
// screen: probing can take a good part of a second and nothing sounds before then. The device
// itself is open only while sounds play: play() opens it and release_if_idle(), called every frame,
// closes it after a few quiet seconds, so an idle app has no audio thread waking it up.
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

    static constexpr std::uint64_t kIdleCloseMs = 10000;

    void open_device();
    void play(std::string_view clip) override;
    void release_if_idle();
    bool has_device() const { return m_available; }
    bool device_open() const { return m_open; }

    // The mono 16-bit samples of a clip at `sample_rate`; empty for a name that is not a clip.
    static std::vector<std::int16_t> synthesize(std::string_view clip, int sample_rate);
    static std::vector<std::string> clip_names();

private:
    bool open_mixer();
    void close_mixer();
    bool playing();
    // The device's callback: sums the playing voices into `out` and drops the finished ones.
    static void mix(void* self, Uint8* out, int bytes);

    // A clip being played: its samples (owned by m_samples, filled once when the device is first
    // opened and never changed after) and how far it has got.
    struct Voice {
        std::vector<std::int16_t> const* samples;
        std::size_t position;
    };

    Output m_output;
    bool m_available { false };
    bool m_open { false };
    std::uint64_t m_last_play_ms { 0 };
    std::map<std::string, std::vector<std::int16_t>, std::less<>> m_samples;
    SDL_AudioDeviceID m_device { 0 };
    // Touched by the callback's thread: only with the device locked.
    std::vector<Voice> m_voices;
    std::set<std::string, std::less<>> m_reported_unknown;
};

}

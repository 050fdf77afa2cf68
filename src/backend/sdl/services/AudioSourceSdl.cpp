/*
 * Synthesises a fixed set of clips and mixes them into one mono 16-bit SDL stream. A successful
 * open_device() fills the sample table and then sets m_available; until then play() adds no voice.
 * play() opens the device if needed and appends a voice, which the callback mix() advances on
 * SDL's audio thread and removes once its samples run out. The voice list is shared by both
 * threads, so it is touched under the device lock or after the device is closed.
 */
#include "backend/sdl/services/AudioSourceSdl.h"

#include "core/Names.h"
#include "runtime/log/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace backend {

namespace {

// Amplitude envelope: linear rise and fall at the ends so the clip starts and stops without a click.
float envelope(float t, float length, float rise, float fall)
{
    // With the beep's 0.004 s rise, t = 0.002 gives 0.5, so the wave starts from zero.
    if (t < rise)
        return t / rise;
    // The floor of 0 matters for times past the end: the buzzer asks for times up to 0.4 with a
    // length of 0.34, and a negative factor would bring the sound back inverted.
    if (t > length - fall)
        return std::max(0.0f, (length - t) / fall);
    return 1.0f;
}

std::vector<std::int16_t> render(float seconds, int rate, auto sample)
{
    // The fraction is cut off: 0.09 s at 44100 gives 3969 samples.
    auto n = static_cast<std::size_t>(seconds * static_cast<float>(rate));
    std::vector<std::int16_t> out(n);
    for (std::size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(rate);
        // Clamping comes before scaling because a value beyond 16 bits would not survive the cast;
        // full scale is symmetric, -32767 to 32767.
        out[i] = static_cast<std::int16_t>(std::lround(std::clamp(sample(t), -1.0f, 1.0f) * 32767.0f));
    }
    return out;
}

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

}

std::vector<std::string> AudioSourceSdl::clip_names() { return { "beep", sounds::buzzer, "tick" }; }

std::vector<std::int16_t> AudioSourceSdl::synthesize(std::string_view clip, int rate)
{
    if (clip == "beep") {
        constexpr float kLength = 0.09f;
        return render(kLength, rate, [](float t) { return 0.5f * envelope(t, kLength, 0.004f, 0.02f) * std::sin(kTwoPi * 1000.0f * t); });
    }
    if (clip == "tick") {
        constexpr float kLength = 0.03f;
        return render(kLength, rate, [](float t) { return 0.45f * envelope(t, kLength, 0.002f, 0.02f) * std::sin(kTwoPi * 1600.0f * t); });
    }
    if (clip == sounds::buzzer) {
        // Three pulses of a low, slightly detuned band-limited square: harsh enough to be heard
        // over a crowd, without the aliasing of a true square wave.
        constexpr float kLength = 1.2f;
        // fmod restarts the time every 0.4 s, so 1.2 s holds three pulses, each 0.34 s of sound
        // and 0.06 s of silence. The odd harmonics 1 to 9, weighted 1/k, approximate a square; the
        // highest, 9 * 199 = 1791 Hz, is far below half of kSampleRate.
        return render(kLength, rate, [](float t) {
            float pulse = std::fmod(t, 0.4f);
            float gate = envelope(pulse, 0.34f, 0.01f, 0.04f) * (pulse < 0.34f ? 1.0f : 0.0f);
            float v = 0;
            for (int k = 1; k <= 9; k += 2)
                v += (std::sin(kTwoPi * 196.0f * static_cast<float>(k) * t) + std::sin(kTwoPi * 199.0f * static_cast<float>(k) * t))
                    / static_cast<float>(k);
            return 0.22f * gate * v;
        });
    }
    return {};
}

AudioSourceSdl::AudioSourceSdl(Output output)
    : m_output(output)
{
}

void AudioSourceSdl::open_device()
{
    if (m_output == Output::Silent || m_available)
        return;
    // Only one attempt: a machine without sound says so once.
    m_output = Output::Silent;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        rt::Log::info(std::string("no audio device (") + SDL_GetError() + "); sounds are off for this run");
        return;
    }
    if (!open_mixer()) {
        rt::Log::info(std::string("no audio device (") + SDL_GetError() + "); sounds are off for this run");
        // Undoes the successful init here, since the destructor quits the subsystem only when
        // m_available is set.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // The clips are synthesised here, after the first frame is on screen rather than before it,
    // and before any voice can point into them; a silent run never needs them.
    for (auto const& name : clip_names())
        m_samples[name] = synthesize(name, kSampleRate);
    m_available = true;
    // The opening was only a trial to learn whether a device exists; play() opens it again when
    // there is something to hear.
    close_mixer();
}

bool AudioSourceSdl::open_mixer()
{
    // No format changes allowed: SDL converts, so the synthesised samples always match.
    SDL_AudioSpec want {};
    want.freq = kSampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &AudioSourceSdl::mix;
    want.userdata = this;
    SDL_AudioSpec have {};
    m_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (m_device == 0)
        return false;
    m_open = true;
    // SDL opens a device paused, and the callback starts with this call.
    SDL_PauseAudioDevice(m_device, 0);
    return true;
}

void AudioSourceSdl::mix(void* self, Uint8* out, int bytes)
{
    auto& audio = *static_cast<AudioSourceSdl*>(self);
    auto* samples = reinterpret_cast<std::int16_t*>(out);
    std::size_t const count = static_cast<std::size_t>(bytes) / sizeof(std::int16_t);
    // Each sample is written even with no voice left, as SDL does not clear the buffer beforehand;
    // silence is the sum 0.
    for (std::size_t i = 0; i < count; ++i) {
        int sum = 0;
        for (auto& voice : audio.m_voices) {
            if (voice.position < voice.samples->size())
                sum += (*voice.samples)[voice.position++];
        }
        // Summing in int leaves room for overlaps: two voices at 20000 make 40000, which is held
        // at 32767 instead of wrapping to a negative value.
        samples[i] = static_cast<std::int16_t>(std::clamp(sum, -32768, 32767));
    }
    std::erase_if(audio.m_voices, [](Voice const& v) { return v.position >= v.samples->size(); });
}

bool AudioSourceSdl::playing()
{
    SDL_LockAudioDevice(m_device);
    bool any = !m_voices.empty();
    SDL_UnlockAudioDevice(m_device);
    return any;
}

void AudioSourceSdl::close_mixer()
{
    if (!m_open)
        return;
    // Closing ends the callback first, so the voices can then be cleared without the lock.
    SDL_CloseAudioDevice(m_device);
    m_device = 0;
    m_voices.clear();
    m_open = false;
}

void AudioSourceSdl::release_if_idle()
{
    // The time counts from the last play(), not from the end of its clip; playing() keeps a clip
    // that outlasts the limit from being cut off.
    if (m_open && !playing() && SDL_GetTicks64() - m_last_play_ms > kIdleCloseMs)
        close_mixer();
}

AudioSourceSdl::~AudioSourceSdl()
{
    close_mixer();
    if (m_available)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioSourceSdl::play(std::string_view clip)
{
    auto names = clip_names();
    // Checked before m_available, so a misspelt name is reported on a silent run too.
    if (std::find(names.begin(), names.end(), clip) == names.end()) {
        if (m_reported_unknown.insert(std::string(clip)).second)
            rt::Log::warning("no sound named \"" + std::string(clip) + "\"; playing nothing");
        return;
    }
    if (!m_available)
        return;
    // A failure here leaves m_available set, so the next play() tries again.
    if (!m_open && !open_mixer()) {
        rt::Log::warning(std::string("cannot open the audio device (") + SDL_GetError() + "); playing nothing");
        return;
    }
    m_last_play_ms = SDL_GetTicks64();
    if (auto it = m_samples.find(clip); it != m_samples.end()) {
        SDL_LockAudioDevice(m_device);
        // The pointer stays valid because map nodes do not move. The lock is needed since
        // push_back may reallocate the list while the callback walks it.
        m_voices.push_back({ &it->second, 0 });
        SDL_UnlockAudioDevice(m_device);
    }
}

}

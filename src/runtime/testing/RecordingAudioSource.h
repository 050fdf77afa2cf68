#pragma once

#include "runtime/services/AudioSource.h"

#include <string>
#include <string_view>
#include <vector>

namespace rt {

// Plays nothing; keeps the name of every clip asked for, in order, known or not.
class RecordingAudioSource final : public AudioSource {
public:
    void play(std::string_view clip) override;

    std::vector<std::string> const& played() const { return m_played; }

private:
    std::vector<std::string> m_played;
};

}

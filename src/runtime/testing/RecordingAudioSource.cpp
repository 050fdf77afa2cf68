/*
 * Keeps each requested clip name as an owned string, repeats included.
 */
#include "runtime/testing/RecordingAudioSource.h"

namespace rt {

void RecordingAudioSource::play(std::string_view clip)
{
    m_played.emplace_back(clip);
}

}

/*
 * Hands its clip name to the audio service on each play().
 */
#include "runtime/audio/SoundSource.h"

#include "runtime/services/AudioSource.h"

namespace rt {

void SoundSource::play() { audio().play(clip); }

}

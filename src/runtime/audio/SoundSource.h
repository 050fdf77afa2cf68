#pragma once

#include "runtime/scene/Component.h"

#include <string>

namespace rt {

// A sound in the scene: play() plays its clip once through the runtime's audio service, fire and
// forget; a second play() while the first still sounds starts another. A clip the audio service
// does not know is logged there and plays nothing.
class SoundSource : public ComponentOf<SoundSource> {
public:
    std::string clip;

    void play();
};

}

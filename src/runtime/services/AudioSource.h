#pragma once

#include <string_view>

namespace rt {

// Plays one named sound clip, fire and forget. Unknown names are logged and ignored.
class AudioSource {
public:
    virtual ~AudioSource() = default;
    virtual void play(std::string_view clip) = 0;
};

}

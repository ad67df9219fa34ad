#pragma once

#include <memory>
#include <vector>

#include "engine/audio/voice.h"

namespace engine {

using Voices = std::vector<std::shared_ptr<Voice>>;

/// Where the game's sound goes.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    /// Called after each frame with the voices that began in it, which start on the same sample,
    /// and with the real seconds that it took.
    virtual void Advance(Voices newVoices, double seconds) = 0;
};

}  // namespace engine

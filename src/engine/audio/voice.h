#pragma once

#include <atomic>
#include <memory>

#include "engine/audio/audio_clip.h"

namespace engine {

/// One playing of a clip: what the game's thread tells the thread that feeds the sound card.
struct Voice {
    std::shared_ptr<const AudioClip> clip;
    std::atomic<float> volume = 1;
    std::atomic<bool> loops = false;
    std::atomic<bool> stopped = false;
};

}  // namespace engine

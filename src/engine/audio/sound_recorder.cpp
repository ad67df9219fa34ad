#include "engine/audio/sound_recorder.h"

#include <algorithm>
#include <utility>

#include "engine/audio/mixer.h"

namespace engine {
namespace {

// Well below what a stream queues ahead, so that none runs dry however long a frame is.
constexpr std::size_t FramesPerFeed = 2048;

}  // namespace

SoundRecorder::SoundRecorder() : mixer(Mixer::OpenLoopback(Rate)) {}

SoundRecorder::~SoundRecorder() = default;

void SoundRecorder::Advance(Voices newVoices, double seconds) {
    mixer->Feed(newVoices);
    framesOwed += seconds * Rate;
    while (framesOwed >= 1) {
        const auto frames = std::min(static_cast<std::size_t>(framesOwed), FramesPerFeed);
        samples.resize(samples.size() + 2 * frames);
        mixer->Render(std::span(samples).last(2 * frames));
        mixer->Feed({});
        framesOwed -= static_cast<double>(frames);
    }
}

std::vector<float> SoundRecorder::TakeSamples() {
    return std::exchange(samples, {});
}

}  // namespace engine

#pragma once

#include <AL/alc.h>

#include <list>
#include <memory>
#include <span>

#include "engine/audio/voice_stream.h"

namespace engine {

/// An OpenAL device with the voices that play on it. For one thread at a time.
class Mixer {
public:
    /// The system's default output, or null when it has none.
    static std::unique_ptr<Mixer> OpenDefault();
    /// A device that is only mixed by Render.
    static std::unique_ptr<Mixer> OpenLoopback(int rate);
    ~Mixer();

    /// Starts new voices, all on the same sample, and feeds those that already play.
    void Feed(std::span<const std::shared_ptr<Voice>> newVoices);
    /// Loopback only: mixes the next interleaved stereo samples.
    void Render(std::span<float> samples);

private:
    static std::unique_ptr<Mixer> Open(ALCdevice* device, const int* attributes);
    Mixer(ALCdevice* device, ALCcontext* context);

    ALCdevice* device;
    ALCcontext* context;
    std::list<VoiceStream> streams;
};

}  // namespace engine

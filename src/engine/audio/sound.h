#pragma once

#include "engine/audio/sound_output.h"
#include "engine/core/services.h"

namespace engine {

class SoundRecorder;

/// Hands the voices of the audio sources to an output. In real time that is the sound card, if
/// there is one. In virtual time there is none until Record is called, and nothing is decoded.
class Sound final : public Service {
public:
    Sound();

    /// Sends the voices that start from now on to a recorder, which lives as long as this does.
    SoundRecorder& Record();

    /// The voice is heard from the end of this frame.
    void Start(std::shared_ptr<Voice> voice);

    void OnPhase(Phase phase) override;

private:
    std::unique_ptr<SoundOutput> output;
    Voices newVoices;
};

}  // namespace engine

#pragma once

#include "engine/audio/sound_output.h"

namespace engine {

class Mixer;

/// Mixes into memory, exactly as much as the application's time has advanced, so that a test or a
/// replay can hear what a player would.
class SoundRecorder final : public SoundOutput {
public:
    static constexpr int Rate = 44100;

    SoundRecorder();
    ~SoundRecorder() override;

    void Advance(Voices newVoices, double seconds) override;

    /// What was mixed since the last call: left and right samples in turn, nominally within ±1.
    std::vector<float> TakeSamples();

private:
    std::unique_ptr<Mixer> mixer;
    std::vector<float> samples;
    double framesOwed = 0;
};

}  // namespace engine

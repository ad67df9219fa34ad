/*
 * Gathers the voices started during a frame and passes them to the output together in the output
 * phase. Without an output, Start drops them, so the list cannot grow.
 */
#include "engine/audio/sound.h"

#include "engine/audio/sound_recorder.h"
#include "engine/audio/speakers.h"
#include "engine/core/application.h"
#include "engine/core/time.h"

namespace engine {

Sound::Sound() {
    if (!App().Options().virtualTime)
        output = Speakers::Open();
}

SoundRecorder& Sound::Record() {
    // A recorder already in place is kept, along with the samples it holds.
    if (!dynamic_cast<SoundRecorder*>(output.get()))
        output = std::make_unique<SoundRecorder>();
    return static_cast<SoundRecorder&>(*output);
}

void Sound::Start(std::shared_ptr<Voice> voice) {
    if (output)
        newVoices.push_back(std::move(voice));
}

void Sound::OnPhase(Phase phase) {
    if (phase == Phase::Output && output) {
        // Called even without new voices, because a recorder mixes by the time passed.
        output->Advance(std::exchange(newVoices, {}), The<Time>().RealDelta());
    }
}

}  // namespace engine

#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/audio/sound_output.h"

namespace engine {

class Mixer;

/// The sound card. A thread of its own decodes the clips, so that starting one costs a frame
/// nothing and a slow frame leaves no gap in the music.
class Speakers final : public SoundOutput {
public:
    /// Null when the system has no sound device.
    static std::unique_ptr<Speakers> Open();

    explicit Speakers(std::unique_ptr<Mixer> mixer);
    ~Speakers() override;

    void Advance(Voices newVoices, double seconds) override;

private:
    void FeedUntilStopped(const std::stop_token& stop);

    std::unique_ptr<Mixer> mixer;
    std::mutex mutex;
    std::condition_variable_any voicesArrived;
    Voices waiting;
    std::jthread feeder;  // last, so that it is joined before what it uses is destroyed
};

}  // namespace engine

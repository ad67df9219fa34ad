/*
 * Plays voices on the default device from a background thread. Advance adds a frame's voices to a
 * shared list under the mutex and wakes the feeder, which takes the whole list and feeds the
 * mixer.
 */
#include "engine/audio/speakers.h"

#include <chrono>
#include <utility>

#include "base/log.h"
#include "engine/audio/mixer.h"

namespace engine {
namespace {

// Also how soon a change of volume is heard.
constexpr std::chrono::milliseconds FeedInterval(10);

}  // namespace

std::unique_ptr<Speakers> Speakers::Open() {
    auto mixer = Mixer::OpenDefault();
    if (!mixer) {
        base::LogInfo("There is no sound device, so the game runs in silence.");
        return nullptr;
    }
    return std::make_unique<Speakers>(std::move(mixer));
}

Speakers::Speakers(std::unique_ptr<Mixer> mixer)
    : mixer(std::move(mixer)), feeder([this](std::stop_token stop) { FeedUntilStopped(stop); }) {}

// Defined here, where Mixer is a complete type. Destroying the jthread requests the stop and
// joins.
Speakers::~Speakers() = default;

void Speakers::Advance(Voices newVoices, double /*seconds*/) {
    if (newVoices.empty())
        return;
    const std::lock_guard lock(mutex);
    waiting.insert(waiting.end(), newVoices.begin(), newVoices.end());
    voicesArrived.notify_one();
}

void Speakers::FeedUntilStopped(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        std::unique_lock lock(mutex);
        // Returns on new voices, on a stop request or after the interval; the mixer is fed in each
        // case, as playing streams need refilling.
        voicesArrived.wait_for(lock, stop, FeedInterval, [this] { return !waiting.empty(); });
        const Voices newVoices = std::exchange(waiting, {});
        // Decoding happens outside the lock, so that Advance does not hold up a frame waiting for
        // it.
        lock.unlock();
        mixer->Feed(newVoices);
    }
}

}  // namespace engine

/*
 * Repeats a callback, with waits that a cubic ease stretches as the duration runs out.
 */
#include "world/performance/calming_beat.h"

#include "engine/animation/ease.h"

namespace world {

Routine CalmingBeat(float duration, std::function<void()> beat) {
    const double start = The<Time>().Now();
    const auto interval = [&] {
        // Halfway through, progress 0.5 eases to 0.125, so the wait is 0.8 + 1.2 * 0.125 = 0.95
        // seconds.
        const float progress = Clamp01(static_cast<float>(The<Time>().Now() - start) / duration);
        return Lerp(0.8f, 2.0f, Eased(Ease::InCubic, progress));
    };
    for (float elapsed = 0; elapsed < duration; elapsed += interval()) {
        beat();
        co_await Seconds(interval());
    }
}

}  // namespace world

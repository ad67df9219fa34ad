#pragma once

#include <optional>

#include "engine/animation/tween.h"
#include "world/prelude.h"

namespace world {

class EmotionPool;

/// Makes a pool ebb and flow between two shares by itself.
class EmotionPoolController final : public Component {
public:
    static void Describe(TypeInfo<EmotionPoolController>& type);

    /// Holds the move under way, and puts off the next, by `seconds`.
    void Pause(float seconds);
    /// Glides to TargetDuration and TargetWaitTime.
    void SpeedUp();
    /// For good, though a move under way finishes.
    void Stop() { stop = true; }

    void OnStart() override;
    void OnFrame() override;

    /// The first move goes here.
    float x1 = 0;
    float x2 = 0;
    // The seconds of a move, and of the rest after it.
    float duration = 0;
    float waitTime = 0;
    Ref<EmotionPool> emotionPool;
    float TargetDuration = 0;
    float TargetWaitTime = 0;
    float SpeedUpDuration = 0;

private:
    /// Since the last move began.
    float time = 0;
    float targetX = 0;
    /// Absent before the first move.
    std::optional<Tween> tween;
    bool stop = false;
};

}  // namespace world

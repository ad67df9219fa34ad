/*
 * Slides a pool's dividing line to x1 and x2 by turns, on a clock of its own. OnFrame counts
 * `time` up and starts the next tween once a move and its rest are over. Pause sets that same
 * clock back, and SpeedUp changes the two lengths it is measured against.
 */
#include "world/mechanics/pools/emotion_pool_controller.h"

#include "engine/animation/tweens.h"
#include "engine/scene/type_info.h"
#include "world/mechanics/pools/emotion_pool.h"

namespace world {

REGISTER_COMPONENT(EmotionPoolController);

void EmotionPoolController::Describe(TypeInfo<EmotionPoolController>& type) {
    using Self = EmotionPoolController;
    type.Field("x1", &Self::x1);
    type.Field("x2", &Self::x2);
    type.Field("duration", &Self::duration);
    type.Field("waitTime", &Self::waitTime);
    type.Field("emotionPool", &Self::emotionPool);
    type.Field("TargetDuration", &Self::TargetDuration);
    type.Field("TargetWaitTime", &Self::TargetWaitTime);
    type.Field("SpeedUpDuration", &Self::SpeedUpDuration);
    type.Operation("Pause", &Self::Pause);
    type.Operation("SpeedUp", &Self::SpeedUp);
    type.Operation("Stop", &Self::Stop);
}

void EmotionPoolController::OnStart() {
    // The clock starts full, so the first frame that adds any time sets off the first move.
    time = duration + waitTime;
    targetX = x1;
}

void EmotionPoolController::OnFrame() {
    if (stop) {
        return;
    }
    time += The<Time>().Delta();
    if (time > duration + waitTime) {
        tween = emotionPool->SmoothSetDividePosition(targetX, duration, Ease::Linear);
        targetX = targetX == x1 ? x2 : x1;
        time = 0;
    }
}

void EmotionPoolController::Pause(float seconds) {
    if (tween) {
        tween->Pause();
        // With a duration of 2, a wait of 1 and `time` at 1.5, Pause(4) gives -2.5: the next move
        // is 5.5 seconds away, the 4 held and the 1.5 left.
        time -= seconds;
        After(seconds, [paused = *tween] { paused.Resume(); });
    }
}

void EmotionPoolController::SpeedUp() {
    TweenField(this, &EmotionPoolController::duration, TargetDuration, SpeedUpDuration);
    TweenField(this, &EmotionPoolController::waitTime, TargetWaitTime, SpeedUpDuration);
}

}  // namespace world
